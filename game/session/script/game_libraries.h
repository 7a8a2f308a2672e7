#pragma once

class ENTKVT1GAME;
class ScriptCall;

// "EntGame", "Sound" and "Voice" with their constants, and then the libraries of the game's other classes.
void LbRegisterGameLibraries();

// Its parts.
void LbRegisterGameConstants();
void LbRegisterSoundLibraries();
void LbRegisterSpawnFunctions();

// The game object that a library function acts on. Raises an error when there is none.
ENTKVT1GAME& GameOf(const ScriptCall& call);

#pragma once

// The script libraries of the entity system. "Game" belongs to the application.

// "Script": waits and script variables. The script manager registers it.
void LbRegisterScriptLib();
// "Entity", with NULLENT and the EF_ and ECF_ constants.
void LbRegisterEntityLib();
// "System" and "Vector".
void LbRegisterSystemLibs();

#pragma once

// The script library "Game", with the key functions and the event codes as constants. It acts on GAME::Instance().
void LbRegisterGameLib();

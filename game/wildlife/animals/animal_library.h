#pragma once

// The script library "Animal" and its constants. The game object registers it.
void LbRegisterAnimalLib();

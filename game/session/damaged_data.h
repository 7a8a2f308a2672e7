#pragma once

#include <string>
#include <vector>

// The game's own files that it cannot go on without.

// Tells the player, in the game's message box, which of them are damaged and why, and ends the program with exit code
// 1 after this frame. Each problem names its file; they have been logged already.
void EndForDamagedData(const std::vector<std::string>& problems);

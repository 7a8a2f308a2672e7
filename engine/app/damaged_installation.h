#pragma once

#include <string>
#include <string_view>
#include <vector>

// The installation's own files that the game cannot go on without.

// Tells the player, in the game's message box, which of them are damaged or missing and why, and that the launcher
// repairs the installation; then the program ends with exit code 1 after this frame. Each problem names its file.
// The player gets one box: once the end is under way, later problems are only logged.
void EndForDamagedInstallation(const std::vector<std::string>& problems);

// What every box about damaged files tells the player to do. The launcher's update compares every installed file with
// the release and fetches again what differs.
inline constexpr std::string_view kDamagedInstallationRepair =
    "The installation is damaged. The launcher repairs it: start the launcher and press Update.";

// The text of that box.
std::string DamagedInstallationText(const std::vector<std::string>& problems);

#pragma once

#include <string>
#include <string_view>

// The name of a player's own folder in the user root. An ordinary login name stays as it is; whatever else is typed,
// the result is one short path component.
std::string UserFolderName(std::string_view loginName);

// "hunter\PinSetup.ini", relative to the user root.
std::string UserFilePath(std::string_view loginName, std::string_view file);
// "hunter\save01.sav" for slot 0.
std::string ProfileSlotPath(std::string_view loginName, int slot);

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "launcher/host/files.h"

namespace launcher {

// The folder that holds the running program.
Path ProgramFolder();

// Starts a program in its own folder, without a shell and without waiting for it. Gives 0 or the error number.
int StartProgram(const Path& program, const std::vector<std::string>& arguments = {});
// Opens a web address or an absolute file name in the user's usual program.
void OpenForUser(const std::string& addressOrFile);

// The registry is the INI file halvorn/registry.ini under $XDG_CONFIG_HOME (else ~/.config), with a section to a key.
// The launcher only reads it.
std::optional<std::string> RegReadValue(std::string_view key, std::string_view name);
// The names of the keys directly under a key that ends in a backslash.
std::vector<std::string> RegSubkeys(std::string_view key);

}  // namespace launcher

#pragma once

#include <string>
#include <string_view>

// The entity files loaded since the last reset of the classes: at most 32 paths of at most 259 characters, matched in
// any letter case. Results are good until the table is reset, so entities keep a copy.

const std::string* EntFindPath(std::string_view path);
// Adds a path that is not there yet. Null when it does not fit.
const std::string* EntInternPath(std::string_view path);
void EntResetPathTable();

#pragma once

#include <string>
#include <string_view>

#include "engine/entity/script/lua_script.h"

// Runs the text, up to its first wait, as a new script named "test" that deletes itself when it is done.
ScriptRef RunLua(std::string_view text);

// The values of an expression as Lua's tostring gives them, with ", " between them. An error shows its box and gives
// "(failed)".
std::string EvalLua(std::string_view expression);

#pragma once

#include <optional>
#include <string>
#include <string_view>

// Small named values of this user that outlive any one installation, such as the language chosen when installing.
// They are kept in "Keys.ini" in the private folder, one section to a key. Names match whatever their letter case.

namespace host {

std::optional<std::string> ReadStoredText(std::string_view key, std::string_view name);
// None as well for a value that is no whole number.
std::optional<int> ReadStoredInt(std::string_view key, std::string_view name);
[[nodiscard]] bool WriteStoredText(std::string_view key, std::string_view name, std::string_view value);

}  // namespace host

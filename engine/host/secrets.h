#pragma once

#include <optional>
#include <string>
#include <string_view>

// Keeps a secret, such as a remembered password, in a form that only this user on this machine can read back. The key
// is made at random on first use and lies in the private folder.

namespace host {

// Printable text without blanks: a tag, then 4/3 of (40 + the secret's length) characters. A secret of up to 140 bytes
// fits in 259. None when no key can be had.
std::optional<std::string> SealSecret(std::string_view secret);

// Whether the text carries the tag of a sealed secret.
bool IsSealedSecret(std::string_view text);
// None for a text that is not sealed, was altered, or was sealed under another key.
std::optional<std::string> UnsealSecret(std::string_view sealed);

}  // namespace host

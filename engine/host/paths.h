#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Path texts may use backslashes or slashes, doubled or not, and any letter case. Every function of the host that takes
// a path resolves it, so callers need ResolvePath only to hand a path to a library. Any thread may call these.

namespace host {

inline constexpr size_t kMaxPathLength = 259;

constexpr bool IsSeparator(char c) { return c == '\\' || c == '/'; }

// The real path that a text names: each name as it is spelled if that exists, else as the folder spells it. Names that
// do not exist yet are kept. Empty for a text that is empty, over-long or holds a zero character.
std::string ResolvePath(std::string_view path);

// These three are real paths with no separator at the end. They are empty when unknown, and need not exist yet.

// Where the running program lies.
std::string ProgramFolder();
// $XDG_DOCUMENTS_DIR, else $HOME/Documents.
std::string DocumentsFolder();
// The program's own folder under $XDG_CONFIG_HOME, else under $HOME/.config: for what the user does not handle.
std::string PrivateFolder();

// For tests; an empty text undoes them. While the documents folder is redirected, the private folder lies within it.
void RedirectProgramFolder(std::string_view folder);
void RedirectDocumentsFolder(std::string_view folder);

}  // namespace host

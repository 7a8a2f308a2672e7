#pragma once

#include <set>
#include <string>
#include <string_view>

#include "tools/bake/core/files.h"

// The text sources of data/, checked by the rules of the game's own readers, so that the bake fails where the game
// would refuse what it installs, and nowhere else. Each check gives up through FailIn, with the file's path from data/
// and the line where there is one.

namespace bake {

// Text, as every reader of it asks: more than blanks, and no byte that is not text.
void CheckText(std::string_view file, std::string_view contents);
// Text with a line end after its last line too, as the game's entity loader asks of worlds and layouts. A file that
// lacks it was cut short.
void CheckWholeText(std::string_view file, std::string_view contents);

// A Lua script, compiled by the game's Lua without being run. An empty one does nothing, so it is refused too.
void CheckScript(std::string_view file, std::string_view contents);

// An effect, as the engine's effect reader takes it. Its GLSL is the graphics driver's to judge.
void CheckEffect(std::string_view file, std::string_view contents);

// The registered names of the program's entity classes, in lower case. The baker links none of the classes, so they
// come from the class macros (ENT_CLASS(ENTBUOY, ENTTYPICAL, "Buoy")) in the sources under engine/, game/ and
// tools/editor/ of the checkout.
using ClassNames = std::set<std::string>;
ClassNames FindClassNames(const Path& checkout);

// Entity files, as the world loader and the menu-layout loader refuse them: no list of entities, or one that lists an
// entity whose class does not exist; in a layout also an entity without its section.
void CheckWorld(std::string_view file, std::string_view contents, const ClassNames& classes);
void CheckLayout(std::string_view file, std::string_view contents, const ClassNames& classes);

// The check for a text source that is installed as it is, by its place in data/: scripts, effects, layouts in Menu/,
// worlds in Maps/, and text for the rest (the settings and launch files of root/, whose readers take a last line
// without its end).
void CheckInstalledSource(std::string_view file, std::string_view contents, const ClassNames& classes);

// A design table, as the game's tables take it: either sections, with the count in [prefix] and the records in
// [prefix000], [prefix001] and so on, or else columns, one record a line, whose first cells hold what `cells` says:
// 'i' an integer, 'f' a number, 't' a text or a flag.
struct TableForm {
  const char* prefix = nullptr;
  const char* countKey = nullptr;
  const char* cells = nullptr;
};
// The text is the table as the game reads it, line for line as in its source: comments are blank lines.
void CheckTable(std::string_view file, std::string_view text, const TableForm& form);

}  // namespace bake

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/entity/ent_ref.h"

// Entity files are INI text. The section "Entities" lists the entities, one a line, and each has a section of
// properties under its name. Names are tree-wide: an entity that exists already is reloaded where it stands. A parent
// must come before its children; one that is not found means the default parent. "//" starts a comment line.

// Loads a world file, whose lines are "name class [parent]":
//
//   ENTLOADER loader(3000, root, world);
//   if (loader.Open(path) == 0) {
//     loader.ReadEntities();
//     loader.StartAll();
//   }
class ENTLOADER {
 public:
  // Entities beyond the capacity are left out.
  ENTLOADER(size_t capacity, ENTBASE* searchRoot, ENTBASE* defaultParent);
  // Closes the INI reader's file.
  ~ENTLOADER();
  ENTLOADER(const ENTLOADER&) = delete;
  ENTLOADER& operator=(const ENTLOADER&) = delete;

  // -1 when the file cannot be loaded.
  int Open(std::string_view file);
  // Creates or reloads every entity, and gives the number of lines that are no comments. The entities remember
  // `sourcePath`, or else the file's path.
  int ReadEntities(std::string_view sourcePath = {});
  // Starts them in the file's order, and gives their number.
  int StartAll();
  // Empty while the file is whole; else its path and the first thing wrong with it, which has been logged: missing,
  // unreadable, no text, cut short, no list, or a line whose class does not exist.
  const std::string& Problem() const { return problem; }

 private:
  size_t capacity = 0;
  EntRef<ENTBASE> searchRoot;
  EntRef<ENTBASE> defaultParent;
  std::vector<EntRef<ENTBASE>> loaded;
  std::string path;
  std::string problem;
};

// Loads and starts a menu layout, whose lines are names, with the keys "class" and "parent" in each entity's section.
// Gives the number of lines that are no comments, or -1 when the file cannot be loaded. What is wrong with the file is
// logged, and the first thing is left in `problem` (empty for a whole file): as for the world loader, and an entity
// without its section.
int EntLoadLayoutFile(std::string_view file, ENTBASE* root, ENTBASE* defaultParent, std::string* problem = nullptr);

// Starts the entities that have EF_STARTPENDING, in the order of the tree.
void EntStartPending(ENTBASE* root);

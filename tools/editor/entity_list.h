#pragma once

#include <string>
#include <string_view>

// The text of an entity file, for the changes that saving an entity's properties does not make: to the list under
// "Entities", without which a section is never loaded.
class EntityList {
 public:
  explicit EntityList(std::string fileText) : text(std::move(fileText)) {}

  const std::string& Text() const { return text; }
  bool Lists(std::string_view name) const;
  // A menu layout lists bare names, and has the class and the parent in each entity's section.
  bool IsLayout() const;

  // As the last line, in the file's own form. The parent may be empty.
  void Add(std::string_view name, std::string_view className, std::string_view parent);
  // Its line, its section, and its name as a parent.
  void Rename(std::string_view from, std::string_view to);

 private:
  // What follows the line "[section]", up to the next header. None is an empty view without a place.
  std::string_view Section(std::string_view section) const;
  void Replace(std::string_view part, std::string_view replacement);

  std::string text;
};

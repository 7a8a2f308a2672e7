#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/byte_stream.h"

// A recipe is a function in tools/bake/recipes/<topic>/ that makes one or more files of the installation's Data folder:
//
//   BAKE_RECIPE(Bark) {
//     Canvas bark(256, 256);
//     ...
//     out.Write("Textures/Bark.dds", Dds(bark));
//   }
//
// Recipes run side by side and their results are cached, so a recipe keeps no state and depends on nothing but its
// sources and what it reads through `out`. Its sources are its own file and the tools/bake headers that it includes,
// directly or not, each with the .cpp of the same name: define what a header declares in that one file.
#define BAKE_RECIPE(name)                                                               \
  static void Bake##name(bake::Output& out);                                            \
  static const bool kRegistered##name = bake::Register({#name, __FILE__, &Bake##name}); \
  static void Bake##name(bake::Output& out)

namespace bake {

// Gives up the recipe, and with it the bake.
[[noreturn]] void Fail(const std::string& reason);

// What is wrong with a file of data/, whose path is given from there: "data/<file>:<line>: <reason>", or without the
// line for 0. Every fault of a source file is told so.
std::string SourceFault(std::string_view file, int line, std::string_view reason);
[[noreturn]] void FailIn(std::string_view file, int line, std::string_view reason);

// What one run of a recipe reads and makes.
class Output {
 public:
  explicit Output(std::string dataFolder) : dataFolder(std::move(dataFolder)) {}

  // The path is relative to Data/, with slashes of either kind.
  void Write(std::string_view path, Bytes contents);
  void Write(std::string_view path, std::string_view text);
  // For libraries that only save by file name: `save` writes the temporary file that it is given.
  void WriteThrough(std::string_view path, const std::function<void(const std::string& file)>& save);

  // A source file, relative to data/ or absolute. The recipe runs again when the file changes.
  std::string Read(std::string_view path);

  const std::map<std::string, Bytes>& Files() const { return files; }
  const std::vector<std::string>& Inputs() const { return inputs; }

 private:
  std::string dataFolder;
  std::map<std::string, Bytes> files;
  std::vector<std::string> inputs;
};

struct Recipe {
  std::string name;
  std::string file;  // as the compiler spelled it
  void (*make)(Output& out) = nullptr;
};

bool Register(Recipe recipe);
const std::vector<Recipe>& RegisteredRecipes();

}  // namespace bake

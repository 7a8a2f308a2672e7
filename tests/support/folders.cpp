/*
 * Gives tests the folders of the build, whole-file reading and writing, and temporary folders that
 * clean up after themselves.
 */
#include "tests/support/folders.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

fs::path SourceFolder() { return SOURCE_DIR; }
fs::path BuildFolder() { return BUILD_DIR; }
fs::path InstallFolder() { return INSTALL_DIR; }

std::string ReadWholeFile(const fs::path& file) {
  std::ostringstream contents;
  // A file that does not open adds nothing, which leaves the result empty.
  contents << std::ifstream(file, std::ios::binary).rdbuf();
  return contents.str();
}

void WriteWholeFile(const fs::path& file, std::string_view contents) {
  fs::create_directories(file.parent_path());
  std::ofstream stream(file, std::ios::binary);
  // Flushed before the check, or a failure to write out the buffer would pass unseen in the
  // destructor.
  if (!(stream << contents).flush()) throw std::runtime_error("cannot write " + file.string());
}

TempFolder::TempFolder() {
  // mkdtemp replaces the six X's in place and makes the folder in the same step, so tests that run
  // at once get different ones.
  std::string name = fs::temp_directory_path() / "fernhollow-XXXXXX";
  if (!mkdtemp(name.data())) throw std::runtime_error("cannot make " + name);
  path = name;
}

TempFolder::~TempFolder() {
  // With an error code remove_all reports a failure there, where a throw from a destructor would
  // end the program.
  std::error_code ignored;
  fs::remove_all(path, ignored);
}

std::string TempFolder::Write(std::string_view name, std::string_view contents) const {
  WriteWholeFile(path / name, contents);
  return path / name;
}

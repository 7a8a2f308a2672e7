#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// The root of the checkout.
std::filesystem::path SourceFolder();
// The CMake build folder. Tools and test programs are in its bin/.
std::filesystem::path BuildFolder();
// The installation that this build puts together. Tests only read it.
std::filesystem::path InstallFolder();

// The whole of a file; empty when there is none.
std::string ReadWholeFile(const std::filesystem::path& file);
// Writes a file and the folders that lead to it.
void WriteWholeFile(const std::filesystem::path& file, std::string_view contents);

// A new, empty folder that is removed with all it holds.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return path; }
  std::filesystem::path operator/(std::string_view name) const { return path / name; }

  // Writes a file in the folder and gives its full path.
  std::string Write(std::string_view name, std::string_view contents) const;
  std::string Read(std::string_view name) const { return ReadWholeFile(path / name); }

 private:
  std::filesystem::path path;
};

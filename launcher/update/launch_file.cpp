/*
 * Works out what a run should update: LaunchText from a command text, LaunchFile from a .qyb file
 * in the given folder or the registered one. LaunchText::Parse consumes its fields in order, while
 * LaunchFile::Parse searches for its keys anywhere in the contents. ProductPath turns the parsed
 * values into the folder on the server.
 */
#include "launcher/update/launch_file.h"

#include <algorithm>
#include <charconv>

#include "launcher/common/file_names.h"
#include "launcher/common/text.h"
#include "launcher/host/installation.h"
#include "launcher/host/system.h"

namespace launcher {
namespace {

constexpr const char* kProductKey = "software\\Halvorn\\halvnet\\3B7E92A4-5C1D-4F08-A6E3-D29B71C0E845";
constexpr std::string_view kExtension = ".qyb";
constexpr size_t kMaxFileSize = 8192;
constexpr size_t kMaxTextLength = 260;
constexpr size_t kMaxGuidLength = 255;
constexpr size_t kMaxPrefixLength = 256;

void Drop(std::string_view& text, size_t count) { text.remove_prefix(std::min(count, text.size())); }

// The test itself is the count: 1 if the character is there, else 0.
void DropIf(std::string_view& text, char c) { Drop(text, text.starts_with(c)); }

std::string ValueOf(std::string_view contents, std::string_view key, size_t maxLength) {
  const size_t at = contents.find(key);
  if (at == contents.npos) return {};
  const std::string_view rest = contents.substr(at + key.size());
  // The value ends at a line break, a 0xFF byte or a written-out backslash and n. A search that
  // finds nothing gives npos, the largest size, which maxLength always undercuts.
  return std::string(rest.substr(0, std::min({rest.find_first_of("\n\r\xFF"), rest.find("\\n"), maxLength})));
}

}  // namespace

LaunchText LaunchText::Parse(std::string_view text, bool newLauncherPresent) {
  if (text.empty()) return {.fileName = kLaunchFile, .force = true};

  LaunchText parsed;
  DropIf(text, '"');
  // The extension ends the name, which may therefore hold blanks: "My Game.qyb" 1 2 1 gives the
  // name My Game.qyb, force, components 2 and finish.
  size_t extension = text.find(kExtension);
  if (extension == text.npos) extension = Lowered(text).find(kExtension);
  if (extension != text.npos) parsed.fileName = text.substr(0, extension + kExtension.size());
  Drop(text, parsed.fileName.size());
  DropIf(text, '"');
  Drop(text, 1);

  parsed.force = text.starts_with('1');
  Drop(text, 1);
  DropIf(text, ' ');

  unsigned components = 0;
  // Without digits nothing is dropped and components stays 0.
  Drop(text, std::from_chars(text.data(), text.data() + text.size(), components).ptr - text.data());
  DropIf(text, ' ');

  parsed.finish = text.starts_with('1') || (components == 1 && newLauncherPresent);
  return parsed;
}

bool LaunchFile::Read(const std::string& fileName, const Path& folder) {
  name = fileName.substr(0, kMaxTextLength);
  std::optional<std::string> contents = ReadFile(Installation(folder) / name, kMaxFileSize);
  if (const auto registered = RegReadValue(kProductKey, "path"); !contents && registered) {
    contents = ReadFile(Installation(*registered) / name, kMaxFileSize);
    chooseDir = true;
  }
  // Stays true for a file that was read but has no GUID, although Read then answers false.
  opened = contents.has_value();
  return opened && Parse(*contents);
}

bool LaunchFile::Parse(std::string_view contents) {
  const auto has = [&](std::string_view flag) { return contents.find(flag) != contents.npos; };
  updateUrl = ValueOf(contents, "UPDATEURL=", kMaxTextLength);
  subUrl = ValueOf(contents, "SUBURL=", kMaxTextLength);
  guid = ValueOf(contents, "GUID=", kMaxGuidLength);
  // Returns before the flags are read, so they keep their earlier values.
  if (guid.empty()) return false;
  update = has("UPDATE=1");
  keep = has("KEEP=1");
  force = has("FORCE=1");
  chooseDir = chooseDir || has("CHOOSEDIR=1");
  return true;
}

// GUID "My Game" without a SUBURL gives "/PC/My-Game/". The closing slash is needed because
// RequestText appends the file's path directly.
std::string LaunchFile::ProductPath() const {
  std::string folder = guid;
  std::ranges::replace(folder, ' ', '-');
  return "/" + (subUrl.empty() ? "PC" : subUrl.substr(0, kMaxPrefixLength)) + "/" +
         (folder.empty() ? "" : folder + "/");
}

}  // namespace launcher

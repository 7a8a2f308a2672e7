/*
 * Runs one input through three INI readers: the SlIni functions, a SectionIndex checked against a
 * plain text search, and a ProfileFile that must give back the value just set. The section names
 * found by the first are used to query the other two.
 */
#include <cstdlib>

#include "engine/host/profile_file.h"
#include "engine/platform/byte_stream.h"
#include "engine/platform/text/ini.h"
#include "engine/platform/text/section_index.h"
#include "tests/support/folders.h"

namespace {

constexpr int kSectionsTried = 64;

// The index must find exactly what a plain search finds.
void CheckIndex(std::string_view text, const SectionIndex& index, const std::string& name) {
  const size_t found = text.find("[" + name + "]");
  // The expected offset is just past the closing bracket: "[ab]" found at 10 gives 10 + 2 + 2 =
  // 14.
  if (index.Find(name) != (found == text.npos ? std::nullopt : std::optional(found + name.size() + 2))) std::abort();
}

void ReadSection(const std::string& name) {
  SlIniSection(name);
  SlIniGetInt("x", 0);
  SlIniGetFloat("", 0);
  SlIniGetString(name, "");
  if (auto reader = SlIniSectionOpen(name))
    while (!SlIniSectionReadLine(*reader).empty()) continue;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const TempFolder folder;
  const std::string_view text = AsText({data, size});
  const std::string path = folder.Write("input.ini", text);
  const SectionIndex index(text);
  host::ProfileFile profile(path);

  SlIniOpen(path);
  SlIniFirstSection();
  for (int i = 0; i < kSectionsTried; ++i) {
    // When no section is left the name becomes empty, so the readers are also asked for a section
    // without a name.
    const std::string name = SlIniNextSection().value_or("");
    CheckIndex(text, index, name);
    ReadSection(name);
    profile.Get(name, "x");
    profile.Set(name, "x", "1");
    if (profile.Get(name, "x") != "1") std::abort();
  }
  SlIniClose();
  return 0;
}

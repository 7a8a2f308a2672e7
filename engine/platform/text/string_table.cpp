/*
 * Loads numbered texts into one character buffer and a list of start positions, and serves them as
 * views. Read checks each offset once, so Get only has to check the number. The latest table
 * registers itself in gCurrentTable, which SlGetString reads.
 */
#include "engine/platform/text/string_table.h"

#include "engine/platform/convert.h"
#include "engine/platform/files/file.h"
#include "engine/platform/log.h"

namespace {

const SLSTRINGTABLE* gCurrentTable = nullptr;

}  // namespace

SLSTRINGTABLE::SLSTRINGTABLE() { gCurrentTable = this; }

SLSTRINGTABLE::~SLSTRINGTABLE() {
  // A newer table may have taken over and must stay current. An older one does not come back.
  if (gCurrentTable == this) gCurrentTable = nullptr;
}

int SLSTRINGTABLE::Load(std::string_view path) {
  const Bytes file = SlLoadFile(path).value_or(Bytes());
  if (Read(file) == 0 && !file.empty())
    SlLog(SLLOG_LOAD, "** WARNING ** no usable texts in %s\n", std::string(path).c_str());
  return Count();
}

int SLSTRINGTABLE::Read(ByteSpan file) {
  Free();
  ByteReader reader(file);
  const int count = reader.I32();
  if (!reader.Holds(count, sizeof(uint32_t))) return 0;
  ByteReader offsets(reader.Take(count * sizeof(uint32_t)));

  characters.resize(reader.Remaining() / sizeof(char16_t));
  for (char16_t& character : characters) character = reader.U16();
  // No text can start after the last terminator.
  characters.resize(characters.rfind(u'\0') + 1);

  starts.resize(count);
  for (uint32_t& start : starts) {
    const uint32_t offset = offsets.U32();
    start = offset / sizeof(char16_t);
    // A start no later than the last terminator is sure to meet a zero, which Get relies on to end
    // the text. One bad offset rejects the whole file.
    if (offset % sizeof(char16_t) != 0 || start >= characters.size()) {
      Free();
      break;
    }
  }
  return Count();
}

void SLSTRINGTABLE::Free() {
  characters = std::u16string();
  starts = std::vector<uint32_t>();
}

std::u16string_view SLSTRINGTABLE::Get(int number) const {
  return IsIndexOf(number, starts) ? &characters[starts[number]] : u"";
}

std::u16string_view SlGetString(int number) { return gCurrentTable ? gCurrentTable->Get(number) : u""; }

/*
 * Converts the members behind descriptors to text and ini values and back. FromText parses a
 * string and writes the member, SaveIni passes text or floats to the SlConfigSet functions, and
 * LoadIni looks its keys up and stores what it finds. Those lookups name a key but no file or
 * section, so the place to search is settled before LoadIni runs. Kinds with several components
 * use one key for each.
 */
#include "engine/property/var_types.h"

#include <algorithm>
#include <cinttypes>
#include <numbers>

#include "engine/host/text.h"
#include "engine/platform/convert.h"
#include "engine/platform/text/config.h"
#include "engine/platform/text/ini.h"
#include "engine/platform/text/value_text.h"

namespace {

constexpr VarRange kColorRange{0, 1, 0.01f};
// Component 0 is alpha, in step with ByteShift, which gives index 0 the top byte.
constexpr std::array<std::string_view, 4> kArgbSuffixes{".a", ".r", ".g", ".b"};

std::string ComponentKey(const VAR2& var, size_t index) {
  return var.Name() + std::string(var.Components()[index].suffix);
}

// Writes each component, divided by `scale`, under its own key.
bool SaveComponents(const VAR2& var, const void* owner, std::string_view section, float scale) {
  for (size_t i = 0; i < var.Components().size(); ++i)
    if (SlConfigSetFloat(section, ComponentKey(var, i), var.GetComponent(owner, i) / scale) != 0) return false;
  return true;
}

// Of the byte of a packed colour that is component `index`.
size_t ByteShift(size_t index) { return 24 - 8 * index; }

}  // namespace

VAR2INT::VAR2INT(std::string_view name, VarLocator member, int defaultValue, VarType type)
    : VAR2VALUE(name, type, member, defaultValue) {
  AddComponent("", {0, 100, 1});
}

std::string VAR2INT::ToText(const void* owner) const { return std::to_string(Read(owner)); }

bool VAR2INT::FromText(void* owner, std::string_view text) const {
  // The second character decides: "0x1F" and "0X1F" are read as hexadecimal, while "-0x1F" has a 0
  // there and goes to ParseInt.
  const bool hexadecimal = text.size() > 1 && LowerCase(text[1]) == 'x';
  Write(owner, hexadecimal ? SlParseHex(text) : ParseInt(text));
  return true;
}

bool VAR2INTARRAY::FromText(void* owner, std::string_view text) const {
  const std::span<int> entries = Entries(owner);
  // Filling first gives entries beyond the end of the text a known value: with maxCount 4 and fill
  // -1, "7 8" leaves 7 8 -1 -1 and a count of 2.
  std::fill(entries.begin(), entries.end(), fill);
  for (count = 0; count < maxCount; ++count) {
    const std::string_view number = SlNextToken(text);
    if (number.empty()) break;
    entries[count] = ParseInt(number);
  }
  return true;
}

bool VAR2INTARRAY::SaveIni(const void* owner, std::string_view section) const {
  // Prints all maxCount entries, not count, since count belongs to the last parse and may stem
  // from another owner.
  return SlConfigSetString(section, Name(), Print(owner, maxCount)) == 0;
}

// An absent key parses as empty text, which fills the whole array, and the result is true even
// then.
bool VAR2INTARRAY::LoadIni(void* owner) const { return FromText(owner, SlIniFindValue(Name()).value_or("")); }

std::string VAR2INTARRAY::Print(const void* owner, size_t entryCount) const {
  std::string text;
  for (const int entry : Entries(owner).first(entryCount)) text += std::to_string(entry) + ' ';
  return text;
}

bool VAR2SWITCH::FromText(void* owner, std::string_view text) const {
  // Off is a text that starts with 0 or with f in either case; the rest is on, so "0.5" is off and
  // empty text is on.
  SetBool(owner, !text.starts_with('0') && !StartsWithNoCase(text, "f"));
  return true;
}

VAR2BITFLAG::VAR2BITFLAG(std::string_view name, VarLocator word, uint32_t mask)
    : VAR2SWITCH(name, VT_BITFLAG, word, false), mask(mask) {
  flags = VF_EDIT;
}

void VAR2BITFLAG::SetBool(void* owner, bool value) const {
  uint32_t& word = Word(owner);
  word = value ? word | mask : word & ~mask;
}

VAR2FLOAT::VAR2FLOAT(std::string_view name, VarLocator member, float defaultValue, VarType type)
    : VAR2VALUE(name, type, member, defaultValue) {
  AddComponent("", {0, 1000, 1});
}

std::string VAR2FLOAT::ToText(const void* owner) const { return SlFormatFloat(Read(owner)); }

bool VAR2FLOAT::FromText(void* owner, std::string_view text) const {
  Write(owner, ParseFloat(text));
  return true;
}

VAR2ANGLE::VAR2ANGLE(std::string_view name, VarLocator member, float defaultValue)
    : VAR2FLOAT(name, member, defaultValue, VT_ANGLE) {
  // Replace the 0 to 1000 range and step of 1 from VAR2FLOAT with a full turn in steps of a
  // degree. FromText and SetFloat do not clamp to it.
  SetRange(0, 2 * std::numbers::pi_v<float>);
  SetStep(std::numbers::pi_v<float> / 180);
}

bool VAR2STRING::FromText(void* owner, std::string_view text) const {
  Assign(owner, text);
  return true;
}

std::string VAR2WCS::ToText(const void* owner) const { return Narrow(Text(owner)); }

bool VAR2WCS::FromText(void* owner, std::string_view text) const {
  Assign(owner, Widen(text));
  return true;
}

bool VAR2WCS::SaveIni(const void* owner, std::string_view section) const {
  std::string escaped;
  // An ini value ends with its line, so a newline cannot be stored as such. The loop takes c by
  // reference because the view points at the character itself.
  for (const char& c : ToText(owner)) escaped += c == '\n' ? "\\n" : std::string_view(&c, 1);
  return SlConfigSetString(section, IniKey(), escaped) == 0;
}

bool VAR2WCS::LoadIni(void* owner) const {
  const std::optional<std::string_view> value = SlIniFindValue(IniKey());
  // Assigns in both cases: an absent key empties the member, and the return value alone tells it
  // from an empty one.
  FromText(owner, SlUnescapeNewlines(value.value_or("")));
  return value.has_value();
}

std::string VAR2VOID::ToText(const void* owner) const {
  return Format("%" PRIXPTR, reinterpret_cast<uintptr_t>(*GetPointer(owner)));
}

void VAR2VOID::CopyOut(const void* owner, std::string& bytes) const {
  const void* const value = *GetPointer(owner);
  bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

size_t VAR2VOID::CopyIn(void* owner, std::string_view bytes) const {
  const void* value = nullptr;
  // Too few bytes for a pointer: the member stays as it is and the remainder counts as used up.
  if (bytes.size() < sizeof value) return bytes.size();
  std::memcpy(&value, bytes.data(), sizeof value);
  SetPointer(owner, value);
  return sizeof value;
}

template <size_t N, size_t first>
void VAR2FLOATS<N, first>::SetComponent(void* owner, size_t index, float value) const {
  std::array<float, N> values = this->Read(owner);
  values[Place(index)] = value;
  this->Write(owner, values);
}

template <size_t N, size_t first>
bool VAR2FLOATS<N, first>::FromText(void* owner, std::string_view text) const {
  // The order is that of the components, not of memory: for VAR2COLOR4F, "1 0 0.5 0" starts with
  // alpha and leaves the member as 0, 0.5, 0, 1.
  for (size_t i = 0; i < N; ++i) SetComponent(owner, i, ParseFloat(SlNextToken(text)));
  return true;
}

template <size_t N, size_t first>
bool VAR2FLOATS<N, first>::SaveIni(const void* owner, std::string_view section) const {
  return SaveComponents(*this, owner, section, 1);
}

template <size_t N, size_t first>
bool VAR2FLOATS<N, first>::LoadIni(void* owner) const {
  // Each absent key takes its own default, so a file with just the ".x" key still gives y and z
  // theirs.
  for (size_t i = 0; i < N; ++i)
    SetComponent(owner, i, SlIniGetFloat(ComponentKey(*this, i), this->defaultValue[Place(i)]));
  return true;
}

template <size_t N, size_t first>
std::string VAR2FLOATS<N, first>::Print(const void* owner, std::string_view separator) const {
  std::string text;
  for (size_t i = 0; i < N; ++i) {
    if (i > 0) text += separator;
    text += Format("%f", GetComponent(owner, i));
  }
  return text;
}

// The members above are defined in this file alone, so a new N or first needs a line here and an
// extern one in the header.
template class VAR2FLOATS<3>;
template class VAR2FLOATS<4, 3>;

VAR2VECTOR3::VAR2VECTOR3(std::string_view name, VarLocator member, VECTOR3 defaultValue)
    : VAR2FLOATS(name, VT_VECTOR3, member, {defaultValue.x, defaultValue.y, defaultValue.z}) {
  AddComponent(".x", {0, 2048, 1});
  AddComponent(".y", {-50, 150, 1});
  AddComponent(".z", {0, 2048, 1});
}

VAR2COLOR3F::VAR2COLOR3F(std::string_view name, VarLocator member, std::array<float, 3> defaultRgb)
    : VAR2FLOATS(name, VT_COLOR3F, member, defaultRgb) {
  for (const std::string_view suffix : std::span(kArgbSuffixes).subspan(1)) AddComponent(suffix, kColorRange);
}

VAR2COLOR4F::VAR2COLOR4F(std::string_view name, VarLocator member, std::array<float, 4> defaultRgba)
    : VAR2FLOATS(name, VT_COLOR4F, member, defaultRgba) {
  for (const std::string_view suffix : kArgbSuffixes) AddComponent(suffix, kColorRange);
}

VAR2COLOR4B::VAR2COLOR4B(std::string_view name, VarLocator member, uint32_t defaultArgb)
    : VAR2VALUE(name, VT_COLOR4B, member, defaultArgb) {
  for (const std::string_view suffix : kArgbSuffixes) AddComponent(suffix, {0, 255, 1});
}

float VAR2COLOR4B::GetComponent(const void* owner, size_t index) const {
  return static_cast<float>(Read(owner) >> ByteShift(index) & 0xFF);
}

void VAR2COLOR4B::SetComponent(void* owner, size_t index, float value) const {
  const size_t shift = ByteShift(index);
  // Clears the byte before it puts the new one in: 16 at index 2 turns 0x80FF4020 into 0x80FF1020.
  Write(owner, (Read(owner) & ~(0xFFu << shift)) | (ToBits(value) & 0xFF) << shift);
}

std::string VAR2COLOR4B::ToText(const void* owner) const { return Format("0x%X", Read(owner)); }

bool VAR2COLOR4B::FromText(void* owner, std::string_view text) const {
  Write(owner, static_cast<uint32_t>(SlParseHex(text)));
  return true;
}

bool VAR2COLOR4B::SaveIni(const void* owner, std::string_view section) const {
  return SaveComponents(*this, owner, section, 255);
}

bool VAR2COLOR4B::LoadIni(void* owner) const {
  constexpr size_t kMaxComponentLength = 63;
  // Six decimals can fall just short of the byte that they were written for.
  constexpr double kRoundingSlack = 0.001;

  std::array<std::string, kArgbSuffixes.size()> texts;
  bool fractions = false;
  for (size_t i = 0; i < texts.size(); ++i) {
    texts[i] = SlIniGetString(ComponentKey(*this, i), "", kMaxComponentLength);
    // One absent or empty component is enough to give the whole default colour; nothing has been
    // written by then.
    if (texts[i].empty()) {
      SetDefault(owner);
      return false;
    }
    // A point in one text makes all four fractions: "1" next to "0.5" means 255, but among whole
    // numbers it means 1.
    fractions |= texts[i].find('.') != std::string::npos;
  }

  uint32_t argb = 0;
  // Alpha comes first and is shifted up to the top byte by the three after it. Byte 2, stored as
  // 0.007843, comes back as 1.999965, and the slack lifts it to 2.000965 before conversion.
  for (const std::string& text : texts)
    argb = argb << 8 | (ToBits(fractions ? ParseFloat(text) * 255.0 + kRoundingSlack : ParseInt(text)) & 0xFF);
  Write(owner, argb);
  return true;
}

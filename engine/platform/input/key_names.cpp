/*
 * Resolves the name of a key, mouse button or pad button, as written in scripts, to a device and a
 * code. Three constant tables are searched one after the other, entry by entry, and an unknown
 * name gives nullopt. SLKEYMAP::Bind uses the codes as indices into its arrays, so they have to
 * stay within the sizes of those.
 */
#include "engine/platform/input/key_names.h"

#include <span>

#include "engine/host/text.h"

namespace {

struct Input {
  std::string_view name;
  // A scan code for keys, a number from 0 for buttons. In kKeys the second key of a pair has the
  // first one's code plus 0x80: Crl is 0x1D and RCtrl 0x9D, Home is 0x47 and ExHome 0xC7. Names
  // may share a code, as Crl and LCtrl do.
  uint16_t code;
};

// Scripts spell them this way, "Crl" included. The plain "Up", "Home" and so on are the keypad's.
constexpr Input kKeys[] = {
    {"Esc", 0x01},      {"1", 0x02},      {"2", 0x03},        {"3", 0x04},           {"4", 0x05},
    {"5", 0x06},        {"6", 0x07},      {"7", 0x08},        {"8", 0x09},           {"9", 0x0A},
    {"0", 0x0B},        {"-", 0x0C},      {"=", 0x0D},        {"Backspace", 0x0E},   {"Tab", 0x0F},
    {"Q", 0x10},        {"W", 0x11},      {"E", 0x12},        {"R", 0x13},           {"T", 0x14},
    {"Y", 0x15},        {"U", 0x16},      {"I", 0x17},        {"O", 0x18},           {"P", 0x19},
    {"[", 0x1A},        {"]", 0x1B},      {"Enter", 0x1C},    {"Crl", 0x1D},         {"A", 0x1E},
    {"S", 0x1F},        {"D", 0x20},      {"F", 0x21},        {"G", 0x22},           {"H", 0x23},
    {"J", 0x24},        {"K", 0x25},      {"L", 0x26},        {";", 0x27},           {"'", 0x28},
    {"~", 0x29},        {"LSHIFT", 0x2A}, {"\\", 0x2B},       {"Z", 0x2C},           {"X", 0x2D},
    {"C", 0x2E},        {"V", 0x2F},      {"B", 0x30},        {"N", 0x31},           {"M", 0x32},
    {",", 0x33},        {".", 0x34},      {"/", 0x35},        {"RSHIFT", 0x36},      {"PRINTSCR", 0x37},
    {"LALT", 0x38},     {"Space", 0x39},  {"CAPSLOCK", 0x3A}, {"F1", 0x3B},          {"F2", 0x3C},
    {"F3", 0x3D},       {"F4", 0x3E},     {"F5", 0x3F},       {"F6", 0x40},          {"F7", 0x41},
    {"F8", 0x42},       {"F9", 0x43},     {"F10", 0x44},      {"NumLock", 0x45},     {"ScrollLock", 0x46},
    {"Home", 0x47},     {"Up", 0x48},     {"PgUp", 0x49},     {"Kp-", 0x4A},         {"Left", 0x4B},
    {"Kp5x", 0x4C},     {"Right", 0x4D},  {"Plus", 0x4E},     {"End", 0x4F},         {"Down", 0x50},
    {"PgDown", 0x51},   {"Ins", 0x52},    {"Del", 0x53},      {"F11", 0x57},         {"F12", 0x58},
    {"RAlt", 0xB8},     {"LCtrl", 0x1D},  {"RCtrl", 0x9D},    {"PrintScreen", 0xB7}, {"Pause", 0xC5},
    {"ExInsert", 0xD2}, {"ExHome", 0xC7}, {"ExPageUp", 0xC9}, {"ExPageDown", 0xD1},  {"ExDelete", 0xD3},
    {"ExEnd", 0xCF},    {"ExUp", 0xC8},   {"ExDown", 0xD0},   {"ExLeft", 0xCB},      {"ExRight", 0xCD},
    {"LWin", 0xDB},     {"RWin", 0xDC},   {"WinMenu", 0xDD},
};

constexpr Input kMouseButtons[] = {
    {"MouseLeft", 0},    {"MouseRight", 1},     {"MouseCenter", 2},
    {"MouseWheelUp", 3}, {"MouseWheelDown", 4}, {"MouseSide", 5},
};

// The names count from 1 and the codes from 0, so PadButton11 is 10.
constexpr Input kPadButtons[] = {
    {"PadButton1", 0}, {"PadButton2", 1}, {"PadButton3", 2}, {"PadButton4", 3},  {"PadButton5", 4},   {"PadButton6", 5},
    {"PadButton7", 6}, {"PadButton8", 7}, {"PadButton9", 8}, {"PadButton10", 9}, {"PadButton11", 10},
};

// Returns the table's spelling, not the caller's: the view then points at a string literal and
// stays valid after the caller's text is gone.
std::optional<SLKEYNAME> Find(std::string_view name, SLKEYDEVICE device, std::span<const Input> inputs) {
  for (const Input& input : inputs)
    if (EqualsNoCase(input.name, name)) return SLKEYNAME{input.name, device, input.code};
  return std::nullopt;
}

}  // namespace

std::optional<SLKEYNAME> SlFindKeyName(std::string_view name) {
  // No name occurs in two tables, so the order decides nothing; a name added twice would go to the
  // keyboard first.
  if (const auto key = Find(name, SLDEV_KEY, kKeys)) return key;
  if (const auto button = Find(name, SLDEV_MOUSE, kMouseButtons)) return button;
  return Find(name, SLDEV_PAD, kPadButtons);
}

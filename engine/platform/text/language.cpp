/*
 * Holds the current language as an index into kLanguages and works out which language an
 * installation asks for. The getters and the number formatting look up the row at each call, so a
 * change takes effect at once. The installation queries go through ReadAutoRun, which takes over
 * the single text database. SlLangForDialog chains them, and a negative result passes the choice
 * on to the next source.
 */
#include "engine/platform/text/language.h"

#include <array>

#include "engine/host/key_store.h"
#include "engine/host/text.h"
#include "engine/platform/convert.h"
#include "engine/platform/system.h"
#include "engine/platform/system_hooks.h"
#include "engine/platform/text/ini.h"

namespace {

struct LanguageRow {
  const char* name;
  const char* code;
  const char* thousandsSeparator;
  std::string_view lcid;  // empty where installers offer none
};

// Indexed by Language, so the rows must keep the order of the enum.
constexpr std::array<LanguageRow, kLanguageCount> kLanguages = {{
    {"English", "eng", ","},
    {"German", "ger", ".", "1031"},
    {"French", "fre", " ", "1036"},
    {"Spanish", "spa", ".", "1034"},
    {"Italian", "ita", ".", "1040"},
    {"Dutch", "dut", "."},
    {"Portuguese", "por", "."},
    {"Danish", "dan", "."},
    {"Norwegian", "nor", ","},
    {"Swedish", "swe", " "},
}};

constexpr size_t kMaxAppKeyLength = 260;

int gLanguage = kEnglish;

int KnownOrEnglish(int language) { return IsIndexOf(language, kLanguages) ? language : kEnglish; }

const LanguageRow& Current() { return kLanguages[KnownOrEnglish(gLanguage)]; }

// Calls `read` with the installation's "Language" section current.
auto ReadAutoRun(auto read) {
  // Replaces whatever other file was open. If this one cannot be loaded, no section is current and
  // `read` gives its fallbacks.
  SlIniOpen(SlExeDirFile("AutoRun.inf"));
  SlIniSection("Language");
  // The value must own its data, since closing frees the text that found values point into.
  auto value = read();
  SlIniClose();
  return value;
}

}  // namespace

void SlSetLanguage(int language) { gLanguage = language; }
int SlLanguage() { return gLanguage; }
const char* SlLanguageName() { return Current().name; }
const char* SlLanguageCode() { return Current().code; }
const char* SlThousandsSeparator() { return Current().thousandsSeparator; }

bool SlIsEnglishOrDanish(int language) { return KnownOrEnglish(language) == kEnglish || language == kDanish; }

void FormatGroupedNumber(std::u16string& text, int number) {
  constexpr size_t kGroupLength = 3;
  const std::string digits = std::to_string(number);
  for (size_t i = 0; i < digits.size(); ++i) {
    // The digit test keeps a separator from following the minus sign: in English "-123" stays
    // whole and "-1234" becomes "-1,234".
    const bool startsGroup = i > 0 && IsDigit(digits[i - 1]) && (digits.size() - i) % kGroupLength == 0;
    if (startsGroup) text += Widen(SlThousandsSeparator());
    text += static_cast<char16_t>(digits[i]);
  }
}

std::u16string FormatGroupedNumber(int number) {
  std::u16string text;
  FormatGroupedNumber(text, number);
  return text;
}

int SlLangInstalled() {
  return ReadAutoRun([] { return SlIniGetInt("languageId", kEnglish); });
}

int SlLangForced() {
  return ReadAutoRun([] { return SlIniGetInt("forceLanguage", -1); });
}

std::optional<std::string> SlLangAppKey() {
  std::string key = ReadAutoRun([] { return SlIniGetString("appKey", "", kMaxAppKeyLength); });
  if (key.empty()) return std::nullopt;
  return key;
}

int SlLangFromRegistry() {
  const std::optional<std::string> key = SlLangAppKey();
  if (!key) return -1;
  if (const std::optional<int> language = host::ReadStoredInt(*key, "languageId")) return *language;
  const std::optional<std::string> lcid = host::ReadStoredText(*key, "Installer Language");
  // An unknown locale gives English and not -1, so a stored text settles the choice.
  return lcid ? SlLcidToLanguage(*lcid) : -1;
}

int SlLangForDialog() {
  if (const int forced = SlLangForced(); forced >= 0) return forced;
  if (const int stored = SlLangFromRegistry(); stored >= 0) return stored;
  return SlSysLanguage();
}

int SlLcidToLanguage(std::string_view text) {
  // "1031" stops at row 1, German; "1033" is in no row and falls through to English.
  for (int language = 0; language < kLanguageCount; ++language)
    if (kLanguages[language].lcid == text) return language;
  return kEnglish;
}

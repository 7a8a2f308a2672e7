#pragma once

#include <optional>
#include <string>
#include <string_view>

// Any other index behaves as English.
enum Language {
  kEnglish,
  kGerman,
  kFrench,
  kSpanish,
  kItalian,
  kDutch,
  kPortuguese,
  kDanish,
  kNorwegian,
  kSwedish,
  kLanguageCount
};

// The current language; English at first.
void SlSetLanguage(int language);
int SlLanguage();
// "English", "eng" and ",".
const char* SlLanguageName();
const char* SlLanguageCode();
const char* SlThousandsSeparator();

bool SlIsEnglishOrDanish(int language);

// Appends a number with the current language's separator between groups of three digits.
void FormatGroupedNumber(std::u16string& text, int number);
std::u16string FormatGroupedNumber(int number);

// What the installation recorded. These read "AutoRun.inf" through the text database and leave that closed.

// The language of the game's strings; English when none is given.
int SlLangInstalled();
// The language that the display dialog must speak, or -1.
int SlLangForced();
// The key of the user's key store under which the installer left its choice.
std::optional<std::string> SlLangAppKey();
// That choice, or -1.
int SlLangFromRegistry();
// The forced language, else the installer's, else the system's.
int SlLangForDialog();

// From a locale number in decimal digits, such as "1031".
int SlLcidToLanguage(std::string_view text);

#pragma once

#include <array>

// The display dialog's texts, in UTF-8. A '&' stands before the letter that, with Alt, works the control.
struct HwConfigTexts {
  // German, French, or English for every other language.
  static const HwConfigTexts& Of(int language);

  const char* exit = "";
  const char* play = "";
  const char* generalTab = "";
  const char* videoTab = "";
  const char* developerTab = "";
  const char* detailGroup = "";
  const char* detailHelp = "";
  const char* alwaysShow = "";
  const char* alwaysShowHelp = "";
  std::array<const char*, 3> details = {};
  const char* windowed = "";
  const char* vsync = "";
  const char* softwareTl = "";
};

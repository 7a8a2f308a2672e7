#pragma once

#include <string_view>

namespace launcher {

enum class Language { kEnglish, kGerman, kFrench, kItalian, kSpanish };

// The language that the contents of language.cfg name.
Language LanguageFromText(std::string_view contents);

// The slots in use. Some texts are printf formats.
enum class Text {
  kCannotConnect = 0,
  kNoData = 2,
  kAccessDenied = 3,
  kTimeRemaining = 4,
  kTransferRate = 5,
  kProcessingManifest = 8,
  kSearching = 9,
  kProcessingLine = 10,  // line, lines
  kNoRoom = 15,
  kDownloadingMandatory = 16,
  kDownloadingOptional = 17,
  kInstallingMandatory = 18,
  kInstallingOptional = 19,
  kCorrupted = 20,  // path
  kReadOnly = 21,   // path
  kReadChanges = 22,
  kCancelled = 24,
  kUpToDate = 26,
  kInterrupted = 27,
  kFileInvalid = 28,
  kDiskFull = 29,          // path
  kDownloadDiskFull = 30,  // path
};

// In UTF-8; empty for a slot that is not in use.
const char* LauncherText(Text slot, Language language);

}  // namespace launcher

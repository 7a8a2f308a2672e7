#include "engine/platform/progress.h"

#include "engine/platform/log.h"

namespace {

SlProgressFunc installed = nullptr;

}  // namespace

void SlSetProgressFunc(SlProgressFunc function) { installed = function ? function : SlProgressLog; }

void SlClearProgressFunc() { installed = nullptr; }

int SlProgress(int percent, std::string_view text) { return installed ? installed(percent, text) : -1; }

int SlProgressLog(int percent, std::string_view text) {
  // The precision carries the length, since a string_view need not end in a null character.
  SlLog(SLLOG_LOAD, "Progress: %i %.*s", percent, static_cast<int>(text.size()), text.data());
  return 0;
}

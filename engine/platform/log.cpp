#include "engine/platform/log.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>

#include "engine/host/debugger.h"
#include "engine/host/files.h"
#include "engine/host/paths.h"
#include "engine/host/text.h"

namespace {

constexpr size_t kMessageSize = 2048;

// Constant-initialised: static constructors already use the log.
constinit int categoryMask = kLogEverything;
constinit int outputFlags = SLLOG_TOFILE;
constinit char fileName[host::kMaxPathLength + 1] = "Debug.txt";
constinit std::atomic<bool> debuggerListens = true;
constinit std::atomic<bool> fileRefusalTold = false;  // for the file of now

// The file is closed after every message, so that a crash loses none. A file that cannot be opened is told of once, on
// the terminal: the log cannot take it.
void AppendToFile(const char* text) {
  if (fileName[0] == '\0') return;
  int error = 0;
  if (std::FILE* file = host::OpenFileToAppend(fileName, &error)) {
    std::fputs(text, file);
    std::fclose(file);
  } else if (!fileRefusalTold.exchange(true)) {
    host::DebuggerWrite(Format("** WARNING ** the log cannot be written to %s: %s\n",
                               host::ResolvePath(fileName).c_str(), host::FileErrorText(error).c_str()));
  }
}

// How the game's own lines about failures begin ("** ERROR **", "** WARNING **").
constexpr std::string_view kProblemMark = "** ";

[[gnu::format(printf, 2, 0)]] void Write(int outputs, const char* format, va_list arguments) {
  char text[kMessageSize];
  if (std::vsnprintf(text, sizeof text, format, arguments) < 0) return;
  if (outputs & SLLOG_TOFILE) AppendToFile(text);
  if ((outputs & SLLOG_TODEBUGGER) && debuggerListens) host::DebuggerWrite(text);
}

}  // namespace

void SlLogSetMask(int mask) { categoryMask = mask; }

void SlLogSetOutput(int flags) { outputFlags = flags; }

void SlLogSetFile(std::string_view name) {
  if (name.size() >= sizeof fileName) name = "";
  fileName[name.copy(fileName, name.size())] = '\0';
  fileRefusalTold = false;
}

void SlLogDeleteFile() { host::RemoveFile(fileName); }

void SlLog(int category, const char* format, ...) {
  const bool logged = outputFlags != 0 && (category & categoryMask) != 0;
  const bool heard = logged && (outputFlags & SLLOG_TODEBUGGER) && debuggerListens;
  // A failure is never silent: where the log would not bring it to the terminal, it goes there alone.
  const bool problem = std::string_view(format).starts_with(kProblemMark) && !heard;
  if (!logged && !problem) return;
  va_list arguments;
  va_start(arguments, format);
  char text[kMessageSize];
  if (std::vsnprintf(text, sizeof text, format, arguments) >= 0) {
    if (logged && (outputFlags & SLLOG_TOFILE)) AppendToFile(text);
    if (heard || problem) host::DebuggerWrite(text);
  }
  va_end(arguments);
}

void SlDebugPrintf(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  Write(SLLOG_TODEBUGGER, format, arguments);
  va_end(arguments);
}

void SlDebugString(std::string_view text) {
  if (debuggerListens) host::DebuggerWrite(text);
}

void SlDebugSetListening(bool on) { debuggerListens = on; }

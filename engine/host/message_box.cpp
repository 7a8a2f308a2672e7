#include "engine/host/message_box.h"

#include <SDL.h>

#include <atomic>
#include <utility>

#include "engine/host/debugger.h"
#include "engine/host/display.h"
#include "engine/host/text.h"

namespace host {
namespace {

MessageRecorder* recorder = nullptr;
std::atomic<int> shown = 0;

// Texts from data files may be Latin-1.
std::string AsUtf8(std::string_view text) { return ToUtf8(FromUtf8(text)); }

}  // namespace

void ShowMessageBox(std::string_view text, std::string_view caption) {
  ++shown;
  if (recorder) {
    recorder->messages.push_back({std::string(caption), std::string(text)});
    return;
  }
  const std::string title = AsUtf8(caption);
  const std::string body = AsUtf8(text);
  if (IsUnattended() || SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, title.c_str(), body.c_str(), nullptr) != 0)
    DebuggerWrite(Format("[%s] %s\n", title.c_str(), body.c_str()));
}

int MessageBoxCount() { return shown; }

MessageRecorder::MessageRecorder() : outer(std::exchange(recorder, this)) {}

MessageRecorder::~MessageRecorder() { recorder = outer; }

}  // namespace host

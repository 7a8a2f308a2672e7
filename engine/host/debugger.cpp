/*
 * Sends text to stderr or, while a DebuggerRecorder lives, into its string. One mutex guards both
 * the pointer to the recorder and the text it gathers, so a write and a change of recorder cannot
 * overlap.
 */
#include "engine/host/debugger.h"

#include <cstdio>
#include <mutex>

namespace host {
namespace {

// Initialised at compile time, so that even constructors of static objects may write.
constinit std::mutex outputMutex;
DebuggerRecorder* recorder = nullptr;

}  // namespace

void DebuggerWrite(std::string_view text) {
  if (text.empty()) return;
  const std::scoped_lock lock(outputMutex);
  if (recorder) {
    recorder->recorded += text;
  } else {
    std::fwrite(text.data(), 1, text.size(), stderr);
  }
}

DebuggerRecorder::DebuggerRecorder() {
  const std::scoped_lock lock(outputMutex);
  recorder = this;
}

DebuggerRecorder::~DebuggerRecorder() {
  // Waits for a write that is still adding to this object.
  const std::scoped_lock lock(outputMutex);
  recorder = nullptr;
}

std::string DebuggerRecorder::Text() const {
  const std::scoped_lock lock(outputMutex);
  return recorded;
}

void DebuggerRecorder::Clear() {
  const std::scoped_lock lock(outputMutex);
  recorded.clear();
}

}  // namespace host

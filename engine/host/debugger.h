#pragma once

#include <string>
#include <string_view>

namespace host {

// Writes to stderr, in one piece. Any thread may call it.
void DebuggerWrite(std::string_view text);

// While it lives, the debugger's output is kept here instead. One at a time.
class DebuggerRecorder {
 public:
  DebuggerRecorder();
  ~DebuggerRecorder();
  DebuggerRecorder(const DebuggerRecorder&) = delete;
  DebuggerRecorder& operator=(const DebuggerRecorder&) = delete;

  std::string Text() const;
  void Clear();

 private:
  friend void DebuggerWrite(std::string_view text);
  std::string recorded;
};

}  // namespace host

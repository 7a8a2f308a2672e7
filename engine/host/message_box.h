#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace host {

// A box with an OK button; returns once it is dismissed. A box that cannot be shown, or that is not on the screen
// within a few seconds, gives way at once: then, as in an unattended run, the message goes to the debugger.
void ShowMessageBox(std::string_view text, std::string_view caption);

// How many boxes this process has shown or recorded.
int MessageBoxCount();

struct Message {
  std::string caption;
  std::string text;

  bool operator==(const Message&) const = default;
};

// While it lives, message boxes are kept here and none is shown. The newest recorder gets them.
class MessageRecorder {
 public:
  MessageRecorder();
  ~MessageRecorder();
  MessageRecorder(const MessageRecorder&) = delete;
  MessageRecorder& operator=(const MessageRecorder&) = delete;

  std::vector<Message> messages;

 private:
  MessageRecorder* outer = nullptr;
};

}  // namespace host

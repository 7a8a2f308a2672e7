#pragma once

#include <string>
#include <string_view>
#include <vector>

// Other programs. No shell is involved, so every argument arrives as it is given. Main thread only.
namespace host {

// Starts a program that may outlive this one: a path, or a bare name to look for along $PATH.
bool StartProgram(std::string_view program, const std::vector<std::string>& arguments = {});

// Shows a page in the user's browser; in an unattended run the address goes to the debugger. Anything but an http or
// https address is refused.
bool OpenWebAddress(std::string_view address);

// While it lives, web addresses are kept here and none is opened. One at a time.
class WebAddressRecorder {
 public:
  WebAddressRecorder();
  ~WebAddressRecorder();
  WebAddressRecorder(const WebAddressRecorder&) = delete;
  WebAddressRecorder& operator=(const WebAddressRecorder&) = delete;

  std::vector<std::string> addresses;
};

}  // namespace host

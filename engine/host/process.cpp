/*
 * Starts other programs directly, without a shell, and opens web addresses by way of xdg-open. The
 * ids of started programs stay in a list, which each new start first clears of those that have
 * ended. An address goes to the recorder if there is one, else to the debugger in an unattended
 * run, else to StartProgram.
 */
#include "engine/host/process.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

#include "engine/host/debugger.h"
#include "engine/host/display.h"
#include "engine/host/paths.h"
#include "engine/host/text.h"

namespace host {
namespace {

WebAddressRecorder* recorder = nullptr;
std::vector<pid_t> children;

void ReapEndedChildren() {
  // Zero means that the child still runs. Its id, once reaped, or an error takes it off the list.
  std::erase_if(children, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });
}

bool IsWebAddress(std::string_view address) {
  // As signed characters, the bytes of UTF-8 text would be negative and count as controls.
  const bool hasControls = std::any_of(address.begin(), address.end(), [](unsigned char c) { return c < ' '; });
  return !hasControls && (StartsWithNoCase(address, "http://") || StartsWithNoCase(address, "https://"));
}

}  // namespace

bool StartProgram(std::string_view program, const std::vector<std::string>& arguments) {
  ReapEndedChildren();
  const bool isPath = std::any_of(program.begin(), program.end(), IsSeparator);
  std::string file = isPath ? ResolvePath(program) : std::string(program);
  // These pointers borrow from file and arguments, which outlive the spawn call.
  std::vector<char*> argv = {file.data()};
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);

  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  // In a session of its own, the child is not hit by an interrupt typed at this program's
  // terminal.
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
  pid_t child = 0;
  const bool started = posix_spawnp(&child, file.c_str(), nullptr, &attributes, argv.data(), environ) == 0;
  posix_spawnattr_destroy(&attributes);
  if (started) children.push_back(child);
  return started;
}

bool OpenWebAddress(std::string_view address) {
  if (!IsWebAddress(address)) return false;
  const std::string text(address);
  if (recorder) {
    recorder->addresses.push_back(text);
  } else if (IsUnattended()) {
    DebuggerWrite("[Browser] " + text + "\n");
  } else {
    return StartProgram("xdg-open", {text});
  }
  return true;
}

WebAddressRecorder::WebAddressRecorder() { recorder = this; }

WebAddressRecorder::~WebAddressRecorder() { recorder = nullptr; }

}  // namespace host

#pragma once

#include <cstdint>
#include <string_view>

namespace host {

// Keeps a program to one instance: whoever holds the lock file is the first. Its end, even by a crash, frees the lock.
class InstanceLock {
 public:
  // Where the file cannot be made or locked at all, every instance counts as the first. A pipe, socket or device in
  // its place is never opened.
  explicit InstanceLock(std::string_view path);
  ~InstanceLock();
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  bool IsFirst() const { return first; }
  // Why the file could not be opened, as an error number of files.h; 0 when it was.
  int Error() const { return error; }

  // For a later instance: asks the first to come to the front.
  void Knock();
  // For the first: whether somebody knocked since the last yes. It looks only a few times a second.
  bool TakeKnock();

 private:
  bool Resize(int bytes);

  int error = 0;
  int file = -1;
  bool first = true;
  uint64_t nextLookMs = 0;
};

}  // namespace host

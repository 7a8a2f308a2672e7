/*
 * Decides by a non-blocking flock who is first, and uses the same file's length as a signal: a
 * later instance makes it one byte long, and the first polls for that and empties it.
 */
#include "engine/host/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "engine/host/clock.h"
#include "engine/host/files.h"

namespace host {
namespace {

constexpr uint64_t kLookIntervalMs = 250;

}  // namespace

InstanceLock::InstanceLock(std::string_view path) : file(OpenFileToWrite(path, O_RDWR | O_CREAT, &error)) {
  // Only a lock held elsewhere (EWOULDBLOCK) makes this a later instance.
  first = file < 0 || flock(file, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
  // Clears a knock left over from an earlier run.
  if (first) Resize(0);
}

InstanceLock::~InstanceLock() {
  if (file >= 0) close(file);
}

// A knock is a file that is not empty.
void InstanceLock::Knock() { Resize(1); }

bool InstanceLock::TakeKnock() {
  const uint64_t now = Milliseconds();
  if (now < nextLookMs) return false;
  nextLookMs = now + kLookIntervalMs;
  return lseek(file, 0, SEEK_END) > 0 && Resize(0);
}

bool InstanceLock::Resize(int bytes) { return ftruncate(file, bytes) == 0; }

}  // namespace host

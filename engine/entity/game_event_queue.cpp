/*
 * Passes events from any thread to the entity tree through a fixed ring that one mutex guards.
 * Pushes go in behind the newest entry, and the drain pops the oldest and broadcasts it from the
 * root until the ring is empty.
 */
#include "engine/entity/game_event_queue.h"

#include <array>
#include <mutex>

#include "engine/entity/ent_base.h"
#include "engine/platform/log.h"

namespace {

std::mutex mutex;  // guards the other three
std::array<GEQUEUEENTRY, kGameEventQueueSize> entries;
int oldest = 0;
int count = 0;

int TryPush(const GEQUEUEENTRY& entry) {
  const std::lock_guard lock(mutex);
  if (count == kGameEventQueueSize) return -1;
  // With oldest 22 and count 3 this is slot 25 % 24 = 1.
  entries[(oldest + count) % kGameEventQueueSize] = entry;
  return ++count;
}

}  // namespace

void GeQueueInit() {
  const std::lock_guard lock(mutex);
  oldest = count = 0;
}

void GeQueueFree() { GeQueueInit(); }

int GeQueuePush(int code, int value) {
  const int queued = TryPush({code, GameEventData(value)});
  if (queued < 0) SlLog(SLLOG_GENERAL, "** WARNING ** game event %i dropped: the queue is full\n", code);
  return queued;
}

int GeQueuePop(GEQUEUEENTRY& entry) {
  const std::lock_guard lock(mutex);
  if (count == 0) {
    entry = {};
    return -1;
  }
  entry = entries[oldest];
  oldest = (oldest + 1) % kGameEventQueueSize;
  --count;
  return 0;
}

void GeQueueDrain(ENTBASE* root) {
  const EntRef<ENTBASE> liveRoot = root;
  // The pop has released the lock before the handlers run, so a handler can push events itself.
  for (GEQUEUEENTRY entry; GeQueuePop(entry) == 0;)
    if (liveRoot) liveRoot->GameEventPre(entry.code, entry.data);
}

/*
 * Hands file reads to one worker thread through a fixed array of slots under one mutex. A slot
 * passes from free to requested, reading and done, and Take frees it again. The mutex is not held
 * during the read itself, so callers do not wait for the disk.
 */
#include "engine/scene/props/defer_loader.h"

#include <algorithm>
#include <utility>

DeferLoader::DeferLoader() {
  thread.RunLoop([this](SLTHREAD&) { EntDeferLoaderStep(); });
}

std::optional<int> DeferLoader::RequestModel(std::string path) {
  const std::lock_guard lock(mutex);
  STATICDEFERSLOT* const slot = FirstIn(STATICDEFERSLOT::kFree);
  if (!slot) return {};
  *slot = {STATICDEFERSLOT::kRequested, std::move(path)};
  wakeUp.notify_one();
  return static_cast<int>(slot - slots.data());
}

std::optional<MDL3EXFILES> DeferLoader::Take(int slot) {
  const std::lock_guard lock(mutex);
  if (slots[slot].state != STATICDEFERSLOT::kDone) return {};
  return std::exchange(slots[slot], {}).contents;
}

// A slot that is being read is freed by the reader.
void DeferLoader::ReleaseSlot(int slot) {
  const std::lock_guard lock(mutex);
  slots[slot] = {slots[slot].state == STATICDEFERSLOT::kReading ? STATICDEFERSLOT::kAbandoned : STATICDEFERSLOT::kFree};
}

// Searches by index, not by age: a new request in slot 0 is read before an older one in slot 5.
DeferLoader::STATICDEFERSLOT* DeferLoader::FirstIn(STATICDEFERSLOT::State state) {
  const auto found = std::ranges::find(slots, state, &STATICDEFERSLOT::state);
  return found == slots.end() ? nullptr : &*found;
}

void DeferLoader::EntDeferLoaderStep() {
  std::unique_lock lock(mutex);
  STATICDEFERSLOT* slot = nullptr;
  // The condition is tested before sleeping, so a request made during the last read is not missed.
  wakeUp.wait(lock, [&] { return stopping || (slot = FirstIn(STATICDEFERSLOT::kRequested)); });
  if (stopping) return;
  slot->state = STATICDEFERSLOT::kReading;
  // Copied because ReleaseSlot may clear the slot's path while the lock is open.
  const std::string path = slot->path;

  lock.unlock();
  MDL3EXFILES contents = Mdl3ExReadFiles(path);
  lock.lock();
  *slot = slot->state == STATICDEFERSLOT::kAbandoned ? STATICDEFERSLOT()
                                                     : STATICDEFERSLOT{STATICDEFERSLOT::kDone, {}, std::move(contents)};
}

void DeferLoader::EntDeferStopLoader() {
  {
    const std::lock_guard lock(mutex);
    // Set before Stop, or the step could stay asleep in its wait.
    stopping = true;
  }
  wakeUp.notify_one();
  thread.Stop();
}

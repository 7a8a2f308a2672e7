#pragma once

#include <array>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>

#include "engine/platform/worker_thread.h"
#include "engine/render/model/mdl3ex.h"

// Reads the files of models on a thread of its own, which touches nothing but those files and the slots.
class DeferLoader {
 public:
  static constexpr int kSlotCount = 250;

  DeferLoader();
  ~DeferLoader() { EntDeferStopLoader(); }

  // The request's slot; none when all are in use.
  std::optional<int> RequestModel(std::string path);
  // None until the files have been read; they are empty when there are none. With them the slot becomes free.
  std::optional<MDL3EXFILES> Take(int slot);
  void ReleaseSlot(int slot);

 private:
  struct STATICDEFERSLOT {
    enum State { kFree, kRequested, kReading, kAbandoned, kDone };

    State state = kFree;
    std::string path;
    MDL3EXFILES contents;
  };

  STATICDEFERSLOT* FirstIn(STATICDEFERSLOT::State state);
  void EntDeferLoaderStep();
  void EntDeferStopLoader();

  std::mutex mutex;
  std::condition_variable wakeUp;
  std::array<STATICDEFERSLOT, kSlotCount> slots;
  bool stopping = false;
  SLTHREAD thread;
};

/*
 * Runs a callback on a thread of its own, once or in a loop. Start moves the state from free to
 * run, Suspend, Resume and Stop request changes to it, and Work sets it free at the end. Nothing
 * interrupts a running callback: a loop looks at the state between calls, and Sleep ends early on
 * a stop.
 */
#include "engine/platform/worker_thread.h"

#include <pthread.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <utility>

// The system's own thread rather than the library's, whose making takes memory: a request started during play then
// allocates nothing.
struct SLTHREAD::Worker {
  pthread_t thread{};
  bool joinable = false;
  bool loops = false;
  std::mutex mutex;  // held for every change of state that a worker may be waiting for
  std::condition_variable stateChanged;
};

namespace {

// Lets Stop see that it was called from the callback itself, where a join would wait for its own
// thread.
thread_local const SLTHREAD* ownSlot = nullptr;

}  // namespace

SLTHREAD::SLTHREAD() : worker(std::make_unique<Worker>()) {}

SLTHREAD::~SLTHREAD() { Stop(); }

int SLTHREAD::Run(Callback function) { return Start(std::move(function), /*loops=*/false); }

int SLTHREAD::RunLoop(Callback function) { return Start(std::move(function), /*loops=*/true); }

void SLTHREAD::Stop() {
  {
    // Without the lock, the change could fall between a worker's test and its wait, and the
    // wake-up would be lost.
    const std::scoped_lock lock(worker->mutex);
    if (state != SLTHREAD_FREE) state = SLTHREAD_STOP;
  }
  worker->stateChanged.notify_all();
  if (ownSlot != this) Join();
}

void SLTHREAD::Suspend() { Change(SLTHREAD_RUN, SLTHREAD_SUSPENDED); }

void SLTHREAD::Resume() { Change(SLTHREAD_SUSPENDED, SLTHREAD_RUN); }

void SLTHREAD::Sleep(uint32_t milliseconds) {
  std::unique_lock lock(worker->mutex);
  worker->stateChanged.wait_for(lock, std::chrono::milliseconds(milliseconds),
                                [this] { return state == SLTHREAD_STOP; });
}

int SLTHREAD::Start(Callback function, bool loops) {
  if (!IsFree() || !function) return -1;
  // A worker that has ended must still be joined before its handle is overwritten.
  Join();
  callback = std::move(function);
  worker->loops = loops;
  // Set before the thread exists, or it could overwrite the free state that a quick worker leaves.
  state = SLTHREAD_RUN;
  const auto work = [](void* slot) -> void* {
    static_cast<SLTHREAD*>(slot)->Work();
    return nullptr;
  };
  if (pthread_create(&worker->thread, nullptr, work, this) != 0) {
    callback = nullptr;
    state = SLTHREAD_FREE;
    return -1;
  }
  worker->joinable = true;
  return 0;
}

void SLTHREAD::Work() {
  ownSlot = this;
  if (worker->loops) {
    while (WaitUntilRunning()) callback(*this);
  } else {
    callback(*this);
  }
  // Destroys what the callback captured before the slot shows as free.
  callback = nullptr;
  const std::scoped_lock lock(worker->mutex);
  state = SLTHREAD_FREE;
}

// False when the worker is to end instead.
bool SLTHREAD::WaitUntilRunning() {
  std::unique_lock lock(worker->mutex);
  worker->stateChanged.wait(lock, [this] { return state != SLTHREAD_SUSPENDED; });
  return state == SLTHREAD_RUN;
}

void SLTHREAD::Change(int from, int to) {
  const std::scoped_lock lock(worker->mutex);
  // Only a change from the expected state goes through, so Resume cannot undo a stop.
  if (state.compare_exchange_strong(from, to)) worker->stateChanged.notify_all();
}

void SLTHREAD::Join() {
  // Clears the flag as it tests it, since a thread may be joined only once.
  if (!std::exchange(worker->joinable, false)) return;
  pthread_join(worker->thread, nullptr);
}

#include "engine/platform/worker_thread.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>

struct SLTHREAD::Worker {
  std::thread thread;
  std::mutex mutex;  // held for every change of state that a worker may be waiting for
  std::condition_variable stateChanged;
};

namespace {

thread_local const SLTHREAD* ownSlot = nullptr;

}  // namespace

SLTHREAD::SLTHREAD() : worker(std::make_unique<Worker>()) {}

SLTHREAD::~SLTHREAD() { Stop(); }

int SLTHREAD::Run(Callback function) { return Start(std::move(function), /*loops=*/false); }

int SLTHREAD::RunLoop(Callback function) { return Start(std::move(function), /*loops=*/true); }

void SLTHREAD::Stop() {
  {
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
  Join();
  callback = std::move(function);
  state = SLTHREAD_RUN;
  try {
    worker->thread = std::thread([this, loops] { Work(loops); });
  } catch (const std::system_error&) {
    callback = nullptr;
    state = SLTHREAD_FREE;
    return -1;
  }
  return 0;
}

void SLTHREAD::Work(bool loops) {
  ownSlot = this;
  if (loops) {
    while (WaitUntilRunning()) callback(*this);
  } else {
    callback(*this);
  }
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
  if (state.compare_exchange_strong(from, to)) worker->stateChanged.notify_all();
}

void SLTHREAD::Join() {
  if (worker->thread.joinable()) worker->thread.join();
}

#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

constexpr int SLTHREAD_FREE = 0;  // a new worker may be started
constexpr int SLTHREAD_STOP = 1;  // the worker is asked to end
constexpr int SLTHREAD_RUN = 3;
constexpr int SLTHREAD_SUSPENDED = 4;  // a loop worker waits before its next call

// A slot for one background worker, steered by the thread that owns it. It is free again once the worker has ended,
// and whoever sees it free also sees all that the worker did.
class SLTHREAD {
 public:
  using Callback = std::function<void(SLTHREAD&)>;

  SLTHREAD();
  ~SLTHREAD();  // stops the worker
  SLTHREAD(const SLTHREAD&) = delete;
  SLTHREAD& operator=(const SLTHREAD&) = delete;

  // Start a worker that calls the function once, or again and again until it is stopped; a loop's function paces
  // itself. -1 when the slot is in use or no thread can be made.
  int Run(Callback function);
  int RunLoop(Callback function);

  // Asks the worker to end and waits until it has; the call under way is finished first. A worker that stops itself
  // does not wait.
  void Stop();
  void End() { Stop(); }

  void Suspend();
  void Resume();

  // For the worker: sleeps for real time, but no longer than until it is asked to stop.
  void Sleep(uint32_t milliseconds);

  int State() const { return state; }
  bool IsFree() const { return state == SLTHREAD_FREE; }

 private:
  struct Worker;

  int Start(Callback function, bool loops);
  void Work();
  bool WaitUntilRunning();
  void Change(int from, int to);
  void Join();

  std::atomic<int> state = SLTHREAD_FREE;
  Callback callback;
  std::unique_ptr<Worker> worker;
};

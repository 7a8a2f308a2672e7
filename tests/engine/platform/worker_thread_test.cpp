/*
 * Runs callables on the worker of an SLTHREAD slot and checks when that slot is busy, suspended or
 * free again. The test thread follows the worker through latches, polled conditions and the slot's
 * own Stop and End. Both of these return only after the worker's call is done, so the tests read
 * plain variables right after them.
 */
#include "engine/platform/worker_thread.h"

#include <gtest/gtest.h>

#include <latch>
#include <thread>

#include "engine/host/clock.h"

namespace {

void WaitUntil(const auto& condition) {
  while (!condition()) std::this_thread::yield();
}

TEST(WorkerThreads, ASlotIsBusyUntilItsWorkerEndsAndThenShowsItsWork) {
  std::latch release(1);
  int result = 0;
  SLTHREAD slot;
  ASSERT_EQ(slot.Run([&](SLTHREAD&) {
    release.wait();
    result = 1;
  }),
            0);
  EXPECT_EQ(slot.Run([](SLTHREAD&) {}), -1);
  release.count_down();
  WaitUntil([&] { return slot.IsFree(); });
  EXPECT_EQ(result, 1);

  slot.Suspend();
  slot.Resume();
  ASSERT_EQ(slot.Run([&](SLTHREAD&) { result = 2; }), 0);
  slot.End();
  EXPECT_EQ(result, 2);
}

TEST(WorkerThreads, StoppingAWorkerAsItEndsNeverLosesTheSlot) {
  SLTHREAD slot;
  slot.Stop();
  int calls = 0;
  for (int i = 1; i <= 300; ++i) {
    ASSERT_EQ(slot.Run([&](SLTHREAD&) { ++calls; }), 0);
    // Yielding on odd rounds varies how far the worker has got when Stop arrives. The call must be
    // counted either way.
    if (i % 2) std::this_thread::yield();
    slot.Stop();
    ASSERT_EQ(calls, i);
  }
}

TEST(WorkerThreads, ASuspendedLoopWaitsForResumeOrStop) {
  std::atomic<int> calls = 0;
  SLTHREAD slot;
  slot.RunLoop([&](SLTHREAD& self) {
    // Suspend takes hold only before the next call, so the first call still raises calls to 1
    // without a Resume.
    self.Suspend();
    ++calls;
  });
  WaitUntil([&] { return calls > 0; });
  // Gives a loop that failed to suspend the time to run again and push calls past 1.
  host::Sleep(20);
  EXPECT_EQ(calls, 1);

  slot.Resume();
  WaitUntil([&] { return calls > 1; });
  slot.Stop();
  EXPECT_EQ(calls, 2);
  EXPECT_TRUE(slot.IsFree());
}

TEST(WorkerThreads, ALoopMayStopItself) {
  int calls = 0;
  SLTHREAD slot;
  slot.RunLoop([&](SLTHREAD& self) {
    if (++calls == 3) self.Stop();
  });
  WaitUntil([&] { return slot.IsFree(); });
  EXPECT_EQ(calls, 3);
}

TEST(WorkerThreads, DestroyingTheSlotWakesAndEndsASleeper) {
  std::latch started(1);
  bool woke = false;
  {
    SLTHREAD slot;
    slot.RunLoop([&](SLTHREAD& self) {
      started.count_down();
      // An hour, so the test ends soon only if the destructor cuts the sleep short. It must also
      // wait for the call to finish, or woke would still be false.
      self.Sleep(3'600'000);
      woke = true;
    });
    started.wait();
  }
  EXPECT_TRUE(woke);
}

}  // namespace

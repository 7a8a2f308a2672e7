/*
 * Checks what event data returns when read as the wrong kind, and how the event queue behaves when
 * full, when posted to during a drain and when several threads post at once. The queue is set up
 * after the fixture's tree and freed before it. Events are pushed with a code and data and handed
 * to an entity tree by the drain.
 */
#include <gmock/gmock.h>

#include <thread>

#include "engine/entity/game_event_queue.h"
#include "tests/engine/entity/entity_fixture.h"

namespace {

class GameEvents : public EntityTest {
 protected:
  GameEvents() { GeQueueInit(); }
  ~GameEvents() override { GeQueueFree(); }
};

TEST_F(GameEvents, DataCannotBeMisread) {
  Probe* const probe = EntCreate<Probe>(root);
  const auto args = GAMEEVENTARGS().SetEntity(0, root).SetEntity(1, probe).SetVector(2, {1, 2, 3}).SetInt(17, 9);
  const GameEventData block = args, integer(5), entity(probe);
  EXPECT_EQ(block.Args().Entity(1), probe);
  EXPECT_EQ(block.Args().Vector(2), (VECTOR3{1, 2, 3}));
  EXPECT_EQ(block.Args().Int(17), 9);
  // Slot 0 holds an entity, so reading it as an integer gives 0 instead of its bits. The same goes
  // for data asked for a block or an entity it does not hold.
  EXPECT_EQ(block.Args().Int(0), 0);
  EXPECT_EQ(block.Args().Entity(17), nullptr);
  EXPECT_EQ(block.Entity(), nullptr);
  EXPECT_EQ(integer.Args().Int(0), 0);
  EXPECT_EQ(entity.Entity(), probe);
  probe->Destroy();
  // Data and arguments refer to the entity without keeping it alive, and both read null once it is
  // gone.
  EXPECT_EQ(entity.Entity(), nullptr);
  EXPECT_EQ(args.Entity(1), nullptr);
}

TEST_F(GameEvents, TheRingKeepsOrderAcrossItsEndAndRefusesA25th) {
  GEQUEUEENTRY entry;
  // One push and pop first moves the start of the ring along, so the 24 entries that follow run
  // across its end.
  GeQueuePush(99);
  GeQueuePop(entry);
  // A push returns how many entries are waiting, or -1 if there is no room.
  for (int i = 1; i <= 24; ++i) EXPECT_EQ(GeQueuePush(i, -i), i);
  EXPECT_EQ(GeQueuePush(25), -1);
  EXPECT_THAT(debugger.Text(), testing::HasSubstr("game event 25 dropped"));
  for (int i = 1; i <= 24; ++i) {
    ASSERT_EQ(GeQueuePop(entry), 0);
    EXPECT_EQ(entry.code, i);
    EXPECT_EQ(entry.data.Integer(), -i);
  }
  EXPECT_EQ(GeQueuePop(entry), -1);
  EXPECT_EQ(entry.code, 0);
}

TEST_F(GameEvents, WhatIsPostedDuringTheDrainIsDeliveredByIt) {
  root->onVisit = [] {
    // Only the first visit finds the trail at "R"; the second finds "RR" and posts nothing, so the
    // drain can finish.
    if (Probe::trail == "R") GeQueuePush(8);
  };
  GeQueuePush(7);
  GeQueueDrain(root);
  EXPECT_EQ(Probe::TakeTrail(), "RR");
}

using GameEventThreads = GameEvents;

TEST_F(GameEventThreads, PostsAgainstTheDrainAreNeitherLostNorRepeated) {
  constexpr int kThreads = 4, kPosts = 2000;
  struct Listener : ENTBASE {
    int GameEvent(int code, const GameEventData& data) override {
      // Each thread posts 0, 1, 2 and so on under its own code, so the next value must equal the
      // number heard so far. A lost, repeated or reordered post breaks this.
      EXPECT_EQ(data.Integer(), heard[code]++);
      ++total;
      return kVisitChildren;
    }
    std::array<int, kThreads> heard{};
    int total = 0;
  } listener;

  // Refused pushes are reported in the log, and here they are expected in great numbers.
  SlLogSetOutput(0);
  std::vector<std::jthread> threads;
  for (int code = 0; code < kThreads; ++code)
    threads.emplace_back([code] {
      for (int i = 0; i < kPosts; ++i)
        while (GeQueuePush(code, i) < 0) std::this_thread::yield();
    });
  while (listener.total < kThreads * kPosts) {
    GeQueueDrain(&listener);
    std::this_thread::yield();
  }
  // Clearing joins the threads. The last drain then brings out anything still queued, so a surplus
  // post would show in the counts.
  threads.clear();
  GeQueueDrain(&listener);
  EXPECT_THAT(listener.heard, testing::Each(kPosts));
}

}  // namespace

#pragma once

#include "engine/entity/game_event.h"

// The game-event ring: how other threads reach the entity tree. The application drains it once a frame.

constexpr int kGameEventQueueSize = 24;

struct GEQUEUEENTRY {
  int code = 0;
  GameEventData data;
};

// Both leave the ring empty.
void GeQueueInit();
void GeQueueFree();

// From any thread. Gives the number of entries now queued, or -1 when the ring is full: the event is then logged and
// dropped. Handlers read `value` as the data's Integer().
int GeQueuePush(int code, int value = 0);

// Takes the oldest entry and gives 0; when there is none, the code is 0 and the result -1.
int GeQueuePop(GEQUEUEENTRY& entry);

// Broadcasts every entry from the root, also those that are posted meanwhile. Without a root they are dropped.
void GeQueueDrain(ENTBASE* root);

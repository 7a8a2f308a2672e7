#pragma once

#include <optional>

#include "engine/platform/input/input_event.h"

// The one queue through which all input reaches the game. Main thread only.

constexpr int kInputQueueSize = 30;

// Start and stop the devices; both leave the queue empty.
void SlInputStart();
void SlInputStop();

// Appends an event, unless the queue is full. Gives the number of events pending.
int SlInputPostEvent(int type, int value = 0, int extra = 0);

// The oldest event. While the window has the focus, keyboard and mouse first get their turn to post.
std::optional<SLINPUTEVENT> SlInputGetEvent();

int SlInputPendingCount();
void SlInputFlush();
void SlInputSetFocus(bool focused);

#pragma once

#include "engine/host/scan_codes.h"

// Keyboard and mouse as sources of input events. What does not fit into the queue waits in the host layer.

bool SlKeyIsDown(int scanCode);
// Either of the two.
bool SlShiftIsDown();
bool SlCtrlIsDown();
bool SlAltIsDown();
void SlKeyStateClear();

void SlDiKbdStart();
void SlDiKbdStop();
// A device that is read while it is not acquired says so in the log and acquires itself.
void SlDiKbdAcquire(bool on);
void SlDiKbdAddEvents();

void SlDiMouseStart();
void SlDiMouseStop();
void SlDiMouseAcquire(bool on);
void SlDiMouseAddEvents();

#pragma once

// Timed pulses of the pads' motors. Speeds go from 0 to 1; left is the low-frequency motor.

void SlRumbleInit();
void SlRumbleShutdown();

// Replaces the pad's running pulse. It reaches the motors in the next update, if it outlasts that.
void SlRumblePulse(int pad, float left, float right, float seconds);
void SlRumbleUpdate(float dt);
// Silences the motors at once.
void SlRumbleStopAll();

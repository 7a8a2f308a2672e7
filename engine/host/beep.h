#pragma once

namespace host {

// Sounds a tone and returns when it is over, after two seconds at most. Without a sound card, and in an unattended
// run, it returns at once.
void Beep(int hertz, int milliseconds);

}  // namespace host

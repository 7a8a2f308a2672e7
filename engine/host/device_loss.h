#pragma once

// OpenGL never loses its device, so the way back from a loss would only ever run in tests. Sending the program
// SIGUSR1 asks it to lose its device as Direct3D can, which tries that way on the real program:
//   kill -USR1 <pid>
namespace host {

// From now on SIGUSR1 makes a request instead of ending the program. Main thread.
void WatchForDeviceLossRequests();
// Whether a request came since the last call. Main thread.
bool TakeDeviceLossRequest();

}  // namespace host

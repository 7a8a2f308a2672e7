/*
 * Turns SIGUSR1 into a flag that the program polls. The handler only sets it, and
 * TakeDeviceLossRequest reads and clears it in one step, so several signals between two calls make
 * one request.
 */
#include "engine/host/device_loss.h"

#include <signal.h>

#include <atomic>

namespace host {
namespace {

// Lock-free, so that the handler may touch it.
std::atomic<bool> gRequested = false;
static_assert(std::atomic<bool>::is_always_lock_free);

void Request(int) { gRequested.store(true, std::memory_order_relaxed); }

}  // namespace

void WatchForDeviceLossRequests() {
  struct sigaction action {};
  action.sa_handler = Request;
  sigemptyset(&action.sa_mask);
  // Restartable system calls that the signal interrupts carry on instead of failing with EINTR.
  action.sa_flags = SA_RESTART;
  sigaction(SIGUSR1, &action, nullptr);
}

bool TakeDeviceLossRequest() { return gRequested.exchange(false, std::memory_order_relaxed); }

}  // namespace host

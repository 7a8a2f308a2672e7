/*
 * Counts primitives between flushes and polls the latest fence to learn whether the driver is
 * idle.
 */
#include "engine/gpu/gl/handover.h"

namespace gpu::gl {

void Handover::Drawn(int primitives) {
  waiting += primitives;
  if (waiting >= kLeastHandedOn && driver.Finished()) HandOn();
}

void Handover::HandOn() {
  driver.HandOn();
  waiting = 0;
}

FencedDriver::~FencedDriver() { glDeleteSync(last); }

void FencedDriver::HandOn() {
  glDeleteSync(last);
  last = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
  glFlush();
}

// With a zero timeout this polls without waiting; a failed wait counts as finished.
bool FencedDriver::Finished() { return !last || glClientWaitSync(last, 0, 0) != GL_TIMEOUT_EXPIRED; }

}  // namespace gpu::gl

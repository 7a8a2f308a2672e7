#pragma once

#include <epoxy/gl.h>

namespace gpu::gl {

// A software rasteriser fills pixels on threads of its own while the caller goes on setting up the draws that follow,
// but only those that it has been handed, and it is handed them only when it is flushed. It holds two pictures in hand
// at a time, so a flush while it is still busy makes the caller wait for it. The draws are therefore handed on
// whenever it has finished all it had and enough of them wait: its threads do not sit idle while most of a frame is
// set up, nor the caller while they work.
class Handover {
 public:
  // What it asks of the driver.
  class Driver {
   public:
    virtual ~Driver() = default;
    // Hands on everything drawn so far, and marks the point.
    virtual void HandOn() = 0;
    // Whether all that was handed on up to the last mark is drawn.
    virtual bool Finished() = 0;
  };

  // Fewer triangles than this are not worth a flush of their own: each flush ends a picture that the rasteriser's
  // threads finish together, and the last of them to finish keeps the others waiting.
  static constexpr int kLeastHandedOn = 2000;

  explicit Handover(Driver& driver) : driver(driver) {}

  // After a draw of so many primitives.
  void Drawn(int primitives);
  // Now: at a submit, a change of target or a present, where the driver takes everything drawn anyway.
  void HandOn();

 private:
  Driver& driver;
  int waiting = 0;  // primitives drawn since the last hand-over
};

// The driver of the current OpenGL context, marked by fences.
class FencedDriver final : public Handover::Driver {
 public:
  FencedDriver() = default;
  FencedDriver(const FencedDriver&) = delete;
  FencedDriver& operator=(const FencedDriver&) = delete;
  ~FencedDriver() override;

  void HandOn() override;
  bool Finished() override;

 private:
  GLsync last = nullptr;
};

}  // namespace gpu::gl

#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>

#include "engine/gpu/buffer.h"
#include "engine/gpu/state.h"
#include "engine/gpu/texture.h"

namespace gpu {

enum class Primitive : uint8_t { kLineList, kLineStrip, kTriangleList, kTriangleFan };

// How many vertices, or indices, that many primitives take.
constexpr int64_t CornerCount(Primitive type, int64_t primitives) {
  switch (type) {
    case Primitive::kLineList:
      return 2 * primitives;
    case Primitive::kLineStrip:
      return primitives + 1;
    case Primitive::kTriangleList:
      return 3 * primitives;
    case Primitive::kTriangleFan:
      return primitives + 2;
  }
  return 0;
}

struct Geometry {
  Primitive type = Primitive::kTriangleList;
  int primitiveCount = 0;
  VertexLayout layout;
  const Buffer* vertices = nullptr;
  int firstVertex = 0;  // with indices, what is added to each
  const Buffer* indices = nullptr;
  int firstIndex = 0;

  // Whether there is something to draw, and the range named lies within its buffer.
  bool IsDrawable() const;
};

// What to clear, and to which value.
struct ClearValues {
  std::optional<Argb> color;
  std::optional<float> depth;
  std::optional<int> stencil;
};

struct Capabilities {
  std::string adapter;
  std::string driver;
  int maxTextureSize = kMaxTextureSize;
  bool anisotropicFilter = false;  // offered, and fast enough to use
};

// The graphics device: OpenGL (gl_device.h) or its twin that draws nothing (null_device.h). It draws to a back buffer
// of its own, which keeps its picture when it is presented. Main thread only.
class Device {
 public:
  enum class Status : uint8_t { kReady, kLost, kResettable };

  virtual ~Device() = default;

  virtual const Capabilities& Caps() const = 0;

  // Where drawing, clearing and reading go: a target texture, or the back buffer for null.
  void SetTarget(TexturePtr texture) { target = std::move(texture); }
  const TexturePtr& Target() const { return target; }

  virtual void Clear(const Rect& area, const ClearValues& values) = 0;
  // The geometry must be drawable.
  virtual void Draw(const State& state, const Geometry& geometry) = 0;
  // Hands what has been drawn so far to the rasteriser without waiting for it, so that it can fill those pixels while
  // the draws that follow are set up. A software rasteriser otherwise starts only at the frame's end; a graphics card
  // has started already, and loses nothing at a few of these a frame.
  virtual void Submit() = 0;
  // Stretches an area of the current target over the whole of another, filtering linearly.
  virtual void CopyTo(const Rect& area, const Texture& destination) = 0;
  // Reads an area of the current target, top row first. False when it does not lie within the target.
  virtual bool ReadPixels(const Rect& area, std::span<Argb> pixels) = 0;
  // Stretches an area of the back buffer over the window.
  virtual void Present(const Rect& area) = 0;

  // False, and the compiler's messages in `error`, when the effect cannot be drawn with.
  virtual bool Compile(const Effect& effect, std::string& error) = 0;

  // The copies of buffers, textures and effects that it holds, including those of dead ones until its next operation.
  virtual int ObjectCount() const = 0;

  // OpenGL never loses its device, so the way back from a loss runs only when it is forced. A lost device draws
  // nothing. Resetting it empties the back buffer and every target.
  Status GetStatus() const { return status; }
  void ForceLoss(Status as = Status::kResettable) { status = as; }
  // False while the device is lost and not yet resettable.
  bool Reset();

 protected:
  bool IsReady() const { return status == Status::kReady; }
  virtual void DropTargets() = 0;

 private:
  TexturePtr target;
  Status status = Status::kReady;
};

}  // namespace gpu

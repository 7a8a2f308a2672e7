#pragma once

#include <functional>

#include "engine/gpu/device.h"

namespace gpu {

// A device that draws nothing, for tests of logic and for timing the processor's side of a frame.
class NullDevice final : public Device {
 public:
  // Lets a test see each draw.
  std::function<void(const State&, const Geometry&)> onDraw;
  // How often the drawing was handed on.
  int submits = 0;

  const Capabilities& Caps() const override { return caps; }
  void Clear(const Rect& area, const ClearValues& values) override;
  void Draw(const State& state, const Geometry& geometry) override;
  void Submit() override { ++submits; }
  void CopyTo(const Rect& area, const Texture& destination) override {}
  // Every pixel has the colour of the last clear.
  bool ReadPixels(const Rect& area, std::span<Argb> pixels) override;
  void Present(const Rect& area) override {}
  bool Compile(const Effect& effect, std::string& error) override { return true; }
  int ObjectCount() const override { return 0; }

 private:
  void DropTargets() override { clearColor = 0; }

  Capabilities caps = {.adapter = "No graphics", .driver = "null"};
  Argb clearColor = 0;
};

}  // namespace gpu

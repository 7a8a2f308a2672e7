#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/render/kernel/mesh_buffer.h"
#include "engine/render/material/material.h"

struct SLINPUTEVENT;

// The editor's brush, of which each class that can be painted has one.
class TerrainBrush {
 public:
  struct Ray {
    VECTOR3 origin;
    VECTOR3 direction;
  };

  TerrainBrush();

  // Through the point of an SLEV_EDITORMOUSE event.
  static std::optional<Ray> MouseRay(const SLINPUTEVENT& event);

  // Holding one of the keys 1 to 4 paints that layer.
  void WatchLayerKeys(const SLINPUTEVENT& event);
  // A sphere at the cursor, and the text in the corner of the screen.
  void Draw(float radius, std::string_view extraText = {}) const;

  VECTOR3 cursor;
  int activeLayer = -1;  // none

 private:
  ResRef<SHADER1> material;
  std::unique_ptr<MESHBUFFER> sphere;
};

#pragma once

#include "engine/platform/math/vector.h"

template <class T>
class PropertyList;

// What the editor keeps between runs, beside the places of its windows.
struct EditorSettings {
  static void RegisterProperties(PropertyList<EditorSettings>& props);

  float rndYawMin = 0, rndYawMax = 0;
  float rndPitchMin = 0, rndPitchMax = 0;
  VECTOR3 rndScaleMin, rndScaleMax;
  VECTOR3 rndPosMin, rndPosMax;
  bool highlightHoveredEntities = true;
  bool terrainSelectable = true;
};

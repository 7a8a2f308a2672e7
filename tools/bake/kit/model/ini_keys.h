#pragma once

#include "engine/host/text.h"
#include "engine/platform/math/vector.h"

namespace bake {

// The three lines that hold a vector in an INI file.
inline std::string VectorKeys(const std::string& name, VECTOR3 v) {
  return Format("%s.x=%f\n%s.y=%f\n%s.z=%f\n", name.c_str(), v.x, name.c_str(), v.y, name.c_str(), v.z);
}

}  // namespace bake

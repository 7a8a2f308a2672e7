#pragma once

#include <string>
#include <string_view>

#include "engine/platform/math/random_vector.h"
#include "engine/property/property_list.h"

// What the sprays, showers and clouds of small models have in common.

// No more pieces are made than this, whatever a file asks for.
constexpr int kMaxDebris = 100000;

// Declares a vector as three floats, "name.x" to "name.z", which scripts set one by one.
template <class T>
void AddAxes(PropertyList<T>& props, std::string_view name, VECTOR3 T::*member) {
  for (int axis = 0; axis < 3; ++axis)
    props.Float(std::string(name) + '.' + "xyz"[axis], [=](T& self) -> float& { return (self.*member)[axis]; });
}

#pragma once

#include <array>
#include <string_view>

#include "tools/bake/kit/model.h"

// Every four-legged animal is made from one description. Its lengths are in units of the height at the shoulder.

namespace bake {

enum class Headgear { kNone, kAntlers, kPalms, kHorns, kTusks };

// Colours are 0xRRGGBB.
struct Coat {
  uint32_t back = 0, flank = 0, belly = 0;
  uint32_t legs = flank, neck = flank, face = flank;
  uint32_t muzzle = face;
  uint32_t throat = neck;
  uint32_t rump = flank;
  uint32_t tailTip = back;
  uint32_t mask = face;  // around the eyes
  float grizzle = 0.3f;  // how uneven the fur is
};

struct Quadruped {
  float height = 1;  // in metres

  float length = 0.75f;                // from hip to shoulder
  float depth = 0.22f, width = 0.16f;  // half of the chest's
  float waist = 0.85f;                 // as a share of that
  float rumpRise = 0;
  float hump = 0;
  float legs = 0.024f;  // the radius of the lowest joint
  bool paws = false;

  float neckLength = 0.48f, neckAngle = 0.9f, neckRadius = 0.07f;
  float headLength = 0.32f, skull = 0.075f, muzzle = 0.034f;
  float snout = 0.5f;  // the share of the head that is muzzle
  float headDroop = 0.35f;
  float earLength = 0.17f, earWidth = 0.042f, earSplay = 0.9f;
  float tailLength = 0.24f, tailRadius = 0.04f;
  Headgear headgear = Headgear::kNone;
  float headgearSize = 0.4f;

  Coat coat;
};

// The joints of a right leg, from the body down to the ground.
using Leg = std::array<VECTOR3, 4>;

// Where an animal's joints are at rest, in its own units.
struct Frame {
  explicit Frame(const Quadruped& animal);

  float belly = 0;
  VECTOR3 centre, chest, hips;
  VECTOR3 neck, poll, nose, tail;
  Leg fore, hind;
};

inline constexpr std::array<std::string_view, 3> kForeBones = {"Arm", "Forearm", "Hand"};
inline constexpr std::array<std::string_view, 3> kHindBones = {"Thigh", "Shank", "Foot"};

// Writes Models/Animals/<name>.ini, with all that it names.
void WriteQuadruped(Output& out, std::string_view name, const Quadruped& animal);

}  // namespace bake

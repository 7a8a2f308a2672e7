#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/math/quaternion.h"
#include "engine/platform/math/vector.h"

namespace bake {

struct BoneWeight {
  int bone = 0;
  float weight = 0;
};

// The bones of a skinned model at rest. Every bone rests with the model's own axes, so a pose turns each the same way.
class Rig {
 public:
  struct Bone {
    std::string name;
    int parent = -1;
    VECTOR3 joint;  // in model space, like the tip
    std::optional<VECTOR3> tip;
  };

  void Add(Bone bone);
  const std::vector<Bone>& Bones() const { return bones; }
  bool Has(std::string_view name) const;
  // Fails the recipe for an unknown name.
  int IdOf(std::string_view name) const;

  // Where the joint rests as seen from its parent's.
  VECTOR3 RestOffset(int bone) const;
  // Shares a point among the nearest of the candidates. The weights add up to 1.
  std::vector<BoneWeight> WeightsAt(VECTOR3 point, const std::vector<int>& candidates) const;

 private:
  float DistanceSq(VECTOR3 point, int bone) const;

  std::vector<Bone> bones;
};

// One moment of a clip. It starts at rest; each change adds to those before it and carries the bone's children along.
class Pose {
 public:
  struct Change {
    QUAT turn;
    VECTOR3 shift;

    bool operator==(const Change&) const = default;
  };

  explicit Pose(const Rig& rig) : rig(&rig), changes(rig.Bones().size()) {}

  // Positive lowers what is in front of the joint, and swings what hangs from it backwards.
  Pose& Pitch(std::string_view bone, float angle) { return Turn(bone, kAxisX, angle); }
  // Positive turns what is in front of the joint to the right.
  Pose& Yaw(std::string_view bone, float angle) { return Turn(bone, kAxisY, angle); }
  // Positive raises what is to the right of the joint.
  Pose& Roll(std::string_view bone, float angle) { return Turn(bone, kAxisZ, angle); }
  Pose& Turn(std::string_view bone, VECTOR3 axis, float angle);
  Pose& Move(std::string_view bone, VECTOR3 offset);

  const Change& Of(int bone) const { return changes[bone]; }

 private:
  const Rig* rig = nullptr;
  std::vector<Change> changes;
};

// For clips. A sine that runs once as the phase goes from 0 to 1, late by a share of that.
inline float Swing(float phase, float lag = 0) { return std::sin(kTwoPi * (phase - lag)); }

struct PhaseKey {
  float phase = 0;
  float value = 0;
};
// Eases from each key to the next, and holds the first and the last.
float Keyed(float phase, const std::vector<PhaseKey>& keys);

}  // namespace bake

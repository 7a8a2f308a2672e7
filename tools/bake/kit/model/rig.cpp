/*
 * Keeps a model's bones, shares skin points among them and collects the changes of a pose. A
 * bone's id is its index in the list; parents, weights and a pose's changes all refer to it. A
 * Pose makes room for its changes when it is created and keeps a pointer to the rig, so the rig
 * must be complete by then and must outlive it.
 */
#include "tools/bake/kit/model/rig.h"

#include <algorithm>

#include "tools/bake/core/recipe.h"
#include "tools/bake/kit/scalar.h"

namespace bake {
namespace {

constexpr size_t kMostInfluences = 3;
constexpr float kLeastWeight = 0.04f;  // of the heaviest

float DistanceSqToSegment(VECTOR3 point, VECTOR3 from, VECTOR3 to) {
  // Limited to the segment, so past either end the distance is to that end.
  const float along = FltSaturate(Vec3Dot(point - from, to - from) / Vec3DistSq(from, to));
  return Vec3DistSq(point, Vec3Lerp(from, to, along));
}

}  // namespace

void Rig::Add(Bone bone) {
  // Poses find bones by name, and IdOf would never reach a second one of the same name.
  if (Has(bone.name)) Fail("there are two bones \"" + bone.name + "\"");
  bones.push_back(std::move(bone));
}

bool Rig::Has(std::string_view name) const {
  return std::any_of(bones.begin(), bones.end(), [&](const Bone& bone) { return bone.name == name; });
}

int Rig::IdOf(std::string_view name) const {
  for (int id = 0; id < std::ssize(bones); ++id)
    if (bones[id].name == name) return id;
  Fail("there is no bone \"" + std::string(name) + "\"");
}

VECTOR3 Rig::RestOffset(int bone) const {
  return bones[bone].joint - (bones[bone].parent < 0 ? VECTOR3{} : bones[bones[bone].parent].joint);
}

float Rig::DistanceSq(VECTOR3 point, int id) const {
  const Bone& bone = bones[id];
  const auto child = std::find_if(bones.begin(), bones.end(), [&](const Bone& other) { return other.parent == id; });
  // Without a tip of its own, a bone reaches to the joint of its first child in the list. A bone
  // without children goes on half as far as it lies from its parent: 0.2 beyond the joint for an
  // offset of 0.4.
  const VECTOR3 naturalTip = child != bones.end() ? child->joint : bone.joint + RestOffset(id) / 2;
  return DistanceSqToSegment(point, bone.joint, bone.tip.value_or(naturalTip));
}

// The candidates must not be empty, as the heaviest is read without a check.
std::vector<BoneWeight> Rig::WeightsAt(VECTOR3 point, const std::vector<int>& candidates) const {
  // With the sixth power of the distance, a joint bends the skin over about the limb's own thickness.
  constexpr float kOnTheBoneSq = 1e-8f;
  std::vector<BoneWeight> weights;
  weights.reserve(candidates.size());
  // A bone twice as far away weighs 1/64, or 0.016, which is below the least weight and gets
  // dropped. The small addend keeps the weight finite for a point right on the bone.
  for (const int bone : candidates) weights.push_back({bone, std::pow(DistanceSq(point, bone) + kOnTheBoneSq, -3.0f)});
  // Equal weights keep the order of the candidates, which makes the choice among them repeatable.
  std::stable_sort(weights.begin(), weights.end(), [](BoneWeight a, BoneWeight b) { return a.weight > b.weight; });
  while (weights.size() > kMostInfluences || weights.back().weight < weights[0].weight * kLeastWeight)
    weights.pop_back();

  // Summed after the light ones are gone, so that the remaining weights add up to 1.
  float total = 0;
  for (const BoneWeight& share : weights) total += share.weight;
  for (BoneWeight& share : weights) share.weight /= total;
  return weights;
}

Pose& Pose::Turn(std::string_view bone, VECTOR3 axis, float angle) {
  const VECTOR3 v = Vec3Normalize(axis) * std::sin(angle / 2);
  QUAT& turn = changes[rig->IdOf(bone)].turn;
  // A quaternion holds half the angle: 90 degrees about X gives x = w = 0.707. Turns do not
  // commute, so the order of the calls matters.
  turn = QUAT{v.x, v.y, v.z, std::cos(angle / 2)} * turn;
  return *this;
}

Pose& Pose::Move(std::string_view bone, VECTOR3 offset) {
  changes[rig->IdOf(bone)].shift += offset;
  return *this;
}

float Keyed(float phase, const std::vector<PhaseKey>& keys) {
  if (keys.empty()) return 0;
  // The keys must be in ascending order of phase. Of two keys with the same phase, the later one
  // holds from that phase on, which makes a jump. The phase does not wrap round.
  const auto next = std::find_if(keys.begin(), keys.end(), [&](PhaseKey key) { return key.phase > phase; });
  if (next == keys.begin()) return next->value;
  const PhaseKey last = next[-1];
  if (next == keys.end()) return last.value;
  return Mix(last.value, next->value, SmoothStep(last.phase, next->phase, phase));
}

}  // namespace bake

/*
 * Builds a hut and an animated deer from simple shapes, and makes damaged copies of files. The
 * deer comes together in order: bones first, then the skins and clips that refer to them by name.
 * Of paired limbs and symmetric parts only one side is written out; the pair calls and Symmetric
 * supply the other.
 */
#include "tests/model_support/sample_models.h"

using namespace bake;

namespace {

void AddDeerBones(SkinnedModel& deer) {
  // The second name is the parent, empty for the root and otherwise a bone already added. A
  // further point is given just for the bones that carry no other bone; for Shin and Hock it lies
  // at y = 0, on the ground.
  deer.Bone("Bip01", "", {0, 0.95f, -0.4f});
  deer.Bone("Chest", "Bip01", {0, 0.95f, 0.2f});
  deer.Bone("Neck", "Chest", {0, 0.98f, 0.42f});
  deer.Bone("Head", "Neck", {0, 1.42f, 0.72f}, VECTOR3{0, 1.35f, 1});
  deer.BonePair("Arm", "Chest", {0.11f, 0.88f, 0.33f});
  deer.BonePair("Shin", "Arm", {0.11f, 0.42f, 0.35f}, VECTOR3{0.11f, 0, 0.34f});
  deer.BonePair("Thigh", "Bip01", {0.11f, 0.92f, -0.42f});
  deer.BonePair("Hock", "Thigh", {0.11f, 0.46f, -0.55f}, VECTOR3{0.11f, 0, -0.5f});
}

void AddDeerSkin(SkinnedModel& deer) {
  const Material coat{"Coat"}, horn{.color = 0xD8C8A0}, dark{.color = 0x181008};
  deer.Skin(Loft({{{0, 0.98f, -0.64f}, 0.04f},
                  {{0, 0.95f, -0.48f}, 0.18f, 0.2f},
                  {{0, 0.91f, -0.05f}, 0.2f, 0.22f},
                  {{0, 0.94f, 0.33f}, 0.17f, 0.23f},
                  {{0, 1.14f, 0.58f}, 0.09f, 0.12f},
                  {{0, 1.43f, 0.73f}, 0.06f, 0.07f}}),
            coat, {"Bip01", "Chest", "Neck"});
  deer.Skin(Loft({{{0, 1.44f, 0.64f}, 0.03f},
                  {{0, 1.44f, 0.75f}, 0.075f, 0.085f},
                  {{0, 1.38f, 0.9f}, 0.042f},
                  {{0, 1.35f, 0.99f}, 0.028f}}),
            coat, {"Head"});
  deer.SkinPair(Loft({{{0.1f, 0.95f, 0.32f}, 0.06f, 0.11f},
                      {{0.11f, 0.68f, 0.33f}, 0.045f, 0.06f},
                      {{0.11f, 0.42f, 0.35f}, 0.026f},
                      {{0.11f, 0, 0.34f}, 0.022f}}),
                coat, {"Arm", "Shin"});
  deer.SkinPair(Loft({{{0.1f, 1, -0.43f}, 0.07f, 0.13f},
                      {{0.12f, 0.72f, -0.42f}, 0.06f, 0.1f},
                      {{0.11f, 0.46f, -0.55f}, 0.028f},
                      {{0.11f, 0, -0.5f}, 0.022f}}),
                coat, {"Thigh", "Hock"});
  deer.Skin(Ellipsoid({0.035f, 0.08f, 0.012f}, 8).Planted({0.11f, 1.53f, 0.69f}, {1, 0.8f, -0.2f}).Symmetric(), coat,
            {"Head"});

  const std::vector<VECTOR3> beam =
      Spline({{0.03f, 1.5f, 0.74f}, {0.16f, 1.68f, 0.66f}, {0.2f, 1.82f, 0.8f}, {0.1f, 1.86f, 0.96f}});
  // The tines stand on points 3, 6 and 9 of the beam, so the spline has to yield at least ten
  // points. They are joined to the tube before Symmetric, so both antlers get them.
  const Mesh tines = Merged(3, [&](int i) { return Cone(0.012f, 0.16f, 6).Planted(beam[3 + 3 * i], {0.1f, 1, 0.1f}); });
  deer.Skin((Tube(beam, 0.018f, 0.006f, 6) + tines).Symmetric(), horn, {"Head"});
  deer.Skin(Sphere(0.014f, 6).Moved({0.062f, 1.46f, 0.8f}).Symmetric() + Sphere(0.026f, 8).Moved({0, 1.355f, 0.99f}),
            dark, {"Head"});
}

void Walk(Pose& pose, float phase) {
  // The two sides are 0.5 of a phase apart. Within a side, arm and thigh take the same swing with
  // opposite signs, while max and min let the shin and the hock bend one way only, each opposite
  // to the other.
  for (const auto& [side, lag] : {std::pair<std::string, float>{"R", 0}, {"L", 0.5f}}) {
    pose.Pitch("Arm" + side, 0.4f * Swing(phase, lag)).Pitch("Shin" + side, std::max(Swing(phase, lag + 0.25f), 0.0f));
    pose.Pitch("Thigh" + side, -0.35f * Swing(phase, lag))
        .Pitch("Hock" + side, 0.5f * std::min(Swing(phase, lag + 0.25f), 0.0f));
  }
  pose.Pitch("Neck", 0.15f + 0.06f * Swing(2 * phase));
}

}  // namespace

StaticModel SampleHut() {
  const Material timber{.color = 0x584028};
  StaticModel hut;
  hut.Add(Extrude({{-2, 0}, {2, 0}, {2, 2.3f}, {0, 3.4f}, {-2, 2.3f}}, 4).UvBoxed(2), {"Planks"});
  hut.Add(Extrude({{-2.4f, 2.1f}, {0, 3.4f}, {2.4f, 2.1f}, {2.4f, 2.2f}, {0, 3.55f}, {-2.4f, 2.2f}}, 4.6f, 0.02f),
          {"Tin"});
  // The cards stand at z = -2.02, just off the wall at -2, so that the two surfaces do not fight
  // for the same depth.
  hut.Add(Card(0.8f, 0.8f).Moved({1.25f, 1.1f, -2.02f}).Symmetric(), {"Window"});
  hut.Add(Cylinder(0.1f, 2.3f).Moved({2, 0, 2}).Around(4), timber);
  hut.Add("Door", BoxBetween({-0.45f, 0, -2.08f}, {0.45f, 1.95f, -2}), timber).HingedAt({-0.45f, 0, -2});
  hut.Add(Lathe({{0, 0}, {0.32f, 0}, {0.4f, 0.3f}, {0.4f, 0.6f}, {0.32f, 0.9f}, {0, 0.9f}}).Moved({2.7f, 0, -1.9f}),
          {"Tin"});
  hut.Glow({0, 2.35f, -2.5f}, 0xFFFFC060, 0.5f);
  hut.Glow({0, 3.8f, -2.2f}, 0xFFFF2010, 0.3f, 0x0000FFFF);
  return hut;
}

SkinnedModel SampleDeer() {
  SkinnedModel deer;
  AddDeerBones(deer);
  AddDeerSkin(deer);
  deer.Clip(kDeerWalk, 1.2f, Walk);
  deer.Clip(kDeerGraze, 3, [](Pose& pose, float phase) {
    pose.Pitch("Chest", 0.1f).Pitch("Neck", 1.7f + 0.1f * Swing(phase)).Pitch("Head", -0.8f);
  });
  deer.Zone("Chest", {0, 0.9f, 0}, 1.2f);
  return deer;
}

Bytes Damaged(ByteSpan file, ByteSpan damage) {
  Bytes damaged(file.begin(), file.end());
  for (ByteReader edits(damage); edits.Remaining() >= 3;) {
    // The offset wraps round the file's size: in a file of 100 bytes, 258 lands on byte 58. The
    // file must not be empty when there is an edit to make, as a remainder by 0 is undefined. One
    // or two bytes left at the end of the damage are ignored.
    const size_t offset = edits.U16() % damaged.size();
    damaged[offset] = edits.U8();
  }
  return damaged;
}

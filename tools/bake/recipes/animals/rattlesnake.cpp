/*
 * Bakes a snake as a chain of ten bones, with its skin, zones, clips and scale texture. Joints,
 * skin sections and zones take their places from one function of the link number, so they stay
 * aligned if the link length changes. The clips vary one pose function by its phase and by how far
 * the head is raised, and some then move or roll the root bone, which carries the rest of the
 * chain.
 */
#include <utility>

#include "engine/host/text.h"
#include "tools/bake/kit/model.h"
#include "tools/bake/kit/paint.h"

using namespace bake;

namespace {

constexpr int kLinks = 10;  // from the head back
constexpr float kLink = 0.14f, kRadius = 0.036f;

VECTOR3 JointAt(float link) { return {0, kRadius, (kLinks / 2 - link) * kLink}; }
std::string LinkName(int link) { return link == 0 ? "Bip01" : Format("Link%i", link); }

// A wave runs down its body, and it lifts its head so far off the ground.
void Slither(Pose& pose, float phase, float rearing) {
  constexpr float kWave = 0.75f, kLagPerLink = 0.18f;
  float before = 0;
  for (int link = 0; link < kLinks; ++link) {
    const float heading = kWave * Swing(phase, link * kLagPerLink) * (link < 3 ? 1 - rearing : 1);
    // A bone inherits its parent's turn, so it gets just the difference from the heading before
    // it. The links must therefore run from the head back.
    pose.Yaw(LinkName(link), heading - std::exchange(before, heading));
  }
  // The two pitches cancel, so one link slopes and those behind it stay level. The root rises by
  // that link's own rise, 0.14 * sin(1.2) = 0.13 at full rearing, which keeps Link2 on the ground.
  pose.Pitch("Link1", -1.2f * rearing).Pitch("Link2", 1.2f * rearing);
  pose.Move("Bip01", {0.08f * Swing(phase, -0.3f), kLink * std::sin(1.2f * rearing), 0});
}

void AddClips(SkinnedModel& snake) {
  // The numbers are those of the game's AnimalClip.
  for (int id = 0; id < 28; ++id) snake.Clip(id, 3, [](Pose& pose, float t) { Slither(pose, 0.03f * Swing(t), 0.8f); });
  // These ids already got the raised pose above. Ids that no later loop names, such as 3 and 5,
  // are left with it.
  for (const int id : {0, 6, 8, 16, 17, 18, 19, 20})
    snake.Clip(id, 0.5f, [](Pose& pose, float t) { Slither(pose, t, 0); });
  for (const int id : {4, 13, 24}) snake.Clip(id, 1.5f, [](Pose& pose, float t) { Slither(pose, t, 0); });
  for (const int id : {9, 10})
    snake.Clip(id, 2, [](Pose& pose, float t) {
      Slither(pose, 0, 1);
      pose.Move("Bip01", kAxisZ * Keyed(t, {{0, 0}, {0.65f, -0.1f}, {0.75f, 0.3f}, {1, 0}}));
    });
  for (const int id : {1, 2, 11, 12})
    snake.Clip(id, 3, [](Pose& pose, float t) {
      // Three waves die down by the middle of the clip, while the body rolls onto its back; after
      // that the pose is still.
      Slither(pose, 3 * SmoothStep(0, 0.5f, t), 0);
      pose.Roll("Bip01", kPi * SmoothStep(0.1f, 0.4f, t));
    });
}

Color Scales(Point uv) {
  // Lines of equal value are diamonds, twenty along the spine. At its widest the dark patch ends
  // 0.34 / 2.2 = 0.15 from the spine; a pale rim and the ground colour follow.
  const float fromSpine = std::abs(uv.x - 0.5f), diamond = fromSpine * 2.2f + std::abs(Fraction(uv.y * 20) - 0.5f);
  Color color = Mix(Rgb(0x4C3A26), Rgb(0xE0D0A4), SmoothStep(0.34f, 0.42f, diamond));
  color = Mix(color, Rgb(0x9C8458), SmoothStep(0.46f, 0.54f, diamond));
  return Mix(color, Rgb(0xE0D8B8), SmoothStep(0.3f, 0.4f, fromSpine)) * (0.8f + 0.4f * ValueNoise(uv, {16, 128}));
}

}  // namespace

BAKE_RECIPE(AnimalRattlesnake) {
  SkinnedModel snake;
  for (int link = 0; link < kLinks; ++link) snake.Bone(LinkName(link), link ? LinkName(link - 1) : "", JointAt(link));
  std::vector<LoftSection> sections = {{JointAt(-0.3f), 0.012f, 0.008f}, {JointAt(0.1f), 0.036f, 0.02f}};
  for (int link = 1; link <= kLinks; ++link)
    sections.push_back({JointAt(link - 0.4f), kRadius * (0.3f + 0.7f * std::sin(kPi * link / (kLinks + 0.3f)))});
  snake.Skin(Loft(sections, {.outline = RoundOutline(8)}), {"RattlesnakeScales"});
  // With the middle joint at z = 0 and the ends less than 0.75 away, this encloses the whole snake
  // at rest.
  snake.Zone("Link5", JointAt(5), 1);
  for (const int link : {0, 2, 4, 6, 8}) snake.Zone(LinkName(link), JointAt(link), 0.12f);
  AddClips(snake);
  snake.Write(out, "Models/Animals/Rattlesnake");
  out.Write("Models/Animals/RattlesnakeScales.dds", Dds(Picture(32, 256, Scales)));
}

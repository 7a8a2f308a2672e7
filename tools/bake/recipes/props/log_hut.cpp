// A log hut with a porch and a chimney. Its windows and its lantern light up at dusk.

#include "tools/bake/recipes/props/carpentry.h"

using namespace bake;
using namespace bake::props;

namespace {

constexpr float kHalfWidth = 2.4f;
constexpr float kHalfDepth = 2.6f;
constexpr float kFloor = 0.3f;
constexpr float kLogRadius = 0.15f;
// Less than the 0.3 m a log is thick, so the logs sink into each other and leave no chinks.
constexpr float kCourse = 0.26f;  // from one log to the next
constexpr int kWallCourses = 9;
constexpr int kGableCourses = 6;
constexpr float kEaves = kFloor + kWallCourses * kCourse;
constexpr float kRidge = 4.42f;
constexpr float kFront = -kHalfDepth - kLogRadius;
constexpr float kPorchFront = -4.3f;
constexpr VECTOR3 kLantern = {-1.55f, 2.05f, kFront - 0.3f};

void AddWalls(Logs& logs) {
  constexpr float kOverhang = 0.35f;
  for (const float side : {-1.0f, 1.0f}) {
    for (int course = 0; course < kWallCourses; ++course) {
      // Side logs lie about half a course above those of the front and back, the first at 0.54 m
      // against 0.43 m, so that they interlock at the corners.
      const float y = kFloor + (course + 1) * kCourse - 0.02f;
      logs.Add({side * kHalfWidth, y, -kHalfDepth - kOverhang}, {side * kHalfWidth, y, kHalfDepth + kOverhang},
               kLogRadius);
    }
    for (int course = 0; course < kWallCourses + kGableCourses; ++course) {
      const float y = kFloor + (course + 0.5f) * kCourse;
      // Above the eaves the logs shorten with the roof, which runs 1.55 m out for each metre down.
      // The first gable log, at 2.77 m, reaches 2.33 m, and the last, at 4.07 m, reaches 0.38 m.
      // Change this together with the roof's width and drop.
      const float reach = course < kWallCourses ? kHalfWidth + kOverhang : (kRidge - y - 0.1f) * 1.5f;
      logs.Add({-reach, y, side * kHalfDepth}, {reach, y, side * kHalfDepth}, kLogRadius);
    }
  }
}

void AddPorchFrame(Logs& logs) {
  constexpr float kPostZ = kPorchFront + 0.2f;
  for (const float x : {-kHalfWidth, kHalfWidth}) {
    logs.Add({x, kFloor, kPostZ}, {x, kEaves, kPostZ}, 0.1f);
    logs.Add({x, kEaves, kPorchFront - 0.1f}, {x, kEaves, -kHalfDepth}, 0.11f);
    logs.Add({x, 1.2f, kPostZ}, {x, 1.2f, -kHalfDepth}, 0.05f);
  }
  logs.Add({-kHalfWidth, kEaves, kPostZ}, {kHalfWidth, kEaves, kPostZ}, 0.1f);
  logs.Add({0, kEaves, kPostZ}, {0, kRidge - 0.2f, kPostZ}, 0.08f);
  logs.Add({0, kRidge - 0.18f, kPorchFront - 0.1f}, {0, kRidge - 0.18f, kHalfDepth + 0.4f}, 0.13f);
}

void AddWoodpile(Logs& logs) {
  for (int row = 0; row < 4; ++row)
    for (int i = 0; i < 7 - row; ++i) {
      // Each row has one log fewer and starts half a log further along, so its logs rest in the
      // hollows of the row below. The inner ends line up at the wall, and the uneven lengths show
      // on the outside.
      const VECTOR3 inner{-kHalfWidth - 0.2f, 0.1f + 0.19f * row, 0.5f + 0.22f * (i + 0.5f * row)};
      logs.Add(inner, inner - kAxisX * (0.5f + 0.05f * ((i + 2 * row) % 3)), 0.11f);
    }
}

Mesh Windows() {
  const Mesh window = Box({0.9f, 0.9f, 0.08f}).UvProjected(kAxisX, kAxisY);
  const Mesh atSide = window.TurnedY(kHalfPi).Moved({kHalfWidth + kLogRadius, 1.7f, -1});
  const Mesh lanternGlass = Box({0.16f, 0.22f, 0.16f}).UvIn({0.15f, 0.58f, 0.42f, 0.85f}).Moved(kLantern);
  return window.Moved({1.15f, 1.7f, kFront}) + window.Moved({0, 1.7f, -kFront}) + atSide.Symmetric() + lanternGlass;
}

Mesh Boarding() {
  const Mesh deck = BoxBetween({-kHalfWidth - 0.15f, -0.5f, kPorchFront}, {kHalfWidth + 0.15f, kFloor, -kHalfDepth});
  const Mesh step = BoxBetween({-1.4f, -0.5f, kPorchFront - 0.4f}, {0.2f, kFloor / 2, kPorchFront});
  const Mesh door = BoxBetween({-1.1f, kFloor, kFront - 0.04f}, {-0.1f, 2.3f, kFront + 0.1f});
  // The pair is mirrored about the origin first and then moved to the window. Mirroring after the
  // move would put the second shutter on the other side of the hut.
  const Mesh shutters = Box({0.36f, 0.9f, 0.06f}).Moved({0.66f, 0, 0}).Symmetric().Moved({1.15f, 1.7f, kFront});
  return (deck + step + door + shutters).UvBoxed(1.5f);
}

Mesh Ironwork() {
  // Made around the origin and moved to kLantern as a whole. The bracket ends 0.34 m behind the
  // lantern's centre, which is 0.3 m off the wall, so it enters the logs by 0.04 m.
  const Mesh lantern = Cone(0.15f, 0.1f, 6).Moved({0, 0.11f, 0}) + Box({0.19f, 0.03f, 0.19f}).Moved({0, -0.12f, 0}) +
                       Tube({{0, 0.2f, 0}, {0, 0.3f, 0.04f}, {0, 0.3f, 0.34f}}, 0.012f, 0.012f, 4);
  const Mesh hinges = Box({0.6f, 0.05f, 0.02f}).InRow(2, {0, 1.3f, 0}).Moved({-0.8f, 0.65f, kFront - 0.05f});
  return lantern.Moved(kLantern) + hinges + Sphere(0.04f, 6).Moved({-0.22f, 1.3f, kFront - 0.07f});
}

Mesh Stonework() {
  // Rises 0.12 m above the floor to close the space under the lowest side logs, whose undersides
  // are at 0.39 m.
  const Mesh footing = BoxBetween({-kHalfWidth - 0.1f, -0.8f, kFront}, {kHalfWidth + 0.1f, kFloor + 0.12f, -kFront});
  const Mesh hearth = BoxBetween({kHalfWidth, -0.8f, 0.4f}, {kHalfWidth + 0.8f, 2, 1.8f});
  const Mesh flue = BoxBetween({kHalfWidth - 0.05f, 2, 0.75f}, {kHalfWidth + 0.65f, 4.7f, 1.45f});
  const Mesh cap = Box({0.86f, 0.12f, 0.86f}).Moved({kHalfWidth + 0.3f, 4.7f, 1.1f});
  return (footing + hearth + flue + cap).UvBoxed(1.6f);
}

}  // namespace

BAKE_RECIPE(LogHut) {
  Logs logs;
  AddWalls(logs);
  AddPorchFrame(logs);
  AddWoodpile(logs);

  StaticModel hut;
  hut.Add(logs.sides, kLog);
  hut.Add(logs.ends, kEndGrain);
  // Moved forward to cover the porch: it spans z from -4.55 to 3.15, past both ends of the ridge
  // beam.
  hut.Add(GableRoof(6.2f, 7.7f, 2).Moved({0, kRidge, -0.7f}), kShingles);
  hut.Add(Boarding(), kBoards);
  hut.Add(Stonework(), {"PropMasonry"});
  hut.Add(Windows(), {"PropWindow"});
  hut.Add(Ironwork(), {.color = 0x26221E});
  // Sits 0.07 m in front of the lantern's glass, outside the box.
  hut.Glow(kLantern - kAxisZ * 0.15f, 0xFFFFB450, 0.7f);
  hut.Write(out, "Models/Props/LogHut");
}

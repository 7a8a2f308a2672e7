// Clays, and the machines and houses that throw them.

#include "engine/host/text.h"
#include "tools/bake/recipes/props/carpentry.h"

using namespace bake;
using namespace bake::props;

namespace {

// A dome of 108 mm in four ragged quarters, which the game moves apart when it breaks.
void WriteClay(Output& out, std::string_view path, uint32_t color) {
  constexpr float kProfile[][2] = {{0, 0.013f},      {0.02f, 0.013f},  {0.024f, 0.011f},  {0.036f, 0.008f},
                                   {0.044f, 0.001f}, {0.05f, -0.001f}, {0.054f, -0.007f}, {0.054f, -0.013f}};
  constexpr int kRings = std::size(kProfile) - 1;
  StaticModel clay;
  for (int piece = 0; piece < 4; ++piece) {
    const Mesh quarter = Sheet(5, kRings, [&](float u, float v) {
      const int ring = static_cast<int>(std::lround(v * kRings));
      const float crack = ring % 2 ? 0.16f : -0.1f;
      const float angle = (piece - u) * kHalfPi + crack;
      return VECTOR3{kProfile[ring][0] * std::sin(angle), kProfile[ring][1], kProfile[ring][0] * std::cos(angle)};
    });
    // Lit like the top from both sides, it stands out against the sky.
    clay.Add(Format("Piece%i", piece), quarter.WithBack().WithNormals([](VECTOR3 p) { return p * 12 + kUp; }),
             {.color = color});
  }
  clay.Write(out, path);
}

// A shed of boards with a dark window towards +Z, through which the clays leave.
void WriteHouse(Output& out, std::string_view path, VECTOR3 size, float windowHeight) {
  StaticModel house;
  house.Add(BoxBetween({-size.x / 2, -0.5f, -size.z / 2}, {size.x / 2, size.y, size.z / 2}).UvBoxed(1.5f), kBoards);
  const VECTOR3 corner = {size.x / 2, -0.5f, size.z / 2};
  const Mesh posts = Timber(corner, {corner.x, size.y, corner.z}, 0.12f, 0.12f).Symmetric();
  house.Add(posts + posts.TurnedY(kPi), kLog);
  house.Add(Box({size.x * 0.5f, 0.36f, 0.04f}).Moved({0, windowHeight, size.z / 2}), {.color = 0x14110E});
  house.Add(GableRoof(size.x + 0.5f, size.z + 0.5f, 0.32f).Moved({0, size.y + 0.25f, 0}), kShingles);
  house.Write(out, path);
}

}  // namespace

BAKE_RECIPE(ClayTargets) {
  WriteClay(out, "Models/Props/Clays/ClayStandardBreak4", 0xFF6A14);
  WriteClay(out, "Models/Props/Clays/ClaySpecialBreak4", 0xA6F028);
  WriteClay(out, "Models/Props/Clays/ClaySpecialRedBreak4", 0xF01E1E);
}

BAKE_RECIPE(ClayHouses) {
  WriteHouse(out, "Models/Props/TrapHouse", {2.6f, 0.7f, 2}, 0.4f);
  WriteHouse(out, "Models/Props/SkeetLowHouse", {1.8f, 1.9f, 1.8f}, 1.1f);
  WriteHouse(out, "Models/Props/SkeetHighHouse", {1.8f, 3.8f, 1.8f}, 3.05f);
}

// It throws along +Z from 0.6 m.
BAKE_RECIPE(TrapMachine) {
  const Mesh legs = Rod({0.4f, -0.1f, 0.4f}, {0.12f, 0.45f, 0.12f}, 0.025f).Around(4);
  const Mesh table = Box({0.6f, 0.02f, 0.5f}).TurnedX(-0.3f).Moved({0, 0.6f, 0.3f});
  const Mesh arm = Rod({0, 0.62f, 0.05f}, {0.42f, 0.74f, 0.42f}, 0.018f);
  StaticModel machine;
  machine.Add(Box({0.36f, 0.28f, 0.45f}).Moved({0, 0.5f, -0.05f}) + legs, {.color = 0x2C4A34});
  machine.Add(table + arm + Rod({0.2f, 0.64f, 0}, {0.2f, 1.2f, 0}, 0.008f).Around(6).Moved({0, 0, -0.1f}),
              {.color = 0x9A9C98});
  machine.Add(Cylinder(0.054f, 0.45f, 8).Moved({0, 0.66f, 0.13f}).Around(6).Moved({0, 0, -0.1f}), {.color = 0xFF6A14});
  machine.Write(out, "Models/Props/TrapMachine");
}

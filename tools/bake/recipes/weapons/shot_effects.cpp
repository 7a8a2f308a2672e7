// What a shot leaves behind.

#include "tools/bake/kit/paint.h"
#include "tools/bake/recipes/weapons/workshop.h"

using namespace bake;
using namespace bake::weapons;

namespace {

constexpr int kSize = 128;

// Maps a picture's 0 to 1 coordinates to -1 to 1, so that a length of 1 touches the middle of each
// side.
Point FromMiddle(Point uv) { return (uv - Point{0.5f, 0.5f}) * 2; }

// The distance from the middle, with a ragged edge at 1.
float Ragged(Point uv, int points, float depth) {
  const Point p = FromMiddle(uv);
  // The noise depends on the angle alone, so a whole ray from the middle shares one divisor. With
  // depth 0.6 and noise 0.5 the divisor is 0.7, and the edge value of 1 is reached at radius 0.7.
  // Keep depth under 1, or the divisor can reach zero.
  return Length(p) / (1 - depth * ValueNoise({AngleOf(p) / kTurn + 0.5f, 0}, {points, 1}));
}

}  // namespace

BAKE_RECIPE(Shells) {
  StaticModel rifle;
  // The profile ends on the axis at 0.02, behind the mouth at 0.028, which leaves a hollow 8 mm
  // deep in the open end.
  rifle.Add(Turned({{0, -0.028f},
                    {0.006f, -0.028f},
                    {0.005f, -0.025f},
                    {0.006f, -0.023f},
                    {0.0056f, 0.014f},
                    {0.004f, 0.019f},
                    {0.004f, 0.028f},
                    {0, 0.02f}},
                   10),
            kBrass);
  rifle.Write(out, "Models/Weapons/RifleShell");

  StaticModel shotgun;
  shotgun.Add(Turned({{0, -0.033f}, {0.0112f, -0.033f}, {0.0102f, -0.03f}, {0.0102f, -0.018f}}, 10), kBrass);
  // The hull starts at z = -0.018, where the brass ends, and is 0.2 mm narrower, so the brass
  // stands proud of it.
  shotgun.Add(Turned({{0.01f, -0.018f}, {0.01f, 0.033f}, {0, 0.015f}}, 10), {.color = 0xB82820});
  shotgun.Write(out, "Models/Weapons/ShotgunShell");
}

// A star across the bore, and two tongues along it.
BAKE_RECIPE(MuzzleFlash) {
  // Alpha reaches 0 at 1, just where Ragged puts the edge, so the points of the flame fade out
  // instead of being cut.
  const Ramp heat{
      {0, Rgb(0xFFFFF0)}, {0.3f, Rgb(0xFFE890, 0.95f)}, {0.65f, Rgb(0xFF9830, 0.6f)}, {1, Rgb(0xE05010, 0)}};
  out.Write("Models/Weapons/MuzzleFlame.dds",
            Dds(Picture(kSize, kSize, [&](Point uv) { return heat(Ragged(uv, 15, 0.6f)); })));
  const Mesh star = Card(0.4f, 0.4f).Moved({0, -0.2f, 0.12f});
  const Mesh tongues = CrossedCards(0.22f, 0.7f).TurnedX(kHalfPi).Moved({0, 0, -0.08f});
  StaticModel flash;
  flash.Add(star + tongues, {.texture = "MuzzleFlame", .color = 0, .emissive = 0xFFFFFF, .twoSided = true});
  flash.Write(out, "Models/Weapons/MuzzleFlash");
}

// It faces +Z, as targets do.
BAKE_RECIPE(BulletHole) {
  const Ramp torn{{0.3f, Rgb(0x080808)}, {0.42f, Rgb(0x4A4640)}, {0.6f, Rgb(0xC8C0B0, 0.9f)}, {1, Rgb(0xC8C0B0, 0)}};
  out.Write("Models/BulletTear.dds",
            Dds(Picture(kSize / 2, kSize / 2, [&](Point uv) { return torn(Ragged(uv, 13, 0.3f)); })));
  StaticModel hole;
  hole.Add(Disc(0.028f, 10).TurnedY(kPi), {"BulletTear"}).Intangible();
  // How far a model is seen depends on its size, and a hole must show in a scope.
  hole.Add("Reach", Box({3, 3, 0.01f}), {"BulletTear"}).Hidden().Intangible();
  hole.Write(out, "Models/BulletHole");
}

BAKE_RECIPE(BuckshotGroup) {
  constexpr float kGoldenAngle = 2.39996f;
  StaticModel group;
  group.Add(Merged(12,
                   [](int i) {
                     // The radius grows with the square root of i, so each pellet adds an equal
                     // area and the spread stays even. Pellet 0 sits in the middle and pellet 11
                     // about 0.093 out; the golden angle keeps them from lining up in spokes.
                     const Point place =
                         Polar(kGoldenAngle * static_cast<float>(i), 0.028f * std::sqrt(static_cast<float>(i)));
                     return Sphere(0.004f, 6).Moved({place.x, place.y, 0});
                   }),
            {.color = 0x585A60});
  group.Write(out, "Models/Weapons/ShotgunBuckshotGroup");
}

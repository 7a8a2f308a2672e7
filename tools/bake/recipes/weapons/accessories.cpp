// What a bow carries. Each model has its origin at its attach point; the riser passes on the right.

#include "engine/host/text.h"
#include "tools/bake/recipes/weapons/workshop.h"

using namespace bake;
using namespace bake::weapons;

namespace {

// Brackets meet the riser at this X. The bows centre their sight window at 0.044 with a half width
// near 0.01, so it lies just outside.
constexpr float kRiserSide = 0.056f;

// Arrows

constexpr float kNock = -0.3f;
// The arrow is 0.78 long, with its origin 0.3 ahead of the nock. The bows set the arrow's marker
// that far ahead of the string, so kNock and their kNockToArrowOrigin must change together.
constexpr float kTip = 0.48f;
constexpr float kShaftRadius = 0.0036f;

Mesh Vanes() {
  const Outline vane = {{0, 0}, {0.004f, 0.012f}, {0.02f, 0.014f}, {0.05f, 0.01f}, {0.085f, 0}};
  const Mesh one = ExtrudeSideView(vane, 0.0006f).Moved({0, kShaftRadius * 0.8f, kNock + 0.03f});
  return Merged(3, [&](int i) { return one.TurnedZ(kTwoPi * static_cast<float>(i) / 3); });
}

// Runs 0.002 into the nock and 0.001 into the head, so that no gap shows at the joints.
Mesh Shaft() { return Rod({0, 0, kNock + 0.012f}, {0, 0, kTip - 0.025f}, kShaftRadius); }

// Plain colours, so that it can lie in any folder.
StaticModel Arrow(uint32_t shaft, uint32_t vanes) {
  const Mesh nock = Turned({{0, kNock}, {0.0042f, kNock}, {kShaftRadius, kNock + 0.014f}}, 8);
  StaticModel arrow;
  arrow.Add(Shaft(), {.color = shaft});
  // A quarter of each colour channel glows: 0xF04828 gives 0x3C120A. The mask drops the bits that
  // the shift carries into the next channel.
  arrow.Add(Vanes() + nock, {.color = vanes, .emissive = vanes >> 2 & 0x3F3F3F});
  arrow.Add(Turned({{kShaftRadius, kTip - 0.026f}, {0.0042f, kTip - 0.014f}, {0, kTip}}, 8) +
                Rod({0, 0, kNock + 0.13f}, {0, 0, kNock + 0.16f}, kShaftRadius * 1.05f),
            {.color = 0xD8D8D0});
  return arrow;
}

// Sights

constexpr float kRingRadius = 0.034f;
constexpr float kRingY = -0.014f;

// How far below the first pin, for 20 m, an arrow at 75 m/s needs the others.
constexpr float k20m = 0, k25m = 0.0034f, k30m = 0.0073f, k35m = 0.0118f, k40m = 0.0167f, k50m = 0.0278f,
                k60m = 0.0411f;

void AddPin(StaticModel& sight, int index, float drop) {
  constexpr std::array<uint32_t, 3> kFibres = {0x58FF40, 0xFFD820, 0xFF4830};
  // Half the ring's chord at the pin's height, so that the arm ends on the ring: a drop of 0 gives
  // about 0.031, and 0.0411 about 0.0205. A drop above 0.048 would lie below the ring and ask for
  // the root of a negative number.
  const float reach = std::sqrt(FltSquare(kRingRadius) - FltSquare(drop + kRingY));
  ModelNode& pin = sight.Add(Format("Pin%i", index + 1), Sphere(0.0013f, 8), Glowing(kFibres[index % kFibres.size()]));
  pin.At({0, -drop, 0});
  // A child of the pin, so it follows the pin's position. It lies 0.002 beyond the bead and does
  // not cover it from the eye.
  pin.Add(Tube({{0, 0, 0.002f}, {reach, 0, 0.002f}}, 0.0005f, 0.0009f, 5), kGearBlack);
}

StaticModel Sight(const std::vector<float>& drops, uint32_t rimColor) {
  const VECTOR3 centre{0, kRingY, 0};
  // The long bar runs back 0.125 because the bows hang a sight 0.13 ahead of the grip, which
  // brings the bar's end beside the riser.
  const Mesh bracket = BoxBetween({kRingRadius, -0.026f, -0.004f}, {kRiserSide + 0.006f, -0.004f, 0.008f}) +
                       BoxBetween({kRiserSide, -0.024f, -0.125f}, {kRiserSide + 0.006f, -0.006f, 0});
  const Mesh knobs =
      Rod({kRiserSide, -0.015f, -0.1f}, {kRiserSide + 0.014f, -0.015f, -0.1f}, 0.006f, 10).InRow(2, {0, 0, 0.1f});
  StaticModel sight;
  sight.Add(Collar(kRingRadius, kRingRadius + 0.003f, -0.008f, 0.012f, 32).Moved(centre) + bracket, kGearBlack);
  sight.Add(Collar(kRingRadius, kRingRadius + 0.0012f, -0.009f, -0.008f, 32).Moved(centre), {.color = rimColor});
  sight.Add(knobs, kGearSilver);
  for (size_t i = 0; i < drops.size(); ++i) AddPin(sight, static_cast<int>(i), drops[i]);
  return sight;
}

// A second ring, on a bar towards the eye; the two look concentric when the bow is held true.
StaticModel RearSight() {
  // Seen from 0.68 behind the sight, this ring is 0.43 away. Scaling the front ring's offset of
  // -0.014 by 0.43 / 0.68 gives about -0.009, which is kY, so moving either ring means working
  // this out again.
  constexpr float kBack = -0.25f;
  constexpr float kRadius = 0.026f;
  constexpr float kY = -0.009f;
  StaticModel sight;
  sight.Add(Collar(kRadius, kRadius + 0.002f, kBack, kBack + 0.006f, 32).Moved({0, kY, 0}) +
                BoxBetween({kRadius, kY - 0.003f, kBack}, {kRiserSide + 0.006f, kY + 0.003f, kBack + 0.006f}) +
                BoxBetween({kRiserSide, kY - 0.005f, kBack}, {kRiserSide + 0.006f, kY + 0.005f, -0.1f}),
            kGearBlack);
  sight.Add(Sphere(0.0011f, 8).Moved({kRadius, kY, kBack - 0.001f}).Symmetric(), Glowing(0x58FF40));
  return sight;
}

// The rest

Mesh RestBody() {
  return BoxBetween({kRiserSide - 0.004f, -0.022f, -0.03f}, {kRiserSide + 0.004f, 0.004f, 0.05f}) +
         Rod({-0.008f, -0.018f, -0.02f}, {kRiserSide + 0.012f, -0.018f, -0.02f}, 0.0045f, 10);
}

StaticModel ProngRest() {
  // The prongs end 0.0046 from the arrow's axis, the sum of the shaft's radius of 0.0036 and their
  // own of 0.001, so the arrow just rests on them.
  const Mesh prong =
      Tube(Spline({{0.004f, -0.018f, -0.02f}, {0.004f, -0.012f, 0}, {0.0035f, -0.003f, 0.018f}}), 0.0014f, 0.001f);
  StaticModel rest;
  rest.Add(RestBody(), kGearBlack);
  rest.Add(prong.Symmetric(), kGearSilver);
  return rest;
}

StaticModel DropAwayRest() {
  const Outline fork = {{-0.004f, -0.02f}, {0.004f, -0.02f},  {0.013f, 0.006f}, {0.009f, 0.006f},
                        {0, -0.005f},      {-0.009f, 0.006f}, {-0.013f, 0.006f}};
  StaticModel rest;
  rest.Add(RestBody() + Rod({0.03f, -0.018f, -0.02f}, {0.048f, -0.018f, -0.02f}, 0.012f, 14), kGearBlack);
  rest.Add(Extrude(fork, 0.003f).Moved({0, 0, -0.018f}), Finished("GearAlloy", 0xF06428));
  return rest;
}

StaticModel Stabilizer(float length, float radius) {
  const auto disc = [](float z, float r, float thickness) { return Rod({0, 0, z}, {0, 0, z + thickness}, r, 14); };
  StaticModel rod;
  rod.Add(disc(0, radius, length), kGearCarbon);
  rod.Add(
      disc(-0.005f, radius + 0.003f, 0.025f) + disc(length - 0.04f, radius + 0.006f, 0.007f).InRow(3, {0, 0, 0.012f}),
      kGearBlack);
  // The weights start at the rod's end, so the whole reaches 0.026 past `length`.
  rod.Add(disc(length, radius + 0.005f, 0.008f).InRow(3, {0, 0, 0.009f}), kGearSilver);
  return rod;
}

// Four spare arrows, points up under a hood.
StaticModel Quiver() {
  const auto racked = [](const Mesh& mesh) {
    // The turn points the arrows up. The shafts end at Y 0.215, inside the hood that spans 0.17 to
    // 0.26, so the quiver can do without arrow heads.
    return mesh.TurnedX(-kHalfPi).Moved({0, -0.24f, -0.042f}).InRow(4, {0, 0, 0.028f});
  };
  const Mesh hood =
      Loft({{{0, 0.17f, 0}, 0.018f, 0.062f}, {{0, 0.23f, 0}, 0.019f, 0.063f}, {{0, 0.26f, 0}, 0.011f, 0.05f}},
           {.outline = RoundOutline(14, 3)});
  const Mesh frame = Rod({-0.012f, -0.14f, 0}, {-0.012f, 0.18f, 0}, 0.004f) +
                     Box({0.024f, 0.012f, 0.115f}).Moved({-0.003f, -0.14f, 0}) +
                     BoxBetween({-0.045f, 0.03f, -0.012f}, {-0.01f, 0.07f, 0.012f});
  StaticModel quiver;
  quiver.Add(hood + frame, kGearBlack);
  quiver.Add(racked(Shaft()), kGearCarbon);
  quiver.Add(racked(Vanes()), {.color = 0xF08828});
  return quiver;
}

}  // namespace

BAKE_RECIPE(Arrows) {
  Arrow(0xB08C48, 0xF04828).Write(out, "Models/Accessories/ArrowAlloy");
  Arrow(0x303236, 0xB0F030).Write(out, "Models/Weapons/Bows/ArrowCarbon");
}

BAKE_RECIPE(BowAccessories) {
  const std::string folder = "Models/Accessories/";
  Sight({k20m, k30m, k40m}, 0xD8D8D0).Write(out, folder + "SightThreePin");
  Sight({k20m, k30m, k40m, k50m, k60m}, 0xE8B54A).Write(out, folder + "SightFivePin");
  // Pins are numbered in list order, so Pin2 is the 30 m pin on the other two sights but the 25 m
  // pin on this one.
  Sight({k20m, k25m, k30m, k35m, k40m, k50m, k60m}, 0x78D850).Write(out, folder + "SightSevenPin");
  RearSight().Write(out, folder + "RearSight");
  ProngRest().Write(out, folder + "RestProng");
  DropAwayRest().Write(out, folder + "RestDropAway");
  Stabilizer(0.16f, 0.01f).Write(out, folder + "StabilizerShort");
  Stabilizer(0.55f, 0.007f).Write(out, folder + "StabilizerLong");
  Quiver().Write(out, folder + "Quiver");
}

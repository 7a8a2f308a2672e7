// Bows. The origin is the grip, and the arrow and the sight lie on the middle plane; the riser bends round them to the
// right. The aimOffset of the weapon rows puts the eye level with the sight, 0.68 behind it.

#include "tools/bake/recipes/weapons/workshop.h"

using namespace bake;
using namespace bake::weapons;

namespace {

constexpr float kArrowHeight = 0.045f;
constexpr float kSightHeight = 0.145f;
constexpr float kWindowX = 0.044f;
constexpr float kBraceZ = -0.19f;
constexpr float kNockToArrowOrigin = 0.3f;
constexpr VECTOR3 kDrawnNock = {0.045f, kArrowHeight, -0.49f};  // beside the cheek, clear of the sight
// Nearer to the eye than this, the bow is at full draw.
constexpr float kDrawnWithin = 0.6f;
constexpr float kStringRadius = 0.0009f;

const Material kString{.color = 0x3A3830};
const LoftStyle kRiserStyle{.steps = 4, .outline = RoundOutline(12, 3.2f)};
const LoftStyle kLimbStyle{.steps = 4, .outline = RoundOutline(8, 5)};

// Mirrors across Y 0, so the upper half must be drafted at its true height above the grip.
Mesh WithLowerTwin(const Mesh& upper) { return upper + upper.Stretched({1, -1, 1}); }

// `depth` is from front to back.
Mesh Riser(float depth) {
  // Sections run from bottom to top. Between Y 0.06 and 0.22 they swing out to about kWindowX,
  // leaving X 0 free for the arrow and the sight, and then return to the middle plane for the
  // limbs. The section at -0.03 ignores `depth`, as the grip wraps round it.
  return Loft({{{0, -0.30f, -0.012f}, 0.019f, 0.012f},
               {{0, -0.20f, 0.022f}, 0.014f, depth},
               {{0, -0.10f, 0.03f}, 0.014f, depth},
               {{0, -0.03f, 0.008f}, 0.013f, 0.017f},
               {{0.012f, 0.018f, 0.012f}, 0.022f, depth},
               {{kWindowX - 0.003f, 0.06f, 0.024f}, 0.01f, depth},
               {{kWindowX, 0.14f, 0.03f}, 0.009f, depth},
               {{kWindowX - 0.006f, 0.22f, 0.02f}, 0.011f, depth},
               {{0.008f, 0.275f, -0.002f}, 0.018f, 0.015f},
               {{0, 0.31f, -0.014f}, 0.019f, 0.011f}},
              kRiserStyle);
}

Mesh Grip() {
  return Loft({{{0, -0.095f, 0.012f}, 0.015f, 0.026f},
               {{0, -0.05f, 0.004f}, 0.0175f, 0.026f},
               {{0, -0.012f, 0.006f}, 0.016f, 0.02f}},
              kRiserStyle);
}

// The string, braced and drawn, and the places for the accessories.
void Fit(StaticModel& bow, float tipY) {
  // The braced string stands upright at kBraceZ, so tipY must be the height at which the caller's
  // limbs or cams reach that plane.
  const VECTOR3 top{0, tipY, kBraceZ};
  const VECTOR3 bottom{0, -tipY, kBraceZ};
  // A far limit of 0 means no limit. Both strings change over at kDrawnWithin, so the bow shows
  // one of them at a time.
  bow.Add(Rod(top, bottom, kStringRadius, 5), kString).SeenBetween(kDrawnWithin, 0);
  bow.Add(Rod(top, kDrawnNock, kStringRadius / 2, 5) + Rod(bottom, kDrawnNock, kStringRadius / 2, 5), kString)
      .SeenBetween(0, kDrawnWithin);
  // This is Z 0.11. The arrow's nock, 0.3 behind its origin, then meets the braced string at
  // -0.19.
  bow.Marker("AttachPointArrow", {0, kArrowHeight, kBraceZ + kNockToArrowOrigin});
  bow.Marker("AttachPointSight", {0, kSightHeight, 0.13f});
  bow.Marker("AttachPointRest", {0, kArrowHeight, -0.02f});
  bow.Marker("AttachPointQuiver", {0.095f, 0.06f, 0.02f});
  bow.Marker("AttachPointStabilizer", {0, -0.125f, 0.05f});
}

Mesh LimbBolts() { return WithLowerTwin(Rod({0, 0.285f, -0.01f}, {0, 0.292f, 0.014f}, 0.009f, 10)); }

StaticModel Recurve() {
  const Mesh limb = Loft({{{0, 0.28f, 0.008f}, 0.017f, 0.005f},
                          {{0, 0.38f, -0.04f}, 0.021f, 0.004f},
                          {{0, 0.52f, -0.135f}, 0.016f, 0.0035f},
                          {{0, 0.62f, -0.185f}, 0.011f, 0.003f},
                          {{0, 0.68f, -0.178f}, 0.007f, 0.003f},
                          {{0, 0.715f, -0.14f}, 0.004f, 0.004f}},
                         kLimbStyle);
  StaticModel bow;
  bow.Add(Riser(0.027f), kGunWalnut);
  bow.Add(WithLowerTwin(limb), kGunMaple);
  bow.Add(Grip(), kGunRubber);
  bow.Add(LimbBolts(), kBrass);
  // Near Y 0.64 the limb lies farthest back, at about -0.185, before it curls forward. The string
  // ends there and not at the limb's tip at 0.715.
  Fit(bow, 0.64f);
  return bow;
}

// A spoked wheel about the X axis.
Mesh Cam(float radius) {
  const Mesh spokes = Beam({}, {radius, 0, 0}, 0.007f, 0.004f).Around(5);
  // Drafted about the Y axis with the axle centred on it; the quarter turn lays both along X.
  return (Torus(radius, 0.0045f, 20, 6) + spokes + Cylinder(0.005f, 0.05f).Moved({0, -0.025f, 0})).TurnedZ(kHalfPi);
}

StaticModel Compound(const Material& riser, const Material& limbs, float axleY, float camRadius) {
  // Set forward by the cam's radius so that the back of the rim touches the string's plane: -0.19
  // + 0.042 = -0.148 for the smaller cam.
  const VECTOR3 axle{0, axleY, kBraceZ + camRadius};
  const Mesh limb = Loft({{{0.014f, 0.275f, 0.03f}, 0.008f, 0.006f},
                          {{0.014f, Mix(0.275f, axleY, 0.45f), -0.035f}, 0.008f, 0.005f},
                          {axle + VECTOR3{0.014f, 0.003f, -0.008f}, 0.007f, 0.005f}},
                         kLimbStyle);
  const Mesh pocket = Beam({0, 0.268f, 0.036f}, {0, 0.318f, -0.022f}, 0.05f, 0.022f);
  // The cables bend here, drawn from the axles out to X 0.044, which holds them clear of the arrow
  // at X 0.
  const VECTOR3 slide{kWindowX, 0.085f, -0.16f};
  const Mesh cables = Merged(2, [&](int i) {
    const VECTOR3 apart{0, 0, 0.014f * static_cast<float>(i)};
    return Rod(axle + apart, slide + apart, kStringRadius, 5) +
           Rod(slide + apart, VECTOR3{0, -axleY, axle.z} + apart, kStringRadius, 5);
  });
  const Mesh brace =
      Tube(Spline({{0, -0.26f, 0.01f}, {0, -0.19f, 0.075f}, {0, -0.09f, 0.04f}}), 0.007f, 0.007f) +
      Tube(Spline({{0.015f, 0.265f, 0.01f}, {kWindowX, 0.19f, 0.075f}, {kWindowX, 0.08f, 0.04f}}), 0.007f, 0.007f);
  StaticModel bow;
  bow.Add(Riser(0.018f) + brace, riser);
  // The limb is drafted at X 0.014 and mirrored, which leaves a split for the cam to sit in.
  bow.Add(WithLowerTwin(limb.Symmetric()), limbs);
  // The rod runs back past the slide to Z -0.19 and so carries both cables, at -0.16 and -0.146.
  bow.Add(Grip() + WithLowerTwin(pocket) + Rod({kWindowX, slide.y, 0.02f}, slide - kAxisZ * 0.03f, 0.004f), kGunRubber);
  bow.Add(WithLowerTwin(Cam(camRadius).Moved(axle)) + LimbBolts(), kGunSilver);
  bow.Add(cables, kString);
  Fit(bow, axleY);
  return bow;
}

}  // namespace

BAKE_RECIPE(Bows) {
  Recurve().Write(out, "Models/Weapons/Sapling");
  Compound(kGunCamo, kGunCamo, 0.41f, 0.042f).Write(out, "Models/Weapons/Thornwood");
  Compound(Finished("GunSilver", 0xE03C28), kGunBlued, 0.46f, 0.052f).Write(out, "Models/Weapons/Peregrine");
}

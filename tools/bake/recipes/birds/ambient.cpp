// The crow of the flocks, in its seven poses, and the insects of the swarms.

#include "engine/host/text.h"
#include "tools/bake/recipes/birds/bird_shape.h"
#include "tools/bake/recipes/birds/plumage.h"

using namespace bake;

namespace {

// In metres the body is 2 * 0.19 = 0.38 long and an outstretched wing (1.1 + 1.4) * 0.19 = 0.48.
// Six sides is the coarse setting: it leaves out the eyes and the extra loft steps, which need
// more than six.
constexpr BirdShape kCrow = {.size = 0.19f,
                             .girth = 0.42f,
                             .neckLength = 0.42f,
                             .neckRadius = 0.22f,
                             .headRadius = 0.24f,
                             .billWidth = 0.07f,
                             .billTaper = 0.1f,
                             .tailLength = 0.9f,
                             .tailTaper = 1.4f,
                             .tailLift = 0,
                             .legLength = 0.75f,
                             .webbed = false,
                             .armLength = 1.1f,
                             .handLength = 1.4f,
                             .chord = 1,
                             .wingTip = 0.45f,
                             .sides = 6};
// The flock tilts a perched bird's nose up by this much.
constexpr float kPerchTilt = 0.8f;

// Both pitches are measured against the body. The head is first turned by the difference, because
// the neck's turn then carries it along: in flight, 0.1 - 1.1 + 1.1 leaves it at 0.1.
Mesh Trunk(float neckPitch, float headPitch) {
  const Mesh head = kCrow.Head().TurnedX(headPitch - neckPitch).Moved(kCrow.HeadOnNeck());
  return kCrow.Body() + kCrow.Tail().Moved(kCrow.TailJoint()) +
         (kCrow.Neck() + head).TurnedX(neckPitch).Moved(kCrow.NeckJoint());
}

Mesh Flying(WingPose pose) {
  // Sweeping the hand back would open a gap at the wrist, so the hand is also drawn inwards, by
  // 0.035 for a sweep of 0.1. It is bent before it joins the arm, and the lift then turns both.
  const Mesh hand =
      kCrow.Hand().TurnedY(pose.sweep).TurnedZ(pose.bend).Moved({kCrow.armLength - 0.35f * pose.sweep, 0, 0});
  return Trunk(kFlightNeckPitch, 0.1f) + (kCrow.Arm() + hand).TurnedZ(pose.lift).Moved(kCrow.Shoulder()).Symmetric();
}

Mesh Perched() {
  // Turning the legs by the tilt cancels it, so they stand upright under the tilted body. The head
  // is levelled in the same way.
  const Mesh leg = kCrow.Leg().TurnedX(kPerchTilt).Moved(kCrow.Hip());
  return Trunk(kFlightNeckPitch, kPerchTilt) + (leg + kCrow.FoldedWing()).Symmetric();
}

void WriteCrow(Output& out, const std::string& pose, const Mesh& mesh) {
  StaticModel model;
  // The parts are built in halves of the body's length; here they become metres. The poses share
  // one texture, written by the recipe below.
  model.Add(mesh.Scaled(kCrow.size), {"CrowPlumage"});
  model.Write(out, "Models/Birds/Crow" + pose);
}

// Black above, with a sheen, and dusky below.
Plumage CrowPlumage() {
  constexpr Color kSheen = Rgb(0x2C3040), kDusk = Rgb(0x2A2828);
  const Ramp above(kSheen, kDusk), below(kDusk, kDusk);
  return {.belly = below,
          .flank = below,
          .back = above,
          .neck = above,
          .head = kSheen,
          .coverts = kSheen,
          .flightFeathers = kDusk,
          .wingLining = Rgb(0x3C3A3A),
          .tail = above,
          .bill = kDusk,
          .legs = kDusk};
}

// The left half of the texture is the striped body, and the right half the wing.
void WriteInsect(Output& out, const std::string& name, VECTOR3 bodyRadii, const Outline& wing, Color stripe,
                 Ramp wingColors) {
  const std::string path = "Models/Insects/" + name;
  const Canvas skin = Picture(32, 32, [&](Point uv) {
    if (uv.x < 0.5f) return Mix(Rgb(0x1A1612), stripe, SmoothStep(0.4f, 0.6f, Fraction(uv.y * 4)));
    // Stretches the right half, 0.5 to 1, over the ramp's 0 to 1. Cell edges are darkened to 0.6
    // as veins.
    return wingColors(2 * uv.x - 1) * (0.6f + 0.4f * SmoothStep(0, 0.2f, CellNoise(uv, 6).edge));
  });
  out.Write(path + "Skin.dds", Dds(skin));
  // The radii have the body's length in Y, and the quarter turn lays it along Z.
  const Mesh body = Ellipsoid(bodyRadii, 5).TurnedX(kHalfPi).UvIn(AtlasCell(0, 0, 2, 1));
  // A single sheet without a back, hence the two-sided material. It is laid flat, then raised by
  // 0.55 radians.
  const Mesh wings = Plate(wing).UvIn(AtlasCell(1, 0, 2, 1)).TurnedX(kHalfPi).TurnedZ(0.55f).Symmetric();
  StaticModel model;
  model.Add(body + wings, {.texture = name + "Skin", .twoSided = true});
  model.Write(out, path);
}

}  // namespace

BAKE_RECIPE(BirdCrow) {
  out.Write("Models/Birds/CrowPlumage.dds", Dds(PaintPlumage(CrowPlumage(), 128), {.texels = Texels::kDxt1}));
  WriteCrow(out, "", Flying(kGlidingWing));
  // The lift goes from -0.56 to 0.88 in steps of 0.36, and the bend from -0.49 to -0.01. The
  // middle frame, Flap02, is close to the gliding pose.
  for (int i = 0; i < 5; ++i)
    WriteCrow(out, Format("Flap%02i", i), Flying({0.16f + 0.36f * (i - 2), -0.25f + 0.12f * (i - 2), 0.1f}));
  WriteCrow(out, "Dive", Flying({0.35f, -0.5f, 0.9f}));
  WriteCrow(out, "Perched", Perched());
}

BAKE_RECIPE(Insects) {
  WriteInsect(out, "Hoverfly", {0.006f, 0.016f, 0.006f},
              {{0, 0.006f}, {0.022f, 0.002f}, {0.024f, -0.008f}, {0, -0.002f}}, Rgb(0xD8A428),
              Ramp(Rgb(0x9A9488), Rgb(0xE0E4E8)));
  // The ramp's stops need not be even: here the dark edge takes the part from 0.85 on.
  WriteInsect(
      out, "Fritillary", {0.003f, 0.016f, 0.003f},
      {{0, 0.008f}, {0.02f, 0.028f}, {0.04f, 0.026f}, {0.03f, 0}, {0.03f, -0.018f}, {0.014f, -0.026f}, {0, -0.008f}},
      Rgb(0x4A3420), {{0, Rgb(0x8A4A18)}, {0.3f, Rgb(0xF08A20)}, {0.7f, Rgb(0xF0A030)}, {0.85f, Rgb(0x20180F)}});
}

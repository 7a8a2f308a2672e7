// A bass of half a metre, which stands for every species of fish.

#include "tools/bake/kit/model.h"
#include "tools/bake/kit/paint.h"

using namespace bake;

namespace {

// Seen from the side, with the tail on the left.
Canvas FishSkin() {
  const Ramp backToBelly(Rgb(0x2F4526), Rgb(0xE4E6CF));
  return TilingPicture(128, 64, [&](Point uv) {
    // An offset of at most 0.07 either way along the ramp from back to belly, not a colour of its
    // own.
    const float scales = 0.14f * (SmoothStep(0, 0.5f, CellNoise(uv, 22).edge) - 0.5f);
    const float stripe =
        SmoothStep(0.09f, 0.02f, std::abs(uv.y - 0.52f)) * SmoothStep(0.35f, 0.6f, FractalNoise(uv, 10, 2));
    // The gill is a curved line: x is 0.75 at y = 0.55 and grows above and below it, so its ends
    // lean towards the head.
    const float gill = SmoothStep(0.012f, 0, std::abs(uv.x - 0.75f - 0.6f * (uv.y - 0.55f) * (uv.y - 0.55f)));
    // The picture is twice as wide as it is high, so x is doubled to keep the eye round.
    const float eye = std::hypot(2 * (uv.x - 0.91f), uv.y - 0.5f);
    if (eye < 0.05f) return eye < 0.032f ? Rgb(0x0A0A08) : Rgb(0xD8B84A);
    // Subtracting moves the shade towards the dark back. At y = 0.52 the ramp stands near 0.43,
    // and a full stripe takes it down to about 0.03.
    return backToBelly(SmoothStep(0.25f, 0.85f, uv.y) + scales - 0.4f * stripe - 0.25f * gill);
  });
}

// Outline points are {z, y}: along the body, then up.
Mesh Fin(const Outline& outline) { return ExtrudeSideView(outline, 0.003f); }

}  // namespace

BAKE_RECIPE(Fish) {
  out.Write("Models/Fish/FishSkin.dds", Dds(FishSkin()));
  const Mesh trunk = Loft({{{0, 0, -0.19f}, 0.006f, 0.022f},
                           {{0, 0, -0.11f}, 0.018f, 0.04f},
                           {{0, 0, 0}, 0.033f, 0.068f},
                           {{0, 0, 0.1f}, 0.034f, 0.064f},
                           {{0, -0.005f, 0.19f}, 0.024f, 0.038f},
                           {{0, -0.008f, 0.24f}, 0.008f, 0.01f}});
  const Mesh tail = Fin({{-0.18f, 0.02f}, {-0.27f, 0.07f}, {-0.25f, 0}, {-0.27f, -0.07f}, {-0.18f, -0.02f}});
  const Mesh dorsal = Fin({{0.08f, 0.06f}, {0.04f, 0.098f}, {-0.02f, 0.078f}, {-0.07f, 0.092f}, {-0.12f, 0.03f}});
  const Mesh anal = Fin({{-0.04f, -0.05f}, {-0.1f, -0.085f}, {-0.12f, -0.03f}});
  // The fin is turned while its root is still at the origin, so it swings out from the root. Only
  // then is it moved to the flank and mirrored; another order would shift the root.
  const Mesh pectoral =
      Fin({{0, 0}, {-0.06f, 0}, {-0.05f, -0.03f}}).TurnedY(-0.5f).Moved({0.03f, -0.02f, 0.11f}).Symmetric();

  SkinnedModel fish;
  fish.Bone("Bip01", "", {0, 0, 0.05f}, VECTOR3{0, 0, 0.24f});
  fish.Bone("Waist", "Bip01", {0, 0, 0.03f});
  fish.Bone("Stem", "Waist", {0, 0, -0.08f});
  fish.Bone("Tail", "Stem", {0, 0, -0.17f}, VECTOR3{0, 0, -0.27f});
  fish.Skin((trunk + tail + dorsal + anal + pectoral).UvProjected(kAxisZ, kUp), {"FishSkin", 0xFFFFFF, 0x606060});

  // A wave runs down the body, on top of a bend to one side.
  const auto clip = [&](int id, float seconds, float wave, float bend) {
    // Wave and bend are captured by value, as they are parameters that end with the call to clip.
    fish.Clip(id, seconds, [=](Pose& pose, float phase) {
      pose.Yaw("Bip01", bend / 2 - wave / 4 * Swing(phase));
      float lag = 0;
      // The lag grows before each use: 0.14 at the waist, 0.28 at the stem and 0.42 at the tail.
      // It starts from 0 on every call, so a pose depends on its phase alone.
      for (const char* bone : {"Waist", "Stem", "Tail"}) pose.Yaw(bone, wave * Swing(phase, lag += 0.14f) - bend);
    });
  };
  clip(0, 2.2f, 0.07f, 0);      // idle
  clip(1, 0.8f, 0.25f, 0);      // swim
  clip(2, 0.8f, 0.1f, -0.35f);  // turn left
  clip(3, 0.8f, 0.1f, 0.35f);   // turn right
  clip(4, 0.35f, 0.35f, 0);     // attack
  clip(5, 0.3f, 0.55f, 0);      // thrash
  clip(6, 3, 0.03f, 0);         // hold
  fish.Zone("Bip01", {0, 0, 0}, 0.3f);
  fish.Zone("Bip01", {0, 0, 0.06f}, 0.1f);
  fish.Write(out, "Models/Fish/Fish");
}

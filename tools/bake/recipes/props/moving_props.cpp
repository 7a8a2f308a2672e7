// Props that turn, flutter or fall.

#include "tools/bake/kit/paint.h"
#include "tools/bake/recipes/props/carpentry.h"

using namespace bake;
using namespace bake::props;

// The node "Sails" turns about Z.
BAKE_RECIPE(Windmill) {
  // The cap is about 1.56 m in radius at this height, so sails 1.9 m out turn clear of it.
  constexpr VECTOR3 kHub = {0, 7.2f, -1.9f};
  const Mesh spar = Timber({0, 0, 0}, {0, 4.8f, 0}, 0.14f, 0.12f);
  // The eight bars climb from 1.2 to 4.7 m, the same span as the cloth.
  const Mesh lattice = Box({1.1f, 0.05f, 0.05f}).Moved({0.5f, 1.2f, 0}).InRow(8, {0, 0.5f, 0});
  const Mesh cloth = BoxBetween({0.08f, 1.2f, 0.03f}, {1.02f, 4.7f, 0.04f});
  const auto fourOf = [&](const Mesh& arm) {
    // The extra half radian keeps the sails from standing as an upright cross when at rest.
    return Merged(4, [&](int i) { return arm.TurnedZ(i * kHalfPi + 0.5f); });
  };

  StaticModel mill;
  mill.Add(Lathe({{2.3f, -0.5f}, {1.4f, 6.8f}}, 8).Faceted().UvTiled(8, 4), kBoards);
  mill.Add(Lathe({{0, 6.7f}, {1.75f, 6.7f}, {1.3f, 7.9f}, {0, 8.8f}}, 8).Faceted().UvTiled(6, 2), kShingles);
  mill.Add(BoxBetween({-0.45f, 0, -2.22f}, {0.45f, 1.9f, -1.5f}) + Rod(kHub, {0, kHub.y, 0}, 0.16f),
           {.color = 0x33261A});
  // The arms are modelled about the origin and the node is then set at the hub, so that they turn
  // about the hub and not about the foot of the mill. The cloth joins the same node to turn with
  // them.
  mill.Add("Sails", fourOf(spar + lattice), kLog).At(kHub).Add(fourOf(cloth), {.color = 0xE8DFC6});
  mill.Write(out, "Models/Props/Windmill");
}

// A range flag: 0 stirs, 1 streams in a gust, 2 hangs.
BAKE_RECIPE(RangeFlag) {
  constexpr float kTop = 4;
  const SkinnedModel::BoneNames bones = {"Cloth0", "Cloth1", "Cloth2"};
  SkinnedModel flag;
  flag.Bone("Bone01", "", {0, 0, 0}, VECTOR3{0, kTop, 0});
  // The bones form a chain from the pole outward, at x of 0.05, 0.55 and 1.05, so a turn of one
  // carries those after it.
  for (int i = 0; i < 3; ++i) flag.Bone(bones[i], i ? bones[i - 1] : "Bone01", {0.05f + 0.5f * i, kTop - 0.35f, 0});
  const Mesh pennant = Sheet(9, 2, [&](float u, float v) {
    // The pennant tapers from 0.6 m high at the pole to 0.06 m at its tip.
    return VECTOR3{0.03f + 1.5f * u, kTop - 0.35f + (0.5f - v) * 0.6f * (1 - 0.9f * u), 0};
  });
  flag.Skin(pennant.WithBack(), {.color = 0xD8402A}, bones);
  flag.Skin(Cylinder(0.03f, kTop + 0.4f, 6).Moved({0, -0.4f, 0}), {.color = 0xDDD8C8}, {"Bone01"});

  const auto wave = [&](int clip, float seconds, float flutter, float droop) {
    flag.Clip(clip, seconds, [=](Pose& pose, float phase) {
      // The offset of 0.3 between bones sends the wave along the cloth. Droop adds up down the
      // chain: 0.45 for the hanging clip bends the last bone 1.35 radians, about 77 degrees.
      for (int i = 0; i < 3; ++i) pose.Yaw(bones[i], flutter * Swing(phase, 0.3f * i)).Roll(bones[i], -droop);
    });
  };
  wave(0, 1.8f, 0.25f, 0.14f);
  wave(1, 0.5f, 0.4f, 0);
  wave(2, 3, 0.08f, 0.45f);
  flag.Write(out, "Models/Props/RangeFlag/RangeFlag");
}

// The node "Wings" turns about Z.
BAKE_RECIPE(Moth) {
  const Mesh wing =
      Plate({{0, 0.02f}, {0.05f, 0.055f}, {0.075f, 0.03f}, {0.045f, -0.005f}, {0.05f, -0.04f}, {0, -0.025f}});
  StaticModel moth;
  moth.Add(Ellipsoid({0.006f, 0.006f, 0.03f}, 6), {.color = 0x2A2018});
  // The wing is laid flat and tilted before it is mirrored, so both sides rise alike.
  moth.Add("Wings", wing.TurnedX(kHalfPi).TurnedZ(0.5f).Symmetric().WithBack(),
           {.color = 0xFFC83C, .emissive = 0x403008});
  moth.Write(out, "Models/Props/Moth");
}

BAKE_RECIPE(Snowflake) {
  StaticModel flake;
  flake.Add(Sphere(0.02f, 6), {.color = 0xFFFFFF, .emissive = 0x9098A0});
  flake.Write(out, "Models/Effects/Snowflake");
}

BAKE_RECIPE(FallingLeaves) {
  const Ramp tints(Rgb(0xB4461E), Rgb(0xF0B43C));
  // Both leaves share this strip of tints, and the texture coordinates of a leaf are a single
  // point on it.
  out.Write("Models/Effects/FallingLeaf.dds", Dds(TilingPicture(16, 16, [&](Point uv) { return tints(uv.x); })));
  const Mesh leaf =
      Plate({{0, -0.06f}, {0.04f, -0.02f}, {0.035f, 0.025f}, {0, 0.07f}, {-0.035f, 0.025f}, {-0.04f, -0.02f}});
  for (const auto& [name, tint] : {std::pair{"Red", 0.15f}, {"Gold", 0.85f}}) {
    StaticModel model;
    // The back is added before the normals are set, so both sides point up and take the same
    // light.
    model.Add(leaf.WithBack().WithNormals([](VECTOR3) { return kUp; }).UvAt({tint, 0.5f}), {"FallingLeaf"});
    model.Write(out, std::string("Models/Effects/FallingLeaf") + name);
  }
}

// Rifles and shotguns. They are drafted with the bore on the Z axis and the breech at 0, and then moved so that their
// origin is the shooter's eye: a zoomed pose of zero looks through the sights.

#include "tools/bake/recipes/weapons/workshop.h"

using namespace bake;
using namespace bake::weapons;

namespace {

constexpr float kScopeHeight = 0.048f;
// Assemble subtracts this point, so a rifle's breech ends up at Y -0.048 and Z 0.27. Its height is
// the scope's, which puts the eye on the scope's axis.
constexpr VECTOR3 kRifleEye = {0, kScopeHeight, -0.27f};
constexpr VECTOR3 kShotgunEye = {0, 0.036f, -0.33f};
// With its origin this near the eye, a rifle gives way to the picture in its scope.
constexpr float kAtTheEye = 0.035f;

const LoftStyle kStockStyle{.steps = 4, .outline = RoundOutline(16, 2.6f)};
const LoftStyle kActionStyle{.steps = 2, .outline = RoundOutline(16, 3.6f)};

// The parts of a gun, by what they are made of.
struct Gun {
  // The builders add to these piece by piece. A part left empty, such as a shotgun's glass, gets
  // no node in Assemble.
  Mesh stock, barrel, action, rubber, bright, glass, brass;
  VECTOR3 muzzle, ejectionPort;
};

struct Finish {
  Material stock, barrel, action;
};

// From the butt plate to the wrist.
std::vector<LoftSection> ButtSections() {
  // Callers append their own sections, which must carry on forwards from Z -0.24.
  return {{{0, -0.080f, -0.50f}, 0.020f, 0.064f},
          {{0, -0.078f, -0.47f}, 0.021f, 0.062f},
          {{0, -0.064f, -0.36f}, 0.021f, 0.047f},
          {{0, -0.056f, -0.29f}, 0.018f, 0.036f},
          {{0, -0.053f, -0.24f}, 0.016f, 0.024f}};
}

// The pad, the pistol grip and the trigger in its guard.
void AddGrip(Gun& gun, float bellyY) {
  // Everything here is added to what the gun already has, so call this after `stock` and `rubber`
  // are assigned, or the assignment wipes out the grip and the pad.
  gun.rubber += Loft({{{0, -0.081f, -0.522f}, 0.019f, 0.063f}, {{0, -0.080f, -0.499f}, 0.021f, 0.065f}}, kStockStyle);
  gun.stock += Loft({{{0, -0.040f, -0.185f}, 0.014f, 0.018f},
                     {{0, -0.068f, -0.232f}, 0.017f, 0.022f},
                     {{0, -0.115f, -0.262f}, 0.018f, 0.024f}},
                    kStockStyle);
  // Measured down from the belly: with bellyY at -0.055, a `down` of 0.03 is Y -0.085. Negative
  // values bury the ends inside the gun.
  const auto at = [&](float down, float z) { return VECTOR3{0, bellyY - down, z}; };
  const auto guard =
      Spline({at(-0.004f, -0.115f), at(0.02f, -0.122f), at(0.03f, -0.155f), at(0.022f, -0.188f), at(0, -0.198f)});
  // The guard lies in the plane X 0, so the stretch widens the round tube into a strap, 0.0052 to
  // each side, without moving it.
  gun.action += Tube(guard, 0.002f, 0.002f).Stretched({2.6f, 1, 1});
  gun.bright += Tube(Spline({at(-0.004f, -0.162f), at(0.012f, -0.166f), at(0.023f, -0.156f)}), 0.003f, 0.0018f);
}

// The profile gives radius and Z. After the muzzle it turns back inside for 0.02, which makes a
// shallow bore with a floor. More than half of the taper is over by Z 0.16, so `length` must be
// greater than that.
Mesh Barrel(float length, float breechRadius, float muzzleRadius, float bore) {
  return Turned({{0, 0},
                 {breechRadius, 0},
                 {breechRadius, 0.06f},
                 {Mix(breechRadius, muzzleRadius, 0.55f), 0.16f},
                 {muzzleRadius, length},
                 {bore, length},
                 {bore, length - 0.02f},
                 {0, length - 0.02f}});
}

void AddScope(Gun& gun, float objective, float front) {
  const VECTOR3 axis{0, kScopeHeight, 0};
  constexpr float kTube = 0.0127f;
  constexpr float kOcular = 0.019f;
  // `front` must stay above 0.124, since the tube ends at front - 0.105 and the forward mount
  // reaches Z 0.019. The shortest scope, at 0.13, leaves 0.006 between them.
  Mesh body = Turned({{kOcular, -0.19f},
                      {kOcular, -0.145f},
                      {kTube, -0.12f},
                      {kTube, front - 0.105f},
                      {objective, front - 0.05f},
                      {objective, front}},
                     24);
  body += Turned({{kTube, -0.062f}, {0.0165f, -0.056f}, {0.0165f, -0.024f}, {kTube, -0.018f}});
  for (const float z : {-0.095f, 0.005f})
    body += Collar(kTube, 0.0158f, z, z + 0.014f) + BoxBetween({-0.009f, -0.035f, z}, {0.009f, -0.013f, z + 0.014f});
  gun.action += body.Moved(axis);

  const Mesh turret = Lathe({{0.0095f, 0.014f}, {0.0095f, 0.028f}, {0.008f, 0.03f}, {0, 0.03f}}, 12).Faceted();
  const Mesh rims = Collar(0.016f, 0.0205f, -0.2f, -0.185f) + Collar(kTube, 0.0205f, -0.15f, -0.135f, 14).Faceted() +
                    Collar(objective - 0.002f, objective + 0.001f, front - 0.008f, front + 0.003f);
  // The second turret is the first one turned to the right. Both stand at Z -0.04, the middle of
  // the saddle on the tube.
  gun.rubber += (rims + (turret + turret.TurnedZ(-kHalfPi)).Moved({0, 0, -0.04f})).Moved(axis);
  gun.brass += Collar(objective, objective + 0.0004f, front - 0.022f, front - 0.019f).Moved(axis);
  // The lenses bulge to Z -0.197 and front + 0.001, short of the rims at -0.2 and front + 0.003,
  // so the rims frame them.
  gun.glass += Ellipsoid({0.0165f, 0.0165f, 0.004f}).Moved(axis + VECTOR3{0, 0, -0.193f}) +
               Ellipsoid({objective - 0.001f, objective - 0.001f, 0.004f}).Moved(axis + VECTOR3{0, 0, front - 0.003f});
}

struct RiflePlan {
  const char* name;
  Finish finish;
  float barrelLength, muzzleRadius, objectiveRadius, scopeFront, magazineDepth;
  float zoom;  // the zoomFact of its weapon row
};

Gun Rifle(const RiflePlan& plan) {
  Gun gun{.muzzle = {0, 0, plan.barrelLength}, .ejectionPort = {0.016f, 0.006f, -0.05f}};
  std::vector<LoftSection> stock = ButtSections();
  const float tip = plan.barrelLength * 0.5f;
  stock.insert(stock.end(), {{{0, -0.038f, -0.18f}, 0.018f, 0.023f},
                             {{0, -0.029f, -0.11f}, 0.023f, 0.027f},
                             {{0, -0.028f, 0.0f}, 0.024f, 0.027f},
                             {{0, -0.023f, tip * 0.55f}, 0.022f, 0.022f},
                             {{0, -0.019f, tip}, 0.017f, 0.017f}});
  gun.stock = Loft(stock, kStockStyle);
  // Begins with the stock's last section repeated, so that the cap joins it without a step.
  gun.rubber = Loft({{{0, -0.019f, tip}, 0.017f, 0.017f},
                     {{0, -0.018f, tip + 0.02f}, 0.015f, 0.015f},
                     {{0, -0.015f, tip + 0.032f}, 0.008f, 0.009f}},
                    kStockStyle);
  AddGrip(gun, -0.055f);
  gun.barrel = Barrel(plan.barrelLength, 0.0145f, plan.muzzleRadius, 0.0035f);
  gun.action +=
      Turned({{0, -0.185f}, {0.008f, -0.183f}, {0.012f, -0.15f}, {0.0165f, -0.145f}, {0.0165f, 0.022f}, {0, 0.022f}});
  // The top is buried in the stock. A depth of 0.03 hangs well below the belly, while 0.003 leaves
  // little more than a floor plate.
  gun.action += BoxBetween({-0.012f, -0.054f - plan.magazineDepth, -0.095f}, {0.012f, -0.04f, -0.02f});

  const VECTOR3 knob{0.052f, -0.026f, -0.15f};
  gun.bright += Tube(Spline({{0.01f, 0.004f, -0.135f}, {0.034f, -0.002f, -0.138f}, knob}), 0.0042f, 0.0034f) +
                Sphere(0.0095f, 12).Moved(knob) + Rod({0.009f, 0.005f, -0.085f}, {0.009f, 0.005f, -0.015f}, 0.0078f);
  AddScope(gun, plan.objectiveRadius, plan.scopeFront);
  return gun;
}

// A dark surround and a cross with thick outer posts, sized to the rifle's field of view.
Mesh ScopePicture(float zoom) {
  constexpr float kDistance = 0.4f;
  // Half the view is taken as 30 degrees over the zoom: a zoom of 5 gives 6 degrees and a radius
  // of about 0.04. The factor 0.96 keeps the dark edge just inside the view. As the radius grows
  // with kDistance, changing that distance does not change how large the picture looks.
  const float radius = 0.96f * kDistance * std::tan(ToRadians(30) / zoom);
  const auto hair = [&](float from, float width) {
    // Reaches 1.02 of the radius, so the hair overlaps the surround and leaves no gap.
    return Card(width * radius, (1.02f - from) * radius).Moved({0, from * radius, 0});
  };
  const Mesh arm = hair(0, 0.005f) + hair(0.32f, 0.022f);
  const Mesh cross = Merged(4, [&](int quarter) { return arm.TurnedZ(kHalfPi * static_cast<float>(quarter)); });
  const Mesh surround = Turned({{radius, 0}, {4.2f * radius, 0}}, 64);
  // Already measured from the eye: it joins the model after Assemble and is not moved by the eye
  // point.
  return (cross + surround).Moved({0, 0, kDistance});
}

enum class Action { kPump, kOverUnder, kSelfLoading };

struct ShotgunPlan {
  const char* name;
  Finish finish;
  Action action;
};

constexpr float kShotgunBarrel = 0.68f;

// A ventilated rib with a bead on its end.
void AddRib(Gun& gun) {
  constexpr float kTop = 0.019f;
  // The last of the 14 posts ends at 13 * 0.0505 + 0.016 = 0.6725, just short of the rib's end at
  // 0.676.
  gun.barrel += BoxBetween({-0.004f, kTop - 0.002f, 0}, {0.004f, kTop, kShotgunBarrel - 0.004f}) +
                BoxBetween({-0.003f, 0.008f, 0}, {0.003f, kTop - 0.001f, 0.016f}).InRow(14, {0, 0, 0.0505f});
  gun.brass += Sphere(0.003f, 8).Moved({0, kTop + 0.003f, kShotgunBarrel - 0.012f});
}

Mesh ForeEnd(float from, float to) {
  return Loft({{{0, -0.025f, from}, 0.019f, 0.023f},
               {{0, -0.026f, Mix(from, to, 0.25f)}, 0.023f, 0.025f},
               {{0, -0.025f, Mix(from, to, 0.8f)}, 0.022f, 0.023f},
               {{0, -0.024f, to}, 0.016f, 0.018f}},
              kStockStyle);
}

Gun Shotgun(const ShotgunPlan& plan) {
  Gun gun{.muzzle = {0, 0, kShotgunBarrel}, .ejectionPort = {0.018f, 0, -0.06f}};
  const bool breaks = plan.action == Action::kOverUnder;
  const float back = breaks ? -0.13f : -0.195f;
  std::vector<LoftSection> stock = ButtSections();
  // Ends 0.012 inside the action, which hides the end of the stock.
  stock.push_back({{0, breaks ? -0.024f : -0.032f, back + 0.012f}, 0.017f, breaks ? 0.028f : 0.024f});
  gun.stock = Loft(stock, kStockStyle);
  // The belly is the underside of the action: its middle at -0.016 less its half height of 0.034.
  AddGrip(gun, -0.05f);
  gun.action += Loft({{{0, -0.028f, back}, 0.0165f, 0.024f},
                      {{0, -0.018f, back + 0.05f}, 0.018f, 0.033f},
                      {{0, -0.016f, -0.04f}, 0.018f, 0.034f},
                      {{0, -0.016f, 0.004f}, 0.018f, 0.033f}},
                     kActionStyle);
  // Kept apart from gun.barrel, which gains the rib, so that the lower barrel of an over-and-under
  // is a plain copy.
  const Mesh barrel = Barrel(kShotgunBarrel, 0.0135f, 0.0108f, 0.009f);
  gun.barrel = barrel;
  AddRib(gun);

  if (breaks) {
    gun.barrel += barrel.Moved({0, -0.022f, 0});
    gun.stock += ForeEnd(0.004f, 0.27f);
    gun.barrel += Tube({{0, 0.018f, -0.06f}, {0.004f, 0.012f, -0.1f}, {0.008f, 0.006f, -0.125f}}, 0.005f, 0.004f);
    gun.brass += Rod({-0.019f, -0.03f, -0.018f}, {0.019f, -0.03f, -0.018f}, 0.006f, 12);
    // Leaves before the magazine tube, the bolt and the fore-ends of the other two actions.
    return gun;
  }
  gun.barrel +=
      Turned({{0.0115f, 0}, {0.0115f, 0.37f}, {0.0135f, 0.372f}, {0.013f, 0.395f}, {0, 0.402f}}).Moved({0, -0.026f, 0});
  gun.bright += BoxBetween({0.012f, -0.009f, -0.105f}, {0.0184f, 0.006f, -0.03f});
  for (const float z : {-0.15f, -0.11f}) gun.bright += Rod({-0.0184f, -0.034f, z}, {0.0184f, -0.034f, z}, 0.0028f);
  if (plan.action == Action::kPump) {
    gun.stock += ForeEnd(0.11f, 0.33f);
    // Nine ribs 0.014 apart, from Z 0.16 to 0.275, raised 0.0003 over the widest part of the
    // fore-end.
    gun.rubber += Loft({{{0, -0.026f, 0.16f}, 0.0233f, 0.025f}, {{0, -0.026f, 0.163f}, 0.0233f, 0.025f}}, kStockStyle)
                      .InRow(9, {0, 0, 0.014f});
  } else {
    gun.stock += ForeEnd(0.004f, 0.36f);
    gun.bright += Rod({0.015f, -0.002f, -0.05f}, {0.038f, -0.002f, -0.05f}, 0.004f);
  }
  return gun;
}

StaticModel Assemble(const Gun& gun, const Finish& finish, VECTOR3 eye, float hiddenWithin) {
  const std::pair<const Mesh&, Material> parts[] = {
      {gun.stock, finish.stock}, {gun.barrel, finish.barrel}, {gun.action, finish.action},
      {gun.rubber, kGunRubber},  {gun.bright, kGunSilver},    {gun.glass, Finished("GunSilver", 0x284868)},
      {gun.brass, kBrass}};
  StaticModel model;
  // A hiddenWithin of 0 keeps the gun in sight at every distance, as for the shotguns; a rifle's
  // parts vanish within kAtTheEye.
  for (const auto& [mesh, material] : parts)
    if (!mesh.triangles.empty()) model.Add(mesh.Moved(-eye), material).SeenBetween(hiddenWithin, 0);
  model.Marker("Muzzle", gun.muzzle - eye);
  model.Marker("EjectionPort", gun.ejectionPort - eye);
  return model;
}

}  // namespace

BAKE_RECIPE(Rifles) {
  const RiflePlan plans[] = {
      {"Larkspur", {kGunMaple, kGunBlued, kGunBlued}, 0.48f, 0.0075f, 0.018f, 0.13f, 0.03f, 3},
      {"Ridgeline", {kGunWalnut, kGunBlued, kGunBlued}, 0.58f, 0.0082f, 0.024f, 0.15f, 0.003f, 5},
      {"Stonecrop", {kGunLaminate, kGunSilver, kGunBlued}, 0.66f, 0.0115f, 0.029f, 0.19f, 0.018f, 8},
  };
  for (const RiflePlan& plan : plans) {
    StaticModel model = Assemble(Rifle(plan), plan.finish, kRifleEye, kAtTheEye);
    // Seen just where the rifle's own parts are hidden, so the two change places at kAtTheEye.
    model.Add("ScopePicture", ScopePicture(plan.zoom), {.color = 0, .twoSided = true})
        .SeenBetween(0, kAtTheEye)
        .Intangible();
    model.Write(out, std::string("Models/Weapons/") + plan.name);
  }
}

BAKE_RECIPE(Shotguns) {
  const ShotgunPlan plans[] = {
      {"Bramble", {kGunMaple, kGunBlued, kGunBlued}, Action::kPump},
      {"Kestrel", {kGunWalnut, kGunBlued, kGunSilver}, Action::kOverUnder},
      {"Marshlight", {kGunCamo, kGunBlued, kGunBlued}, Action::kSelfLoading},
  };
  for (const ShotgunPlan& plan : plans)
    Assemble(Shotgun(plan), plan.finish, kShotgunEye, 0).Write(out, std::string("Models/Weapons/") + plan.name);
}

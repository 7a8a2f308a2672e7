/*
 * Advances a clock that runs from 0 to 1 and spreads the light of that moment to the sun, the sky
 * dome and the environment. Start looks the three up by name, and each may be absent. Update moves
 * the time and calls Recalc, which blends the key frames once and writes the result into whichever
 * entities were found.
 */
#include "engine/world/sky/time_of_day.h"

#include "engine/entity/entity.h"
#include "engine/host/text.h"
#include "engine/render/kernel/color.h"
#include "engine/world/sky/environment.h"
#include "engine/world/sky/sky_dome.h"
#include "engine/world/sky/sun.h"

namespace {

// Twelve times 86400 seconds. At the largest timeScale of the property range, 200, a day takes
// 5184 seconds.
constexpr double kSecondsADay = 1036800;  // at a timeScale of 1
constexpr float kHour = 1.0f / 24;
constexpr VECTOR3 kAmbientToSky = {1.5f, 1.5f, 2};

constexpr VECTOR3 Grey(float level) { return {level, level, level}; }

constexpr DayKeys kBuiltInKeys = {{
    {0.2f, Grey(0.1f), Grey(0), Grey(0), 0.06f},
    {0.3f, Grey(0.2f), {1, 1, 0}, Grey(0.5f), 0.03f},
    {0.4f, Grey(0.3f), Grey(1), Grey(1), 0.02f},
    {0.6f, Grey(0.3f), Grey(1), Grey(1), 0.02f},
    {0.7f, Grey(0.2f), {1, 0, 1}, Grey(0.5f), 0.03f},
    {0.8f, Grey(0.1f), Grey(0), Grey(0), 0.06f},
}};

}  // namespace

void ENTTIMEOFDAY::RegisterProperties(PropertyList<ENTTIMEOFDAY>& props) {
  props.Caption("General:");
  AddName(props);
  props.Bool("paused", &Self::paused);
  props.Float("timeScale", &Self::timeScale).Range(0.5f, 200, 0.5f);
  props.Float("time", &Self::time, 0.5f).Range(0, 1, kHour);
  for (int i = 0; i < std::ssize(kBuiltInKeys); ++i) {
    props.Caption(Format("KeyFrame %i", i));
    props.Float(Format("time%i", i), PROP_FIELD(keys[i].time));
    props.Color3(Format("ambient%i", i), PROP_FIELD(keys[i].ambient));
    props.Color3(Format("light%i", i), PROP_FIELD(keys[i].light));
    props.Color3(Format("fog%i", i), PROP_FIELD(keys[i].fog));
    props.Float(Format("sunScale%i", i), PROP_FIELD(keys[i].sunScale), 0.2f);
  }
}

int ENTTIMEOFDAY::Init() {
  Super::Init();
  SetDefaults();
  timeScale = 1;
  keys = kBuiltInKeys;
  return 0;
}

int ENTTIMEOFDAY::Start() {
  sun = EntFind<ENTSUN>(GetRoot(), "Sun");
  skyDome = EntFind<ENTSKYDOME>(GetRoot(), "SkyDome");
  environment = EntFind<ENTENVIRONMENT>(GetRoot(), "Environment");
  return 0;
}

int ENTTIMEOFDAY::Update(float dt) {
  if (paused) return kVisitChildren;
  // At 60 frames a second and a timeScale of 1 a step is about 1.6e-8, while floats just above 0.5
  // lie 6e-8 apart. What the rounding to float drops is carried into the next frame.
  double exact = time + remainder + dt / kSecondsADay * timeScale;
  if (exact > 1) exact -= 1;
  time = static_cast<float>(exact);
  // An infinite or NaN time would otherwise stay in the remainder and spoil each later sum, even
  // after `time` was set anew.
  remainder = std::isfinite(time) ? exact - time : 0;
  return Recalc();
}

int ENTTIMEOFDAY::Recalc() {
  const DayKey now = DayKeyAt(keys, time);
  // A time of 0.25 gives 0, the horizon, and 0.5 gives a quarter turn, straight up.
  const float elevation = time * kTwoPi - kHalfPi;
  if (sun) {
    sun->elevation = elevation;
    sun->lightColor = now.light;
    sun->scale = now.sunScale;
    sun->Recalc();
  }
  if (skyDome) {
    skyDome->sunElevation = elevation;
    skyDome->sunColor = PackRgb(now.light);
    // An ambient of 0.3 grey becomes a sky of 0.45, 0.45, 0.6.
    skyDome->skyColor = PackRgb(Vec3MulComponents(now.ambient, kAmbientToSky));
    skyDome->fogColor = PackRgb(now.fog);
    skyDome->Recalc();
  }
  if (environment) {
    environment->ambient = now.ambient;
    environment->fogClr = now.fog;
  }
  return 1;
}

/*
 * Runs two timers, one for clusters of lightning flashes and one for lone rumbles, and flashes by
 * overwriting the environment's fog. Update starts a cluster when its timer runs out, and
 * StepCluster then chooses at each update whether to start a flash, carry one on or end the
 * cluster. Start must run when the fog is calm, because the values it saves are the ones put back
 * after each flash. Without an environment the thunder still sounds, but no fog changes.
 */
#include "engine/world/weather/storm.h"

#include "engine/entity/entity.h"
#include "engine/platform/files/data_path.h"
#include "engine/platform/random.h"
#include "engine/platform/sound/sound.h"
#include "engine/world/sky/environment.h"
#include "engine/world/sky/sky_assets.h"

namespace {

constexpr int kWorldSounds = 1;  // the voice group
constexpr float kShortestFlash = 0.1f;
constexpr float kLongestFlash = 0.3f;
constexpr float kWhiteOutFogEnd = 2;

enum ThunderKind { kClap, kCrash, kClapAndCrash, kThunderKinds };

void PlayVaried(DS2SAMPLE* sample) {
  // Drawn in its own statement, because the language leaves the order of evaluating arguments open
  // and the two random draws could otherwise change places.
  const float volume = SlRandFloatRange(0.8f, 1);
  Ds2Play(kWorldSounds, sample, DS2_ONCE, volume, DS2_CENTER, SlRandFloatRange(0.75f, 1));
}

}  // namespace

void ENTSTORM::RegisterProperties(PropertyList<ENTSTORM>& props) {
  props.Caption("General:");
  AddName(props);

  props.Caption("Lightning:");
  props.Float("lightningColor.r", PROP_FIELD(lightningColor.x), 1);
  props.Float("lightningColor.g", PROP_FIELD(lightningColor.y), 1);
  props.Float("lightningColor.b", PROP_FIELD(lightningColor.z), 1);
  props.Float("clusterDelayMin", &Self::clusterDelayMin, 1);
  props.Float("clusterDelayMax", &Self::clusterDelayMax, 1);
  props.Int("numFlashesMin", &Self::numFlashesMin, 1);
  props.Int("numFlashesMax", &Self::numFlashesMax, 1);

  props.Caption("Thunder:");
  props.Float("rumbleDelayMin", &Self::rumbleDelayMin, 1);
  props.Float("rumbleDelayMax", &Self::rumbleDelayMax, 1);
  props.String("smpThunderRumbleFile", PROP_FIELD(rumble.file), kSkyFileNameSize);
  props.String("smpThunderClapFile", PROP_FIELD(clap.file), kSkyFileNameSize);
  props.String("smpThunderCrashFile", PROP_FIELD(crash.file), kSkyFileNameSize);
}

int ENTSTORM::Init() {
  Super::Init();
  return 0;
}

int ENTSTORM::Start() {
  Super::Start();
  environment = EntFind<ENTENVIRONMENT>(GetRoot(), "Environment");
  if (environment) {
    calmFogColor = environment->fogClr;
    calmFogEnd = environment->fogEnd;
  }
  RestartTimers();
  // The samples are loaded only here, so a changed file name waits for the next Start.
  for (Thunder* thunder : {&rumble, &clap, &crash}) thunder->sample = DS2SAMPLE::CreateFromWav(gDp.Make(thunder->file));
  return 0;
}

void ENTSTORM::RestartTimers() {
  clusterTimer = SlRandFloatRange(clusterDelayMin, clusterDelayMax);
  rumbleTimer = SlRandFloatRange(rumbleDelayMin, rumbleDelayMax);
}

// With both timers at 0 the next update starts a cluster, and the rumble that is also due waits
// until the cluster has ended. On a disabled storm the request is lost, as Enable restarts the
// timers.
void ENTSTORM::TriggerFlash() {
  if (!clusterActive) clusterTimer = rumbleTimer = 0;
}

void ENTSTORM::Disable() {
  if (!enabled) return;
  // Stopping in the middle of a flash would leave the fog white, since only StepFlash puts it
  // back. The request is kept, and EndCluster calls here again once `clusterActive` is false.
  if (clusterActive) {
    disableRequested = true;
    return;
  }
  enabled = false;
  RestartTimers();
}

void ENTSTORM::Enable() {
  if (enabled) return;
  RestartTimers();
  enabled = true;
  disableRequested = false;
}

int ENTSTORM::Update(float dt) {
  if (!enabled) return kSkipChildren;
  rumbleTimer -= dt;
  clusterTimer -= dt;
  // The cluster timer is reset at the start of a cluster and runs on during it, so the delays
  // count from start to start, not from the end of one to the start of the next.
  if (clusterTimer <= 0) StartCluster();
  if (clusterActive) StepCluster(dt);
  // Checked after StepCluster, so a rumble held back by a cluster can sound in the very update
  // that ends it.
  if (rumbleTimer <= 0 && !clusterActive) {
    Ds2Play(kWorldSounds, rumble.sample, DS2_ONCE, DS2_VOLMAX, DS2_CENTER, SlRandFloatRange(0.7f, 1));
    rumbleTimer = SlRandFloatRange(rumbleDelayMin, rumbleDelayMax);
  }
  return kSkipChildren;
}

void ENTSTORM::StartCluster() {
  clusterActive = true;
  flashCount = SlRandRange(numFlashesMin, numFlashesMax);
  flashesStarted = 0;
  clusterTimer = SlRandFloatRange(clusterDelayMin, clusterDelayMax);
}

// With two flashes: the first runs, an equal time of dark follows, then the second starts. After
// the last there is no dark, because `flashActive` is false and nothing is to come, so the next
// update ends the cluster. A count of 0 ends it at once.
void ENTSTORM::StepCluster(float dt) {
  const bool moreToCome = flashesStarted < flashCount;
  if (moreToCome && flashTimer <= 0)
    StartFlash();
  else if (moreToCome || (flashActive && flashTimer >= 0))
    StepFlash(dt);
  else
    EndCluster();
}

void ENTSTORM::EndCluster() {
  clusterActive = flashActive = false;
  // The last flash leaves its dark time in the timer, which would delay the next cluster's first
  // flash.
  flashTimer = 0;  // the next cluster flashes at once
  if (disableRequested) Disable();
}

void ENTSTORM::StartFlash() {
  // The length is kept apart from the timer, which runs down: StepFlash needs it for the midpoint
  // and for the dark afterwards.
  flashTimer = flashDuration = SlRandFloatRange(kShortestFlash, kLongestFlash);
  flashActive = true;
  // The first flash always sounds, and the later ones less and less often.
  if (++flashesStarted <= SlRandRange(1, flashCount)) PlayThunder();
}

void ENTSTORM::PlayThunder() const {
  const int kind = SlRandRange(0, kThunderKinds);
  PlayVaried(rumble.sample);
  // The rumble sounds for every kind; any kind other than the two single ones plays both samples
  // over it.
  if (kind != kCrash) PlayVaried(clap.sample);
  if (kind != kClap) PlayVaried(crash.sample);
}

void ENTSTORM::StepFlash(float dt) {
  flashTimer -= dt;
  // The timer has already been lowered, so the dark between flashes passes here. Without an
  // environment no dark time is ever set, and the flashes of a cluster follow each other directly.
  if (!environment || !flashActive) return;
  if (flashTimer < 0) {
    environment->fogClr = calmFogColor;
    environment->fogEnd = calmFogEnd;
    flashActive = false;
    // Starts the dark, as long as the flash was; StepCluster waits for it only if more flashes are
    // to come.
    flashTimer = flashDuration;
    return;
  }
  const float half = flashDuration / 2;
  float& fogEnd = environment->fogEnd;
  // Works on the value of the previous update. For a flash of 0.2 seconds, dt 0.02 and a fog end
  // of 500, a step in the first half gives 500 * 0.998 = 499, while the first step of the second
  // half gives about 500 * 0.002 + 2 = 3, and later ones stay close to 2.
  fogEnd = flashTimer > half ? fogEnd * (1 - half * dt) : fogEnd * half * dt + kWhiteOutFogEnd;
  // Written at every step of the flash, since the time of day sets this colour as well and would
  // win over a single write.
  environment->fogClr = {1, 1, 1};
}

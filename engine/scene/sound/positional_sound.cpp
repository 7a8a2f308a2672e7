/*
 * Plays a sound from a point, in one of two ways. A loop holds a lasting emitter that Recalc sets
 * up and keeps in step with the properties; an intermittent sound has a countdown in Update that
 * fires a one-shot and draws a new delay. Start loads the samples and then calls Recalc, which
 * needs them for the emitter. Both ways share pos, which Update overwrites while the sound follows
 * another entity.
 */
#include "engine/scene/sound/positional_sound.h"

#include <algorithm>

#include "engine/entity/entity.h"
#include "engine/host/text.h"
#include "engine/platform/files/data_path.h"
#include "engine/platform/random.h"
#include "engine/platform/sound/sound.h"
#include "engine/render/draw/dev_draw.h"

namespace {

constexpr size_t kFileNameSize = 260;
constexpr int kWorldSoundGroup = 1;
constexpr float kTriggered = -100;  // a value of the timer that Recalc leaves alone

constexpr uint32_t kNearFill = 0x50FF0000;
constexpr uint32_t kNearLines = 0xFFFF0000;
constexpr uint32_t kFarFill = 0x5000FFFF;
constexpr uint32_t kFarLines = 0xFF00FFFF;

}  // namespace

void ENTSOUND::RegisterProperties(PropertyList<ENTSOUND>& props) {
  props.Caption("General:");
  AddName(props);
  // The first name has no number, so the six are soundFile, soundFile1 and so on to soundFile5.
  for (int i = 0; i < kMaxSounds; ++i)
    props.String(i == 0 ? "soundFile" : Format("soundFile%i", i), PROP_FIELD(soundFiles[i]), kFileNameSize);
  props.Int("numSounds", &Self::numSounds, 1);
  props.Bool("enable", &Self::enable, true);
  props.Vector3("pos", &Self::pos);
  props.Command("Recalc", &Self::Recalc);
  props.Caption("Volume and Attenuation");
  props.Float("volume", &Self::volume, 1);
  props.Float("minDist", &Self::minDist, 1);
  props.Float("maxDist", &Self::maxDist, 100);
  props.Caption("Intermittent Triggering");
  props.Bool("intermittent", &Self::intermittent);
  props.Float("minDelay", &Self::minDelay, 1);
  props.Float("maxDelay", &Self::maxDelay, 10);
  props.Command("Trigger", &Self::Trigger);
  props.Caption("Entity Attachment");
  props.Bool("attachToEnt", &Self::attachToEnt);
  props.String("entAttachName", &Self::entAttachName, kMaxNameLength + 1);
  props.Caption("Positional Clipping");
  props.Bool("testBox", &Self::testBox);
  props.Vector3("soundBoxMin", PROP_FIELD(soundBox.min));
  props.Vector3("soundBoxMax", PROP_FIELD(soundBox.max));
}

int ENTSOUND::Init() {
  SetFlags(EF_PASSABLE);
  return Super::Init();
}

int ENTSOUND::Start() {
  emitter.reset();
  samples = {};
  for (int i = 0; i < kMaxSounds; ++i)
    if (!soundFiles[i].empty()) samples[i] = DS2SAMPLE::CreateFromWav(gDp.Make(soundFiles[i]));
  Recalc();
  return 0;
}

int ENTSOUND::Recalc() {
  if (intermittent) {
    if (emitter) emitter->Disable();
    // A pending Trigger has set the timer to exactly -100, which fails this test, so a Recalc
    // before the next Update does not lose it.
    if (timer > kTriggered) ChooseDelay();
  } else {
    SetUpLoop();
  }
  if (attachToEnt) attached = EntFindName(GetRoot(), entAttachName);
  return 1;
}

void ENTSOUND::SetUpLoop() {
  // The emitter is made once, from the first sample; later calls only pass on the settings below.
  // With no first sample there is none, and the loop stays silent.
  if (!emitter && samples[0]) {
    emitter.emplace();
    emitter->Enable();
    emitter->SetSample(samples[0]);
    emitter->group = kWorldSoundGroup;
  }
  if (!emitter) return;
  emitter->SetVolume(volume);
  emitter->SetDistances(minDist, maxDist);
  emitter->SetPosition(pos);
  emitter->zoneTest = testBox;
  emitter->zone = soundBox;
}

void ENTSOUND::Trigger() {
  if (intermittent) timer = kTriggered;
}

int ENTSOUND::Update(float dt) {
  // Runs before the countdown, so a one-shot fired in this step plays from the new position.
  if (attachToEnt && attached) FollowAttached();
  if (!intermittent) return kVisitChildren;
  timer -= dt;
  if (timer < 0) {
    PlayOneShot();
    // A new delay is drawn even if the box test held the shot back, so a listener who steps in
    // waits for the next one.
    ChooseDelay();
  }
  return kVisitChildren;
}

void ENTSOUND::FollowAttached() {
  pos = attached->CopyPos();
  if (emitter) emitter->SetPosition(pos);
}

void ENTSOUND::PlayOneShot() const {
  // The clamp keeps the count from 1 to 6 whatever the property says: 0 gives 1 and 9 gives 6.
  const int index = SlRandInt(std::clamp(numSounds, 1, kMaxSounds));
  if (testBox && !BoxContainsPoint(soundBox, Ds2GetListenerPos())) return;
  Ds2Play3d(kWorldSoundGroup, samples[index], DS2_ONCE, volume, pos, minDist, maxDist);
}

void ENTSOUND::ChooseDelay() { timer = SlRandFloatRange(minDelay, maxDelay); }

int ENTSOUND::DrawDev() {
  DevDrawSphereColored(pos, 2 * minDist, kNearFill, kNearLines);
  DevDrawSphereColored(pos, 2 * maxDist, kFarFill, kFarLines);
  if (testBox) DevDrawBox(soundBox.min, soundBox.max);
  return kVisitChildren;
}

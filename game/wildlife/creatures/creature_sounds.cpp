#include "game/wildlife/creatures/creature_sounds.h"

#include "engine/entity/ent_typical.h"
#include "engine/platform/files/data_path.h"
#include "engine/platform/random.h"
#include "engine/platform/sound/sound.h"
#include "game/session/tables/animal_table.h"

void CreatureSounds::SetSpecies(const AnimalInfo& species) {
  grunt.file = species.smpGruntFile;
  run.file = species.smpRunFile;
  for (size_t i = 0; i < collapse.size(); ++i) collapse[i].file = species.smpCollapseFile[i];
  for (size_t i = 0; i < death.size(); ++i) death[i].file = species.smpDeathFile[i];
  for (size_t i = 0; i < call.size(); ++i) call[i].file = species.smpCallFile[i];
  callDelayMin = species.callDelayMin;
  callDelayMax = species.callDelayMax;
}

void CreatureSounds::Load() {
  for (Sound* sound :
       {&grunt, &run, &collapse[0], &collapse[1], &collapse[2], &death[0], &death[1], &call[0], &call[1]})
    sound->sample = sound->file.empty() ? nullptr : DS2SAMPLE::CreateFromWav(ENTTYPICAL::gDp.Make(sound->file));
  callTimer = SlRandFloatRange(callDelayMin, callDelayMax);
}

DS2VOICE CreatureSounds::Play(const Sound& sound, VECTOR3 at, int loops, float volume) const {
  return Ds2Play3d(kWildlifeSoundGroup, sound.sample, loops, volume, at, referenceDistance, maximumDistance);
}

DS2VOICE CreatureSounds::PlayVaried(const Sound& sound, VECTOR3 at, int loops, float volume) const {
  const DS2VOICE voice = Play(sound, at, loops, volume);
  voice.SetPitch(SlRandFloatRange(0.8f, 1.2f));
  return voice;
}

void CreatureSounds::PlayDeath(VECTOR3 at) const { Play(death[SlRandInt(2)], at); }

const CreatureSounds::Sound& CreatureSounds::AnyCall() const { return call[SlRandInt(2)]; }

void CreatureSounds::UpdateCalls(float dt, VECTOR3 at) {
  if ((callTimer -= dt) > 0) return;
  PlayVaried(AnyCall(), at);
  callTimer = SlRandFloatRange(callDelayMin, callDelayMax);
}

/*
 * Loads and plays the sounds of one species, and times its calls. SetSpecies must come before
 * Load, which needs both the file names and the call delays. Load takes its samples from a list
 * shared by all creatures where Keep has put them there, and otherwise from disk.
 */
#include "game/wildlife/creatures/creature_sounds.h"

#include <algorithm>
#include <vector>

#include "engine/entity/ent_typical.h"
#include "engine/platform/files/data_path.h"
#include "engine/platform/random.h"
#include "engine/platform/sound/sound.h"
#include "game/session/tables/animal_table.h"

namespace {

// Each with the number of keepers that asked for it.
struct Kept {
  std::string file;
  ResRef<DS2SAMPLE> sample;
  int keepers = 0;
};

std::vector<Kept> gKept;

Kept* KeptOf(std::string_view file) {
  for (Kept& kept : gKept)
    if (kept.file == file) return &kept;
  return nullptr;
}

ResRef<DS2SAMPLE> LoadSample(std::string_view file) {
  if (file.empty()) return nullptr;
  // A kept sample may be null after a failed load, and is returned as it is, so the file is not
  // tried again.
  if (const Kept* kept = KeptOf(file)) return kept->sample;
  return DS2SAMPLE::CreateFromWav(ENTTYPICAL::gDp.Make(file));
}

}  // namespace

void CreatureSounds::Keep(const AnimalInfo& species) {
  // Serves only to list the species' files through All. It never plays, so its distances do not
  // matter.
  CreatureSounds named(0, 0);
  named.SetSpecies(species);
  for (const Sound* sound : named.All()) {
    if (sound->file.empty()) continue;
    // A file named twice by one species counts two keepers, and Release takes both off again.
    if (Kept* kept = KeptOf(sound->file))
      ++kept->keepers;
    else
      gKept.push_back({std::string(sound->file), LoadSample(sound->file), 1});
  }
}

void CreatureSounds::Release(const AnimalInfo& species) {
  CreatureSounds named(0, 0);
  named.SetSpecies(species);
  for (const Sound* sound : named.All()) {
    Kept* const kept = sound->file.empty() ? nullptr : KeptOf(sound->file);
    // Erasing shifts the entries behind it, so each sound is looked up afresh.
    if (kept && --kept->keepers <= 0) gKept.erase(gKept.begin() + (kept - gKept.data()));
  }
}

void CreatureSounds::ClearKept() { gKept.clear(); }

// Load, Keep and Release reach the sounds only through this list, so a new sound must be added
// here too.
std::array<CreatureSounds::Sound*, 9> CreatureSounds::All() {
  return {&grunt, &run, &collapse[0], &collapse[1], &collapse[2], &death[0], &death[1], &call[0], &call[1]};
}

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
  for (Sound* sound : All()) sound->sample = LoadSample(sound->file);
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

// Either entry may be drawn, and one without a file makes this death silent.
void CreatureSounds::PlayDeath(VECTOR3 at) const { Play(death[SlRandInt(2)], at); }

const CreatureSounds::Sound& CreatureSounds::AnyCall() const { return call[SlRandInt(2)]; }

void CreatureSounds::UpdateCalls(float dt, VECTOR3 at) {
  if ((callTimer -= dt) > 0) return;
  PlayVaried(AnyCall(), at);
  // Starts afresh, dropping any overrun: with delays of 5 to 10, a timer of 0.1 and a step of 0.5,
  // the next wait is still 5 to 10.
  callTimer = SlRandFloatRange(callDelayMin, callDelayMax);
}

#pragma once

#include "engine/platform/math/geometry.h"
#include "engine/platform/sound/sample.h"
#include "engine/platform/sound/voice.h"

enum EmitterState { DS2_EFREE, DS2_EPLAYING, DS2_EDISTANT, DS2_EDISABLED };

const char* Ds2EmitterStateName(int state);

// A looping sound in the world that takes a voice only while the listener is within its radius.
class DS2EMITTER {
 public:
  DS2EMITTER();
  ~DS2EMITTER();
  DS2EMITTER(const DS2EMITTER&) = delete;
  DS2EMITTER& operator=(const DS2EMITTER&) = delete;

  // All emitters, newest first.
  static DS2EMITTER* First();
  DS2EMITTER* Next() const { return next; }

  void Enable();
  void Disable();

  // It keeps a reference to the sample.
  void SetSample(DS2SAMPLE* newSample);
  void SetVolume(float newVolume);
  void SetPosition(VECTOR3 newPosition);
  void SetDistances(float reference, float newRadius);

  EmitterState State() const { return state; }
  const DS2SAMPLE* Sample() const { return sample; }
  VECTOR3 Position() const { return position; }

  // Ds2Update calls this.
  void Update(VECTOR3 listener);

  int group = 0;
  int loops = DS2_INFINITE;
  bool zoneTest = false;  // the listener must also be in the zone
  BOX3 zone = BoxSetSize(1e6f, 1e6f, 1e6f);

 private:
  void Start();

  DS2VOICE voice;
  ResRef<DS2SAMPLE> sample;
  float volume = 1;
  float referenceDistance = 10;
  float radius = 100;
  VECTOR3 position;
  EmitterState state = DS2_EDISTANT;
  DS2EMITTER* next = nullptr;
};

#pragma once

#include <span>
#include <vector>

#include "engine/entity/ent_typical.h"

// The spray that flies up where something strikes the water: a fixed pool of short-lived sprites.
class ENTSPLASH2MGR : public ENTTYPICAL {
  ENT_CLASS(ENTSPLASH2MGR, ENTTYPICAL, "Splash2Mgr");

 public:
  struct Sprite {
    static constexpr float kFree = -1;
    bool IsFree() const { return spawnTime < 0; }

    VECTOR3 position;  // of its foot
    float angle = 0;   // about the vertical
    float duration = 0;
    float height = 0;  // at the end of its life
    float width = 0;
    float tiltA = 0;  // the two make up its lean
    float tiltB = 0;
    float spawnTime = kFree;
  };

  // A ring of sprites that lean outwards, from the manager that was made last. Without one, nothing happens. In a full
  // pool the newest sprite gives way.
  static void SpawnSplash(VECTOR3 point, float radius, int count, float durationMin, float durationMax, float heightMin,
                          float heightMax, float widthMin, float widthMax);

  int Init() override;
  int Start() override;
  int Update(float dt) override;
  int Draw() override;

  std::span<const Sprite> Sprites() const { return sprites; }

  int numSlots = 10;  // takes effect at Start

 private:
  static void RegisterProperties(PropertyList<ENTSPLASH2MGR>& props);
  static void OnRegisterClass(std::string_view dataPath);
  static void OnUnloadClass();

  Sprite& ChooseSlot();

  float clock = 0;  // seconds
  std::vector<Sprite> sprites;
};

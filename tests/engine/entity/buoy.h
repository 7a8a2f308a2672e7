#pragma once

#include <string>

#include "engine/entity/ent_typical.h"

// A buoy that bobs on its place and rings when a shot is fired close by. A model for entity classes, and the subject of
// the tests of properties and entity files.
class ENTBUOY : public ENTTYPICAL {
  ENT_CLASS(ENTBUOY, ENTTYPICAL, "Buoy");

 public:
  int Start() override;
  int Update(float dt) override;
  int Recalc() override;
  int GameEvent(int code, const GameEventData& data) override;

  int Rings() const { return rings; }

 private:
  static void RegisterProperties(PropertyList<ENTBUOY>& props);
  static void RegisterClassProperties(ClassPropertyList& props);
  static void OnUnloadClass();
  void Ring();

  static constexpr float kUsualEarshot = 10;
  static inline float earshot = kUsualEarshot;  // metres

  float bobHeight = 0.1f;  // metres
  std::string partnerName;
  EntRef<ENTBUOY> partner;  // rings along
  float phase = 0;
  int rings = 0;
};

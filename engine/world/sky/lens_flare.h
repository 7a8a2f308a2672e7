#pragma once

#include "engine/entity/ent_typical.h"

// What a look towards the sun does to the lens: a row of halos through the middle of the view, and a glare. It is laid
// over the finished picture, and nothing hides it. The sun makes one and steers it.
class ENTLENSFLARE : public ENTTYPICAL {
  ENT_CLASS(ENTLENSFLARE, ENTTYPICAL, "LensFlare");

 public:
  int Init() override;
  int Start() override;
  int Update(float dt) override;
  int Draw() override;

  // From 0 to 1: the halos fade in once, the first time that the source is in view.
  float Ramp() const { return ramp; }

  VECTOR3 sourcePos;
  float masterScale = 1;  // of the halos
  float masterAlpha = 0.4f;

 private:
  static void RegisterProperties(PropertyList<ENTLENSFLARE>& props);
  static void OnRegisterClass(std::string_view dataPath);
  static void OnUnloadClass();

  // The source is in square screen units, from the middle of the view.
  void DrawHalos(VECTOR3 source, float intensity) const;

  uint32_t color = 0xAFFFFFFF;  // stored only
  float ramp = 0;
};

#pragma once

#include <string>

#include "engine/entity/ent_typical.h"
#include "engine/render/kernel/lights.h"

// What the two lights share: one of the renderer's lights, which shines along the entity's forward axis.
class ENTLIGHTBASE : public ENTTYPICAL {
  ENT_BASE_CLASS(ENTLIGHTBASE, ENTTYPICAL);

 public:
  int Init() override;
  int Start() override;
  int Recalc() override;
  // A camera can look through the light.
  std::optional<ENTVIEWINFO> GetView() override;

  void SetYaw(float angle) override { yaw = angle; }
  float GetYaw() const override { return yaw; }
  void SetPitch(float angle) override { pitch = angle; }
  float GetPitch() const override { return pitch; }
  // Sets the type, from the next Recalc on: 0 is off.
  void SetEnabled(int value) override { type = value; }

  // In gLights; -1 while it has none.
  int LightIndex() const { return light; }

 protected:
  void OnDestroy() override;
  // Where the model matrix puts the light.
  virtual VECTOR3 Origin() const { return pos; }

  int type = kLightPoint;
  VECTOR3 color = {1, 1, 1};
  float pitch = 0;
  float yaw = 0;
  float theta = 0;  // a spot's inner cone
  float range = 1000;
  int light = -1;

 private:
  void FreeLight();
};

// A point, spot or directional light that stays where it is.
class ENTLIGHT : public ENTLIGHTBASE {
  ENT_CLASS(ENTLIGHT, ENTLIGHTBASE, "Light");

 public:
  int Init() override;

 private:
  static void RegisterProperties(PropertyList<ENTLIGHT>& props);
};

// A light that can flicker and be carried, like a lantern.
class ENTLIGHT2 : public ENTLIGHTBASE {
  ENT_CLASS(ENTLIGHT2, ENTLIGHTBASE, "Light2");

 public:
  int Recalc() override;
  int Update(float dt) override;

 private:
  struct Flicker {
    bool enabled = false;
    float min = 0;
    float max = 1;
  };

  static void RegisterProperties(PropertyList<ENTLIGHT2>& props);

  VECTOR3 Origin() const override { return carrier ? offset : pos; }
  void StepFlicker(float dt);
  void FollowCarrier();

  float flickerPeriod = 0.1f;
  Flicker flickerRange;
  Flicker flickerInten;
  float flickerTimer = 0;

  bool attachTo = false;
  std::string entAttachName;
  VECTOR3 offset;  // in the carrier's frame
  EntRef<ENTTYPICAL> carrier;
};

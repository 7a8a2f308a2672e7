#pragma once

#include "engine/entity/ent_typical.h"

// Three cameras that give a scene view its view without any script.

// A camera with a place, a pitch and a heading. A change of them shows after the next Recalc.
class ENTPOSEDCAMERA : public ENTTYPICAL {
  ENT_BASE_CLASS(ENTPOSEDCAMERA, ENTTYPICAL);

 public:
  int Start() override { return Recalc(); }
  int Recalc() override;

  float GetYaw() const override { return yaw; }
  float GetPitch() const override { return pitch; }

  float pitch = 0;  // downwards
  float yaw = 0;
};

class ENTCAMERAFIXED : public ENTPOSEDCAMERA {
  ENT_CLASS(ENTCAMERAFIXED, ENTPOSEDCAMERA, "CameraFixed");

 public:
  int Init() override;
  std::optional<ENTVIEWINFO> GetView() override;
  int DrawDev() override;

  void SetYaw(float angle) override { yaw = angle; }
  void SetPitch(float angle) override { pitch = angle; }

  float fov = 0;

 private:
  static void RegisterProperties(PropertyList<ENTCAMERAFIXED>& props);
};

// For maps. Once it has been asked for its view, nothing is left out for its distance any more.
class ENTORTHOCAMERA : public ENTPOSEDCAMERA {
  ENT_CLASS(ENTORTHOCAMERA, ENTPOSEDCAMERA, "OrthoCamera");

 public:
  int Init() override;
  std::optional<ENTVIEWINFO> GetView() override;

  float viewWidth = 0;  // world units, whatever the shape of the viewport
  float viewHeight = 0;

 private:
  static void RegisterProperties(PropertyList<ENTORTHOCAMERA>& props);
};

// Circles its position at a constant rate.
class ENTCAMORBIT : public ENTTYPICAL {
  ENT_CLASS(ENTCAMORBIT, ENTTYPICAL, "CamOrbit");

 public:
  int Init() override;
  int Start() override;
  int Recalc() override;
  int Update(float dt) override;
  std::optional<ENTVIEWINFO> GetView() override;
  int DrawDev() override;

  float radius = 10;
  float elevation = 0.785398f;
  float azimuth = 0;  // from +X towards +Z
  float fov = 0;
  float angVel = 1;
  EntRef<ENTBASE> target;  // while there is one, it circles that

 private:
  static void RegisterProperties(PropertyList<ENTCAMORBIT>& props);
};

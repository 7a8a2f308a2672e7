#pragma once

#include <array>
#include <string>

#include "engine/entity/ent_typical.h"

// What the three classes of camera waypoint share: one station of a camera's flight, with a view and links to the
// stations before and after it. A link to an entity that is no station is empty.
class ENTCAMERASTATION : public ENTTYPICAL {
  ENT_BASE_CLASS(ENTCAMERASTATION, ENTTYPICAL);

 public:
  static constexpr int kLinkCount = 4;
  static constexpr float kUsualFov = 1.0471799f;

  int Init() override;
  int Start() override;
  int Recalc() override;

  // Both recalculate.
  void SetYaw(float angle) override;
  void SetPitch(float angle) override;
  float GetYaw() const override { return yaw; }
  float GetPitch() const override { return pitch; }

  // What it looks at.
  VECTOR3 TargetPoint() const { return targetPoint; }
  // Makes transTime the time that the curve to the next station takes at `speed`. -1 unless that is above 0.
  int CalculateTransTime();

  float fov = kUsualFov;
  float pitch = 0;  // downwards
  float yaw = 0;
  float speed = 0;       // to the next station, in units a second
  float transTime = 4;   // to the next station, in seconds
  bool autoLink = true;  // the siblings form a ring in their order

  // Stored only, for scripts.
  int gameEvent = 0;
  bool useMyData = false;
  std::string strUser1;

 protected:
  static constexpr size_t kTextSize = 32;
  static constexpr uint32_t kGizmoColor = 0xAF60FF60;

  // Runs of the property lists.
  static void AddPosition(PropertyList<ENTCAMERASTATION> props);
  static void AddTarget(PropertyList<ENTCAMERASTATION> props);
  static void AddRate(PropertyList<ENTCAMERASTATION> props);
  static void AddTransTimeCommand(PropertyList<ENTCAMERASTATION> props);
  static void AddUserData(PropertyList<ENTCAMERASTATION> props);

  void LinkToSiblings();
  ENTCAMERASTATION* FindStation(std::string_view name);
  // All stations under the same parent, this one among them; none without a parent.
  EntRange<ENTCAMERASTATION> Ring() const;

  static void DrawGizmo(const ENTCAMERASTATION& station, uint32_t color);
  // The flight along one of a station's next links, if it has that.
  static void DrawCurve(const ENTCAMERASTATION& station, int link);

  std::array<EntRef<ENTCAMERASTATION>, kLinkCount> nextLinks;
  std::array<EntRef<ENTCAMERASTATION>, kLinkCount> prevLinks;
  float targetDist = 40;

 private:
  // The four points of the Catmull-Rom segment from here to that station.
  std::array<VECTOR3, 4> CurveTo(const ENTCAMERASTATION& next) const;

  VECTOR3 targetPoint;
};

#pragma once

#include "engine/platform/math/spring.h"
#include "engine/scene/cameras/camera_station.h"

// The station that the game's camera flies along. It can also be a camera itself, which leans, crouches and pans.
// Linked by sibling order, the stations of a flight need a parent of their own.
class ENTCAMERAWAYPOINT2 : public ENTCAMERASTATION {
  ENT_CLASS(ENTCAMERAWAYPOINT2, ENTCAMERASTATION, "CameraWaypoint2");

 public:
  int Init() override;
  // Also looks the links up again.
  int Recalc() override;
  // Each call advances the leaning and the panning by a frame.
  std::optional<ENTVIEWINFO> GetView() override;
  int DrawDev() override;

  // Null for an empty link and for an index that there is not.
  ENTCAMERAWAYPOINT2* NextLink(int index) const;
  ENTCAMERAWAYPOINT2* PrevLink(int index) const;

 private:
  static void RegisterProperties(PropertyList<ENTCAMERAWAYPOINT2>& props);
  void LinkByNames();

  std::array<std::string, kLinkCount> nextNames;
  std::array<std::string, kLinkCount> prevNames;
  SPRINGVECTOR3 eyeOffset;  // along its own axes
  FLTSPRING pan;
};

// A plainer station, with one link each way, which it looks up at Start.
class ENTCAMERAWAYPOINT : public ENTCAMERASTATION {
  ENT_CLASS(ENTCAMERAWAYPOINT, ENTCAMERASTATION, "CameraWaypoint");

 public:
  static constexpr int kSideLinkCount = 6;

  int Start() override;
  std::optional<ENTVIEWINFO> GetView() override;
  int DrawDev() override;

  std::array<EntRef<ENTBASE>, kSideLinkCount> sideLinks;

 private:
  static void RegisterProperties(PropertyList<ENTCAMERAWAYPOINT>& props);

  std::string nextName;
  std::string prevName;
  std::array<std::string, kSideLinkCount> sideLinkNames;
};

// The plainest: a place in the ring of its siblings.
class ENTCAMERAWPT2 : public ENTCAMERASTATION {
  ENT_CLASS(ENTCAMERAWPT2, ENTCAMERASTATION, "CameraWpt2");

 public:
  int Start() override;

 private:
  static void RegisterProperties(PropertyList<ENTCAMERAWPT2>& props);
};

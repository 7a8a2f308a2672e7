#pragma once

#include <memory>
#include <vector>

#include "engine/entity/ent_typical.h"

class MESHBUFFER;

// Marks a path with a row of arrowheads, laid from each of its children to the next, in a colour that pulses.
class PATHVIS : public ENTTYPICAL {
  ENT_CLASS(PATHVIS, ENTTYPICAL, "PathVis");

 public:
  PATHVIS();
  ~PATHVIS() override;

  int Init() override;
  int Start() override;
  // Lays the markers anew.
  int Recalc() override;
  int Update(float dt) override;
  int Draw() override;

  // Where the children, as they are now, put the markers. No more than one mesh can hold.
  std::vector<MAT4> LayMarkers() const;

  float spacing = 1;
  VECTOR3 mScale = {1, 1, 1};  // across, up, along
  float yOffset = 0;
  uint32_t color1 = 0xFFFFFFFF;
  uint32_t color2 = 0xFFFFFFFF;
  float pulseRate = 0;  // a second

 private:
  static void RegisterProperties(PropertyList<PATHVIS>& props);
  static void OnRegisterClass(std::string_view dataPath);
  static void OnUnloadClass();

  void LayLeg(VECTOR3 from, VECTOR3 to, std::vector<MAT4>& markers) const;

  std::unique_ptr<MESHBUFFER> mesh;  // null without markers
  float elapsed = 0;

  // Stored only.
  bool autoComplete = false;
  bool randomHeading = false;
  float visFactor = 1;
};

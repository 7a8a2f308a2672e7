#pragma once

#include <array>

#include "engine/render/draw/quads.h"
#include "engine/ui/hud/ctl3_base.h"

class SHADER1;

// The loaded rounds as a row of icons on a strip, with a short label. With none left, it shows one grey icon.
class HUDAMMO : public HUDBASE {
  ENT_CLASS(HUDAMMO, HUDBASE, "HudAmmo");

 public:
  enum Kind { kRifle, kSecondRifle, kShotgun, kPistol, kArrow, kKindCount };

  int Init() override;
  int Start() override;
  int Update(float dt) override { return kSkipChildren; }
  int Draw() override;

  int rounds = 6;
  int maxIcons = 5;
  Kind kind = kRifle;     // set it before Start
  bool multiIcon = true;  // an icon for each round, rather than one
  std::u16string label = u"x6";
  uint32_t color = 0xFFFFFFFF;  // of the label

 private:
  static void RegisterProperties(PropertyList<HUDAMMO>& props);
  int IconCount() const;

  std::array<int, kKindCount> kindSpacing = {18, 12, 6, 6, 32};  // pixels from one icon to the next
  bool showEmpty = false;                                        // stored only

  ResRef<SHADER1> material;
  ResRef<I3DTEXTURE2> background;
  std::array<ResRef<I3DTEXTURE2>, kKindCount> icons;
  std::array<ResRef<I3DTEXTURE2>, kKindCount> greyIcons;  // may be missing
  TEXREGION backgroundRegion;
  TEXREGION iconRegion;
};

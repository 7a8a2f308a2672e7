#pragma once

#include <array>

#include "engine/platform/math/spring.h"
#include "engine/render/draw/quads.h"
#include "engine/ui/hud/ctl3_base.h"

class SHADER1;

// A column of up to five text panels that slide in from one side and out again. It keeps moving in a pause.
class HUDOBJECTIVES : public HUDBASE {
  ENT_CLASS(HUDOBJECTIVES, HUDBASE, "HudObjectives");

 public:
  static constexpr int kPanelCount = 5;

  int Init() override;
  int Start() override;
  int Recalc() override;
  int Update(float dt) override;
  int Draw() override;

  void Show();
  void Hide();
  void Toggle();
  // The text ends at a zero, if it has one. Gives what follows, so that a list of texts can be fed panel by panel.
  std::u16string_view SetPanelText(int index, std::u16string_view text);

  std::string texFrameFile;
  std::string pldActivateFile;
  std::string pldDeActivateFile;

  int panelHeight = 0;
  int panelYSpacing = 0;
  uint32_t textColor = 0;  // its alpha does not count
  int textXOffset = 0;
  int textYOffset = 0;

  bool autoHide = false;
  float autoHideTime = 0;  // seconds
  float slidePeriod = 0;   // of the first panel; each further one takes that much longer
  float slideXFact = 0;    // where a hidden panel lies
  float slideYFact = 0;
  int numToShow = 0;
  bool noTexture = false;  // a short piece of the frame picture in place of the full frame

 private:
  struct Panel {
    std::u16string text;
    FLTSPRING slide;  // 0 is in place, 1 is hidden
  };

  static void RegisterProperties(PropertyList<HUDOBJECTIVES>& props);
  void SlideTo(float target, DS2SAMPLE* sound);
  VECTOR3 PanelCorner(int index) const;

  std::array<Panel, kPanelCount> panels;
  float autoHideTimer = 0;

  ResRef<SHADER1> material;
  ResRef<DS2SAMPLE> activateSound;
  ResRef<DS2SAMPLE> deactivateSound;
  ResRef<I3DTEXTURE2> frame;
  TEXREGION fullFrame;
  TEXREGION shortFrame;

  // Stored, but not drawn.
  std::string texIconFile;
  ResRef<I3DTEXTURE2> icon;
  std::array<RECTF, 2> iconRects;
  int panelWidth = 0;
  uint32_t panelColor = 0;
  float fadeRate = 0;
  float flashDuration = 0;
  float flashRate = 0;
};

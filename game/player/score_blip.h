#pragma once

#include <array>

#include "engine/ui/hud/ctl3_base.h"

// Seconds.
struct BlipTimes {
  float delay = 0;
  float fadeIn = 0;
  float hold = 0;
  float fadeOut = 0;
};

// A floating text: it waits, fades in, holds and fades out, and moves from the time that it shows.
struct SCOREBLIPITEM {
  enum class Phase { kIdle, kDelay, kFadeIn, kHold, kFadeOut };
  enum class Kind { kScreen, kScreenSwelling, kWorld };

  void Update(float dt);
  bool IsShown() const { return phase > Phase::kDelay; }

  std::u16string text;
  Phase phase = Phase::kIdle;
  Kind kind = Kind::kScreen;
  VECTOR3 pos;         // pixels from the anchors, or a point of the world
  uint32_t color = 0;  // the phases set its alpha
  BlipTimes times;
  float phaseTime = 0;   // spent in this phase
  float riseSpeed = 50;  // added to y each second: on the screen that is downwards
  float worldScale = 1;
  float scale = 1;   // on the screen
  float growth = 0;  // of that, each second
  int hAnchor = kAnchorStart;
  int vAnchor = kAnchorStart;
};

// A pool of floating texts, on the screen or in the world. Slow motion does not slow them.
class ENTSCOREBLIP : public CTL3BASE {
  ENT_CLASS(ENTSCOREBLIP, CTL3BASE, "EntScoreBlip");

 public:
  static constexpr size_t kItemCount = 20;

  struct Style {
    BlipTimes times;
    uint32_t color = 0xFFFFFFFF;
    float scale = 1;  // only texts in the world heed it
    float riseSpeed = 0;
    float growth = 0;  // only texts on the screen heed it
  };

  struct ScreenPlace {
    float x = 0;
    float y = 0;
    int hAnchor = kAnchorStart;
    int vAnchor = kAnchorStart;
  };

  int Update(float dt) override;
  int Draw() override;

  // Each gives its item, or null when all are busy. Texts are cut to 255 characters.
  SCOREBLIPITEM* AddBlip(std::u16string_view text, const Style& style, const ScreenPlace& place);
  // It faces the main camera, and is not drawn without one.
  SCOREBLIPITEM* AddBlip3D(std::u16string_view text, const Style& style, VECTOR3 position);
  // A text that keeps its size, and over it a short-lived copy that swells. Gives the first.
  SCOREBLIPITEM* AddPopBlip(std::u16string_view text, const Style& style, uint32_t popColor, const ScreenPlace& place);

 private:
  static void RegisterProperties(PropertyList<ENTSCOREBLIP>& props);
  static void OnRegisterClass(std::string_view dataPath);
  static void OnUnloadClass();

  void DrawOnScreen(const SCOREBLIPITEM& item);
  static void DrawInWorld(const SCOREBLIPITEM& item);

  std::array<SCOREBLIPITEM, kItemCount> items;
};

#pragma once

#include "engine/ui/hud/ctl3_base.h"

class SHADER1;

// A text that shows for a time and then fades out. Its position is at the bottom of its box.
class HUDTIMEDTEXT : public HUDBASE {
  ENT_BASE_CLASS(HUDTIMEDTEXT, HUDBASE);

 public:
  enum class Phase { kWaiting, kShowing, kFading, kDone };

  int Init() override;
  // Hides it.
  int Start() override;
  // Measures the text.
  int Recalc() override;
  int Update(float dt) override;

  Phase GetPhase() const { return phase; }
  const std::u16string& Text() const { return text; }

  float fadePeriod = 0;  // seconds
  float showPeriod = 0;
  uint32_t textColor = 0;
  uint32_t frameColor = 0;

 protected:
  static void AddTiming(PropertyList<HUDTIMEDTEXT> props);
  static void AddColors(PropertyList<HUDTIMEDTEXT> props, uint32_t defaultTextColor);

  void SetText(std::u16string_view newText, float seconds);
  void Enter(Phase next, float seconds);
  bool IsVisible() const;
  uint32_t Faded(uint32_t color) const;
  // On the screen.
  RECTF Box() const;
  void DrawText(int hAlign, int vAlign) const;
  virtual int Kerning() const { return kernBias; }

 private:
  Phase phase = Phase::kDone;
  float timer = 0;  // what is left of the phase
  std::u16string text;
  RECTF box;
};

// One caption in a translucent box.
class HUDCAPTION : public HUDTIMEDTEXT {
  ENT_CLASS(HUDCAPTION, HUDTIMEDTEXT, "HudCaption");

 public:
  int Init() override;
  int Draw() override;

  void ShowCaption(std::u16string_view newText, float seconds);

 private:
  static void RegisterProperties(PropertyList<HUDCAPTION>& props);
  int Kerning() const override { return -2; }

  ResRef<SHADER1> material;
};

// One text without a box, which may wait before it shows.
class HUDPULSETEXT : public HUDTIMEDTEXT {
  ENT_CLASS(HUDPULSETEXT, HUDTIMEDTEXT, "HudPulseText");

 public:
  int Draw() override;

  void ShowText(std::u16string_view newText, float seconds);

  float preDelay = 0;  // seconds

 private:
  static void RegisterProperties(PropertyList<HUDPULSETEXT>& props);
};

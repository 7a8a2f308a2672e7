#pragma once

#include "engine/ui/hud/readout.h"

// The stage's score, which counts its way to each new value, and a second line for the hit bonus.
class HUDSCORE : public HUDREADOUT {
  CTL4_CLASS(HUDSCORE, HUDREADOUT, "HudScore");

 public:
  static constexpr int kMaxValue = 999999;

  // Begins at 0, whatever the layout said.
  int Start() override;
  // Also loads the two fonts.
  int Recalc() override;
  int Update(float dt) override;
  int Draw() override;
  void SetFontName(std::string_view file) override;

  // The two count at one rate, which the later call sets.
  void SetValue(int value);
  void SetHitBonus(int value);

  const std::u16string& ScoreLine() const { return scoreLine; }
  const std::u16string& BonusLine() const { return bonusLine; }

 private:
  struct Counter {
    int target = 0;
    int shown = 0;
    double exact = 0;  // what is shown, with its fraction
  };

  void SetTarget(Counter& counter, int value, float ratePerPoint);
  void Count(Counter& counter, float dt);
  void RebuildLines();

  Counter score;
  Counter bonus;
  float countRate = 0;  // points a second
  int total = 0;
  int hitBonusTotal = 0;
  int chainOffset = 0;  // stored only

  bool showTotal = false;
  bool showBonus = false;
  bool immediateCountUp = false;
  bool scoreDirty = false;

  std::string hitBonusFontFile;
  ResRef<TEXFONT2> bonusFont;
  VECTOR3 hitBonusPos;
  VECTOR3 deltaPos;  // of the score line, while the bonus is shown
  std::u16string scoreLine;
  std::u16string bonusLine;
};

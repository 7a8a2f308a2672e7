#pragma once

#include <vector>

#include "engine/ui/controls/dynamic_frame.h"

// A carousel. The current card stands at the stack's origin; the upper cards, those before it, fan out to one side and
// the lower ones to the other. A card is an invisible frame, into which the screen puts a picture.
class CTL4CARDSTACK1 : public CTL4PANELBASE {
  CTL4_CLASS(CTL4CARDSTACK1, CTL4PANELBASE, "Ctl4CardStack1");

 public:
  static constexpr int kMaxCards = 1000;

  // The cards on one side of the current one.
  struct Fan {
    int xOffset = 0;  // of the nearest
    int yOffset = 0;
    int xIncrement = 0;  // to each further one
    int yIncrement = 0;
    float scaleInitial = 0;  // of all
    float brightness = 0;
    int numVisible = 0;  // these two are stored only
    float scaleIncrement = 0;
  };

  int Recalc() override;
  int Update(float dt) override;
  int Draw() override;
  // A click posts CTLN_CHOSEN on the current card and CTLN_CHANGED on another.
  int HandleInput(const SLINPUTEVENT& event) override;

  // Makes `num` cards; none when that is more than kMaxCards. Earlier ones are forgotten, but stay in the tree.
  void CreateCards();
  // Null where there is no such card.
  CTL4DYNAMICFRAME* GetCard(int index) const;
  // Its brightness as an opaque grey, to tint its picture with. White where there is no such card.
  uint32_t GetCardColor(int index) const;
  // The card under a point of the screen, or -1.
  int HitCard(float x, float y) const;
  // Both stop at the end, and post CTLN_CHANGED even there.
  void NextCard() { MoveBy(1); }
  void PrevCard() { MoveBy(-1); }

  int num = 0;
  int current = 0;
  int cardWidth = 0;
  int cardHeight = 0;
  float morphTime = 0;
  Fan upper;
  Fan lower;
  RECTF hitRectLocal;  // cards can be clicked only within it

 private:
  int CardCount() const;
  int ShownCurrent() const;
  void MoveBy(int step);
  void PulseCurrent(CTL4DYNAMICFRAME& card) const;
  void Spread(const Fan& fan, int step) const;

  std::vector<EntRef<CTL4DYNAMICFRAME>> cards;
  int hover = -1;
  float overlayWidth = 0;  // these two are stored only
  float overlayHeight = 0;
};

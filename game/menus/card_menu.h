#pragma once

#include <span>
#include <vector>

#include "engine/ui/controls/card_stack.h"
#include "game/menus/auto_repeat.h"
#include "game/menus/game_menu_base.h"

// A card, and what "InfoPanel" shows while it is the current one.
struct CardArt {
  std::string_view card;
  std::string_view panel;
};

// A screen built around the control "CardStack". It turns the cards for the arrow buttons and for up and down, makes
// the select key a click of C_SELECT and the back key one of C_BACK, and dims what lies on a card with that card.
class KVT1CARDMENU : public KVT1MENUBASE {
  ENT_BASE_CLASS(KVT1CARDMENU, KVT1MENUBASE);

 public:
  int Update(float dt) override;
  int OnInput(const SLINPUTEVENT& event) override;

 protected:
  static constexpr int kCardRight = 430;  // the last pixel of a card's picture
  static constexpr int kCardBottom = 200;

  // Works C_PREV and C_NEXT too.
  int OnClick(int id) override;
  // Also comes once soon after BuildCards, and when the stack was at its end already.
  virtual void OnCardChanged() {}
  // The current card was clicked.
  virtual void OnCardChosen() { PostClick(C_SELECT); }

  // Empty cards. The first index is brought into range.
  void BuildCards(int count, int first);
  // From a table whose rows have the member `card`.
  void BuildCards(const auto& rows, int first) {
    BuildCards(static_cast<int>(std::size(rows)), first);
    int index = 0;
    for (const auto& row : rows) AddCardPicture(index++, row.card);
  }
  // Later pictures lie on earlier ones. Null where there is no such card.
  CTL4STATICGRAPHIC* AddCardPicture(int index, std::string_view texture, int right = kCardRight,
                                    int bottom = kCardBottom);
  // For other controls on a card: their colour becomes the card's.
  void TintWithCard(int index, CTL4BASE* control);
  CTL4DYNAMICFRAME* Card(int index) const { return cardStack ? cardStack->GetCard(index) : nullptr; }
  // One of the cards; 0 when there are none.
  int CurrentCard() const { return currentCard; }
  void ShowPanel(std::string_view texture) { SetPicture("InfoPanel", texture); }

  bool repeatsWhileHeld = false;  // up and down

 private:
  struct Tinted {
    int card = 0;
    EntRef<CTL4BASE> control;
  };

  void OnStackNotice(int notification);
  void StartMove(int id);

  EntRef<CTL4CARDSTACK1> cardStack;
  std::vector<Tinted> tinted;
  AutoRepeat repeat;
  int currentCard = 0;
};

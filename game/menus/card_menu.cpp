/*
 * Keeps a stack of cards, the current index and the pictures on the cards in step. Keys do not
 * turn the stack directly: they are posted as clicks, and OnClick turns it. The stack reports back
 * through SLEV_CONTROL, and that notice updates currentCard before it calls OnCardChanged.
 */
#include "game/menus/card_menu.h"

#include <algorithm>

#include "engine/platform/frame_clock.h"
#include "engine/platform/input/input_queue.h"

void KVT1CARDMENU::BuildCards(int count, int first) {
  // With 5 cards a first of 9 becomes 4. Without cards the upper bound is max(-1, 0) = 0, so the
  // clamp still has a valid range.
  currentCard = std::clamp(first, 0, std::max(count - 1, 0));
  cardStack = Find<CTL4CARDSTACK1>("CardStack");
  if (!cardStack) return;
  cardStack->num = count;
  cardStack->current = currentCard;
  SlInputPostEvent(SLEV_CONTROL, cardStack->id, CTLN_CHANGED);
  cardStack->CreateCards();
}

CTL4STATICGRAPHIC* KVT1CARDMENU::AddCardPicture(int index, std::string_view texture, int right, int bottom) {
  CTL4STATICGRAPHIC* const picture = CreatePicture(Card(index), texture, right, bottom);
  if (!picture) return nullptr;
  // A card's alpha is its brightness, and the cards at the back are shrunk.
  picture->useParentAlpha = false;
  picture->filter = true;
  TintWithCard(index, picture);
  return picture;
}

void KVT1CARDMENU::TintWithCard(int index, CTL4BASE* control) { tinted.push_back({index, control}); }

int KVT1CARDMENU::Update(float dt) {
  // Copied anew in each update, so that a control follows its card's colour.
  for (const auto& [card, control] : tinted)
    if (control && cardStack) control->color = cardStack->GetCardColor(card);
  // A screen on top would get the key's release.
  if (!active) repeat.Release();
  // The key press has already posted the first click. While it is held, more follow after 0.35 s,
  // 0.32 s, 0.29 s and so on, down to 0.08 s.
  if (const std::optional<int> move = repeat.Step(GameFrameTime)) PostClick(*move);
  return Super::Update(dt);
}

void KVT1CARDMENU::OnStackNotice(int notification) {
  if (notification == CTLN_CHOSEN) OnCardChosen();
  if (notification != CTLN_CHANGED) return;
  currentCard = cardStack->current;
  OnCardChanged();
}

void KVT1CARDMENU::StartMove(int id) {
  PostClick(id);
  if (repeatsWhileHeld) repeat.Hold(id);
}

int KVT1CARDMENU::OnInput(const SLINPUTEVENT& event) {
  switch (event.type) {
    case SLEV_CONTROL:
      if (cardStack && event.value == cardStack->id) OnStackNotice(event.extra);
      break;
    case SLEV_PADUP_PRESS:
      StartMove(C_PREV);
      break;
    case SLEV_PADDOWN_PRESS:
      StartMove(C_NEXT);
      break;
    case SLEV_PADUP_RELEASE:
    case SLEV_PADDOWN_RELEASE:
      repeat.Release();
      break;
    case SL_MENUSELECT:
      PostClick(C_SELECT);
      break;
    case SLEV_PADB_PRESS:
      PostClick(C_BACK);
      break;
  }
  return kInputPassOn;
}

int KVT1CARDMENU::OnClick(int id) {
  if (cardStack && id == C_PREV) cardStack->PrevCard();
  if (cardStack && id == C_NEXT) cardStack->NextCard();
  return Super::OnClick(id);
}

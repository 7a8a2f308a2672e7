/*
 * Offers the pause menu as a row of cards, sells ammunition for the equipped weapon, and asks
 * before the player leaves a stage. Init takes control from the player and raises pauseMenuOpen,
 * and ResumeStage undoes both before it closes the menu. Selecting a card posts that card's click
 * id, so cards and buttons end in the same OnClick. The current card is kept in a static, which
 * lets a new instance of the menu open where the last one was left.
 */
#include "game/menus/round/pause_menu.h"

#include <array>

#include "engine/entity/event_senders.h"
#include "engine/entity/voice_paths.h"
#include "engine/host/text.h"
#include "engine/platform/input/input_queue.h"
#include "engine/platform/input/pads.h"
#include "engine/platform/sound/sound.h"
#include "engine/ui/controls/dynamic_frame.h"
#include "engine/ui/controls/static_text.h"
#include "game/menus/round/hud_controls.h"
#include "game/menus/shop/buy_results.h"
#include "game/session/kvt1_game.h"

namespace {

constexpr int kBuyWithZelcoinsId = 2006;
constexpr int kBuyWithGlintcoinsId = 2007;
constexpr int kOptionsId = 5001;
constexpr int kLeaveId = 5002;
constexpr int kResumeId = 5003;

struct PauseCard {
  std::string_view card;
  int clickId = 0;
};
constexpr int kAmmoCard = 1;  // its pictures are the ammunition's own
// The index is the position of the card, so kAmmoCard has to follow any change of order.
constexpr std::array<PauseCard, 4> kCards = {{
    {"Menu\\Kvt1CardResume.dds", kResumeId},
    {"Menu\\Controls\\UiCard.dds"},  // an empty card, while there is no ammunition
    {"Menu\\Kvt1CardOptions.dds", kOptionsId},
    {"Menu\\Kvt1CardExitEvent.dds", kLeaveId},
}};
// An item's card is drawn smaller than the others on the same sheet: this puts it in the middle of the place.
constexpr VECTOR3 kItemCardPlace{33, 24, 0};
constexpr std::string_view kPausedPanel = "Menu\\Kvt1PanelGamePaused.dds";

constexpr int kYesId = 0;
constexpr int kNoId = 1;
constexpr int VOX_ARE_YOU_SURE = 14;
constexpr int kVoiceSoundGroup = 6;

}  // namespace

void MENUINGAME::ReleaseShared() {
  lastCard = 0;
  pauseMenuOpen = false;
}

int MENUINGAME::Init() {
  layoutFiles = {"Menu\\Kvt1MenuInGame.ini", kBottomBarLayout};
  Super::Init();
  HideIds({C_BACK, C_MENUHELP});
  // Comes before the cards are built, since their pictures, the prices and the first OnCardChanged
  // depend on what it finds.
  FindAmmunition();
  BuildCards(static_cast<int>(kCards.size()), lastCard);
  for (int index = 0; index < static_cast<int>(kCards.size()); ++index) {
    const bool ammunitionCard = index == kAmmoCard && ammunition;
    auto* const picture = AddCardPicture(index, ammunitionCard ? ammunition->equipment->cardFile : kCards[index].card);
    if (picture && ammunitionCard) picture->SetPosition(kItemCardPlace);
  }
  if (ammunition) {
    SetText("TxtGoldCount2", Widen(std::to_string(ammunition->goldPrice)));
    SetText("TxtSilverCount2", Widen(std::to_string(ammunition->silverPrice)));
    AddOwnedAmount();
  }
  // Called by hand, so that the panel and the buy buttons fit the card the menu opens on.
  OnCardChanged();
  game->EnableControl(false);
  pauseMenuOpen = true;
  ShowCursor();
  return 0;
}

// Follows the equipped weapon to the item equipped for its ammunition type, and ends with null if
// a link is missing. An item without equipment data counts as none, because the card and panel
// files are later read from that data without another test.
void MENUINGAME::FindAmmunition() {
  const ItemInfo* const weaponItem = game->GetEquippedWeaponItem();
  const WeaponInfo* const weapon = weaponItem ? game->GetEquippedWeaponInfo(weaponItem->type) : nullptr;
  const ItemInfo* const item = weapon ? game->GetEquippedItem(weapon->ammoType, -1) : nullptr;
  ammunition = item && item->equipment ? item : nullptr;
}

void MENUINGAME::AddOwnedAmount() {
  constexpr int kBadgeEdge = 128;
  CTL4STATICGRAPHIC* const badge =
      AddCardPicture(kAmmoCard, "Menu\\ItemCards\\Kvt1OwnedAmtOverlay.dds", kBadgeEdge, kBadgeEdge);
  if (!badge) return;
  badge->SetPosition({-42, 60, 0});
  auto* const count =
      HudCreateLabel(*Card(kAmmoCard), "TxtAmmoOwned", "Fonts\\WaukeganLDOExtend12", 0xFFFFF3CE, 18, 100);
  if (!count) return;
  count->SetFlags(EF_PARENTRELATIVE);
  count->hAlign = HAL_CENTER;
  // For an item that the profile does not hold, the label keeps the empty text it was created
  // with.
  if (game->profile.HasItem(ammunition->id)) HudWrite(count, std::to_string(game->LocalPlayerState().ammo));
}

void MENUINGAME::OnCardChanged() {
  lastCard = CurrentCard();
  // Without ammunition the second card is just an empty one, with the paused panel and no buy
  // buttons.
  const bool isShop = lastCard == kAmmoCard && ammunition;
  ShowControls({"BtnBuyUseGold", "TxtGoldCount2"}, isShop && CanBuyWith(Currency::kZelcoins));
  ShowControls({"BtnBuyUseSilver", "TxtSilverCount2"}, isShop && CanBuyWith(Currency::kGlintcoins));
  ShowPanel(isShop ? ammunition->equipment->panelFile : kPausedPanel);
}

int MENUINGAME::OnClick(int id) {
  switch (id) {
    case C_SELECT:
      // The ammunition card has no click of its own, as buying goes through the two currency
      // buttons.
      if (CurrentCard() != kAmmoCard) PostClick(kCards[CurrentCard()].clickId);
      return kInputConsumed;
    case C_BACK:
    case kResumeId:
      return ResumeStage();
    case kOptionsId:
      return SwitchTo("MenuOptions", kLeaveBelow);
    case kLeaveId:
      return AskToLeave();
    case kBuyWithZelcoinsId:
      return Buy(Currency::kZelcoins);
    case kBuyWithGlintcoinsId:
      return Buy(Currency::kGlintcoins);
  }
  return Super::OnClick(id);
}

int MENUINGAME::Buy(Currency currency) {
  // The same test that decides whether the button is shown, made again when the click arrives.
  if (!CanBuyWith(currency)) return kInputConsumed;
  // The results screen takes the picture, the item and the currency from statics, so they are set
  // before it opens.
  MENUBUYRESULTS::SetCardPicture(ammunition->equipment->cardFile);
  MENUBUYRESULTS::SetItem(ammunition->id);
  currency == Currency::kZelcoins ? MENUBUYRESULTS::SetPayWithZelcoins() : MENUBUYRESULTS::SetPayWithGlintcoins();
  return DetourTo("MenuBuyResults");
}

int MENUINGAME::ResumeStage() {
  // Drops the input that gathered while the menu was open, so that it does not act on the stage.
  SlInputFlush();
  HideCursor();
  game->EnableControl(true);
  pauseMenuOpen = false;
  MenuPop(true);
  return kInputConsumed;
}

int MENUINGAME::AskToLeave() {
  // Read before the pop, which takes this menu off its parent; the question then goes onto the
  // same parent.
  ENTBASE* const holder = Parent();
  MenuPop(false);
  // Answering no opens the pause menu anew, and through lastCard it comes back on the exit card,
  // index 3.
  if (MENU3BASE* const question = MenuPush(holder, "MenuConfirmExitEvent")) question->SetCancelMenu("MenuInGame");
  return kInputConsumed;
}

int MENUCONFIRMEXITEVENT::Init() {
  layoutFiles = {"Menu\\Kvt1MenuConfirmExitEvent.ini"};
  Super::Init();
  ShowCursor();
  Ds2PlayVoice(kVoiceSoundGroup, DataFile(GameVoicePath(VOX_ARE_YOU_SURE)), DS2_VOLMAX, false);
  return 0;
}

int MENUCONFIRMEXITEVENT::OnInput(const SLINPUTEVENT& event) {
  // The pad's B button counts as a no.
  MapActionToControl(event, SLEV_PADB_PRESS, kNoId);
  return kInputPassOn;
}

int MENUCONFIRMEXITEVENT::OnClick(int id) {
  if (id == kYesId) return LeaveEvent();
  if (id != kNoId) return kInputPassOn;
  ENTBASE* const holder = Parent();
  MenuPop(false);
  MenuPush(holder, cancelMenu);
  return kInputConsumed;
}

int MENUCONFIRMEXITEVENT::LeaveEvent() {
  // Starts at 1, so the first pad stays active for the menus that follow.
  for (int pad = 1; pad < kPadCount; ++pad) SlPadSetActive(pad, false);
  // Runs while currentDiscipline still holds the discipline of the stage, which the next line
  // clears.
  game->OnStageEnded();
  game->currentDiscipline = kNoDiscipline;
  game->EndStage();
  MenuPop(false);
  SwitchTo("MenuMain", kLeaveBelow);
  GeSendEventQuit();
  return kInputConsumed;
}

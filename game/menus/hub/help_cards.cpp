/*
 * Shows the help panel that belongs to the current card. BuildCards starts from the remembered
 * card, and OnCardChanged stores the new one, plays the sound and swaps the panel.
 */
#include "game/menus/hub/help_cards.h"

namespace {

// CurrentCard indexes this table, so a card and its panel must share a row.
constexpr CardArt kCards[] = {
    {"Menu\\Kvt1CardWelcome.dds", "Menu\\Kvt1HelpWelcome.dds"},
    {"Menu\\Kvt1CardRank.dds", "Menu\\Kvt1HelpRank.dds"},
    {"Menu\\Kvt1CardZelcoins.dds", "Menu\\Kvt1HelpZelcoins.dds"},
    {"Menu\\Kvt1CardGlintcoins.dds", "Menu\\Kvt1HelpGlintcoins.dds"},
    {"Menu\\Kvt1CardArchery.dds", "Menu\\Kvt1HelpArchery.dds"},
    {"Menu\\Kvt1CardRiflery.dds", "Menu\\Kvt1HelpRifle.dds"},
    {"Menu\\Kvt1CardShotgunSkeet.dds", "Menu\\Kvt1HelpSkeet.dds"},
    {"Menu\\Kvt1CardShotgunTrap.dds", "Menu\\Kvt1HelpTrap.dds"},
};

}  // namespace

int MENUHELP::Init() {
  layoutFiles = {"Menu\\Kvt1MenuHelp.ini", kBottomBarLayout, kTopBarLayout};
  Super::Init();
  HideIds({C_SELECT, C_BACK, C_MENUHELP});
  // Shown after HideIds, so that this button stays visible whatever its id.
  ShowControl("BtnNavigateBack");
  SetTitle(u"HELP MENU");
  BuildCards(kCards, lastCard);
  OnCardChanged();
  return 0;
}

void MENUHELP::OnCardChanged() {
  lastCard = CurrentCard();
  PlayReleaseSound();
  ShowPanel(kCards[lastCard].panel);
}

int MENUHELP::OnInput(const SLINPUTEVENT& event) {
  if (event.type != SL_MENUSELECT) return Super::OnInput(event);
  // Selecting a card means going back here, by the same click id that OnClick answers.
  PostClick(C_BACK);
  return kInputPassOn;
}

int MENUHELP::OnClick(int id) { return id == C_BACK ? SwitchTo("MenuMain") : Super::OnClick(id); }

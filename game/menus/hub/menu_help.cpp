/*
 * Shows one page of help, chosen by the static topic, over the screen that opened it. Init lays
 * out the panel and copies the page's title and text into its controls. A pad press is mapped to
 * the id of the close control, so pad and mouse both end in OnClick, which pops the screen.
 */
#include "game/menus/hub/menu_help.h"

namespace {

// Shared by OnInput and OnClick. Both must use the same id, or the pad press would no longer close
// the page.
constexpr int kClose = 4000;

// Both views point at string literals, so a page owns no memory and the table can be a
// compile-time constant.
struct HelpPage {
  std::u16string_view title;
  std::u16string_view text;
};

// In the order of HelpTopic.
constexpr HelpPage kPages[] = {
    {u"MAIN MENU",
     u"Welcome to Fernhollow!\n\nThis is the Main Menu.  Use the mouse to select an option, then click on SELECT.  You "
     u"can also use the up and down arrows to move through the selections and press Enter to make your choice.\n\nAt "
     u"the top left of the screen you will see your current rank for the 3 sporting disciplines in the game: Archery, "
     u"Shotgun and Rifle.  You can also note how much expereince you need to earn to advance to the next rank.\n\nIn "
     u"the top right you can see your Zelcoin and Glintcoin balance.  Click on GET ZELCOINS to buy more Zelcoins "
     u"online."},
    {u"CHOOSE SPORT",
     u"Choose the sport you want to try on this menu.\n\nUse the mouse to select an option, then click on SELECT.  You "
     u"can also use the up and down arrows to move through the list of options and press Enter to make your "
     u"choice.\n\nRemember, you earn expereince separately for bow, shotgun and rifle sports!"},
    {u"CHOOSE EVENT",
     u"Choose the event you want to play.\n\nUse the mouse to select an option, then click on SELECT.  You can also "
     u"use "
     u"the up and down arrows to move through the list of options and press Enter to make your choice.\n\nYou'll earn "
     u"experience and Glintcoins as you play events.  There is a high-score table for each event.  Increase your rank, "
     u"upgrade your equipment and see if you can earn a spot in the top-10!"},
    {u"PRO SHOP",
     u"Choose your bow or gun on this screen.\n\nUse the mouse to select an option, then click on SELECT.  You can "
     u"also "
     u"use the up and down arrows to move through the list of options and press Enter to make your choice.\n\nIf an "
     u"item is available for purchase, you can click BUY to unlock it.  A confirmation screen will appear "
     u"first.\n\nEarn experience and rank-up to make more items available for purchase."},
    {u"PRO SHOP",
     u"Add accessories to your bow or gun on this screen.\n\nClick on the type of accessory you want to add or change. "
     u" "
     u"Most accessories change or improve the performance of your bow or gun.  Note that accessories can not be traded "
     u"between bows or guns as they are set up individually for each.  You will need to buy unique accessories for the "
     u"bow or gun you have selected.\n\nWhen ready, click Play to enter the event."},
};

}  // namespace

// topic has to be set before this runs, because the page is read once here and a later change does
// not alter an open screen. The topic is used directly as the index, so a topic added to HelpTopic
// needs a page at the same position in kPages.
int MENUMENUHELP::Init() {
  SetDefaults();
  layoutFiles = {"Menu\\Kvt1MenuMenuHelp.ini"};
  Super::Init();
  ShowControl("PanelHelp");
  SetText("TxtHelpTitle", kPages[topic].title);
  SetText("TxtHelp", kPages[topic].text);
  return 0;
}

int MENUMENUHELP::OnInput(const SLINPUTEVENT& event) {
  MapActionToControl(event, SLEV_PADB_PRESS, kClose);
  return kInputPassOn;
}

// Ids other than kClose are passed on untouched.
int MENUMENUHELP::OnClick(int id) {
  if (id != kClose) return kInputPassOn;
  MenuPop(true);
  return kInputConsumed;
}

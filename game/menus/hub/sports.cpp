/*
 * Lets the player choose a sport from a row of cards and carries that choice into the event menu.
 * Init clears the earlier choice, builds the cards from kSports and shows the panel and text of
 * the card that was chosen last. A click on a card, or on SELECT, ends in ChooseSport, which
 * stores the choice in the profile and the game before it switches screens.
 */
#include "game/menus/hub/sports.h"

#include "game/session/kvt1_game.h"

namespace {

// The id less this number is the row in kSports: the four cards have the ids 1 to 4 for the rows 0
// to 3.
constexpr int kFirstSportControl = 1;  // each card has a control id of its own

// Category and discipline are separate because skeet and trap are two categories that share the
// shotgun discipline.
struct Sport {
  std::string_view card;
  std::string_view panel;
  int category = 0;
  int discipline = kNoDiscipline;
  std::u16string_view text;
};

// The row number is also what the profile stores as firstSportCard, so a new order of rows changes
// which card an existing profile opens on.
constexpr Sport kSports[] = {
    {"Menu\\Kvt1CardArchery.dds", "Menu\\Kvt1PanelArchery.dds", kCategoryArchery, kDisciplineBow,
     u"Hone your shooting skills in one of America's fastest growing sports - 3D Archery.\n\nOriginally designed to "
     u"improve a hunter's shooting skills, 3D Archery has grown into a popular sport of its own in which shooters walk "
     u"a custom- designed course shooting at life-size 3D targets at stations along the way.General shooting skills, "
     u"estimating target distance, and even stamina are key factors in becoming proficient at 3D Archery."},
    {"Menu\\Kvt1CardRiflery.dds", "Menu\\Kvt1PanelRifle.dds", kCategoryRifle, kDisciplineRifle,
     u"Put your speed and accuracy to the test using an arsenal of rifles against a variety of marksmanship "
     u"challenges.\n\nIn this event, you will make your way through a vast array of realistic environments and "
     u"shooting "
     u"conditions while taking down regulation-sized paper targets at various positions and distances."},
    {"Menu\\Kvt1CardShotgunSkeet.dds", "Menu\\Kvt1PanelShotgunSkeet.dds", kCategorySkeet, kDisciplineShotgun,
     u"Skeet  is a recreational and competitive shotgun sport that requires quick reflexes and a steady aim in order "
     u"to "
     u"succeed.\n\nLead the target, line up the shot, and fire as clays cross overhead from high and low houses. "
     u"During "
     u"a round of skeet, either one or two clays are released onto the field, which is comprised of eight shooting "
     u"stations."},
    {"Menu\\Kvt1CardShotgunTrap.dds", "Menu\\Kvt1PanelShotgunTrap.dds", kCategoryTrap, kDisciplineShotgun,
     u"Take aim and experience oldest shotgun shooting sport in America - Trap.\n\nIn this event, outgoing clay "
     u"targets "
     u"are presented at a variety of shots angling left, right and straightaway over a course of five stations.  "
     u"Scoring is based on the percentage of targets broken over time."},
};

}  // namespace

int MENUEVENTS::Init() {
  layoutFiles = {"Menu\\MenuEvents.ini", kTopBarLayout, kBottomBarLayout};
  Super::Init();
  helpTopic = kHelpSports;
  game->eventCategory = 0;
  game->currentDiscipline = kNoDiscipline;
  SetTitle(u"CHOOSE SPORT");
  BuildCards(kSports, game->profile.firstSportCard);
  ShowCursor();
  PlayMenuSong();
  // Called by hand so that the first card gets its panel and text without a change of card.
  OnCardChanged();
  return 0;
}

void MENUEVENTS::OnCardChanged() {
  PlayReleaseSound();
  ShowPanel(kSports[CurrentCard()].panel);
  SetText("TxtInfo", kSports[CurrentCard()].text);
}

// The profile is saved before the switch. Category and discipline come from the same row, so they
// cannot disagree.
int MENUEVENTS::ChooseSport(int card) {
  game->profile.firstSportCard = card;
  game->SaveProfile();
  game->eventCategory = kSports[card].category;
  game->currentDiscipline = kSports[card].discipline;
  return SwitchTo("MenuStageSelect");
}

// Cards are tested first, so the other buttons need ids outside 1 to 4. SELECT does not choose
// directly but posts the click of the current card: card 2 posts id 3, which comes back here as
// row 2, skeet.
int MENUEVENTS::OnClick(int id) {
  if (IsIndexOf(id - kFirstSportControl, kSports)) return ChooseSport(id - kFirstSportControl);
  if (id == C_BACK) return SwitchTo("MenuMain");
  if (id == C_SELECT) PostClick(kFirstSportControl + CurrentCard());
  if (id == C_BUYPREMIUM) game->ScheduleBalanceRefresh();
  return Super::OnClick(id);
}

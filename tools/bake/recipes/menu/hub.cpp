/*
 * Bakes the menu's cards and information panels from three tables of subjects, and one more pair
 * for the player's statistics. Each table goes through WriteSubjects, which paints a card where
 * the row names one, then a panel with a title, a banner and body text, and writes each as its own
 * picture. What carries over from row to row is a running seed that picks the scenery, so the
 * order of the rows decides which hills a picture shows. Each recipe starts from a constant seed,
 * so none depends on another having run.
 */
#include "tools/bake/recipes/menu/illustration.h"

using namespace bake;
using namespace bake::menu;

// The cards and panels of the main menu, the sports and the help.

namespace {

// The banner starts at y 72 and is 164 high, so it ends at 236. The first line is centred 28 below
// that.
constexpr Point kTextCorner = {32, 264};
// Leaves the same 32 on the right as on the left: 640 - 2 * 32 = 576.
constexpr float kTextWidth = 576;

// The two names are std::string because a prefix is joined to them with +. The title and the text
// are views, which stay valid because the tables fill them from string literals.
struct Subject {
  std::string card;  // empty where another subject's card serves
  std::string panel;
  std::string_view title;
  Emblem emblem = Emblem::kFern;
  Hour hour = Hour::kDawn;
  std::string_view text = {};  // empty where the screen writes it
};

const Subject kMainMenu[] = {
    {"Help", "PanelHelp", "HELP", Emblem::kQuestion, Hour::kNoon},
    {"ChooseEvent", "PanelChooseEvent", "CHOOSE EVENT", Emblem::kTrophy, Hour::kDawn},
    {"News", "PanelNews", "NEWS", Emblem::kNews, Hour::kSunset,
     "The season is open!\n\nEleven events are waiting for you: archery in the meadow and along the woodland trail, "
     "rifle shooting across the valley floor at Valley Boards and Running Steel, clays on the hilltop, and shotgun "
     "sport in marsh and forest. Up on the winter ridge, Ridge Trap and Long Light are shot at dusk.\n\nThe Pro Shop "
     "has three bows, three rifles and three shotguns in stock. Every event keeps its own table of high scores, so "
     "come and make your mark."},
    {"Options", "PanelOptions", "OPTIONS", Emblem::kCog, Hour::kDusk},
    {"Logout", "PanelLogout", "LOG OUT", Emblem::kDoor, Hour::kSunset},
};

const Subject kSports[] = {
    {"Archery", "PanelArchery", "ARCHERY", Emblem::kArchery, Hour::kDawn},
    {"Riflery", "PanelRifle", "RIFLE", Emblem::kRifle, Hour::kNoon},
    {"ShotgunSkeet", "PanelShotgunSkeet", "SKEET", Emblem::kSkeet, Hour::kDusk},
    {"ShotgunTrap", "PanelShotgunTrap", "TRAP", Emblem::kTrap, Hour::kNoon},
};

// These texts have to fit by their length, since nothing measures the height. Lines are 25 apart,
// so a tenth line is centred on y 489 of a panel 520 high, and each empty line takes 12 more.
const Subject kHelp[] = {
    {"Welcome", "HelpWelcome", "WELCOME", Emblem::kFern, Hour::kDawn,
     "Fernhollow is a valley of outdoor sports, played in short scored rounds.\n\nPick CHOOSE EVENT on the main menu, "
     "then a sport, an event and your equipment. Every round earns a score for the leaderboard, experience towards "
     "your "
     "next rank, and Glintcoins to spend in the Pro Shop.\n\nTurn these cards with the mouse or the arrow keys. The "
     "HELP button explains the screen that you are on."},
    {"Rank", "HelpRank", "RANK", Emblem::kStar, Hour::kSunset,
     "You hold a separate rank with the bow, the rifle and the shotgun.\n\nHits and finished stations earn experience "
     "in "
     "the discipline that you are shooting. The bar at the top left shows how far it is to your next rank.\n\nA higher "
     "rank unlocks more events and better equipment, and steadies your aim."},
    {"Zelcoins", "HelpZelcoins", "ZELCOINS", Emblem::kZelcoin, Hour::kDusk,
     "Zelcoins are the gold coins. They buy weapons, accessories and ammunition in the Pro Shop.\n\nGET ZELCOINS, at "
     "the "
     "top right, opens the page that sells them in your browser.\n\nCONVERT changes Zelcoins into Glintcoins."},
    {"Glintcoins", "HelpGlintcoins", "GLINTCOINS", Emblem::kGlintcoin, Hour::kNoon,
     "Glintcoins are the silver coins, and you earn them by shooting well.\n\nSpend them in the Pro Shop on ammunition "
     "and on equipment that your rank has unlocked.\n\nYour balance is at the top right, and stays with your account."},
    {"", "HelpArchery", "ARCHERY", Emblem::kArchery, Hour::kDawn,
     "Walk the course from station to station, and put your arrow into the scoring rings of each target.\n\nArrows "
     "drop "
     "as they fly. Judge the distance, and aim with the sight pin that matches it: the lower the pin, the longer the "
     "shot.\n\nHold the right mouse button to draw, and click the left one to loose. Press Space to hold your breath "
     "and steady the aim. Arrows can be lost or broken, so bring spares."},
    {"", "HelpRifle", "RIFLE", Emblem::kRifle, Hour::kNoon,
     "Take on targets at many distances, as quickly and as cleanly as you can.\n\nThe right mouse button raises the "
     "scope, and the left one fires. Press Space to hold your breath and steady the aim, and R to reload.\n\nThe "
     "nearer to the "
     "centre, "
     "the more a hit is worth."},
    {"", "HelpSkeet", "SKEET", Emblem::kSkeet, Hour::kDusk,
     "Clays cross in front of you from a high house and a low house, singly or in pairs.\n\nShot takes time to get "
     "there. Swing with the clay, pull ahead of it, and fire with the left mouse button without stopping the "
     "gun.\n\nOf a pair, take the one that is leaving first."},
    {"", "HelpTrap", "TRAP", Emblem::kTrap, Hour::kNoon,
     "Targets fly away from you: to the left, to the right or straight ahead.\n\nShoot while they are still rising. "
     "The "
     "longer you wait, the smaller they get and the thinner your shot spreads.\n\nReload between shots with R."},
};

// The seed goes up before each use: a row with a card takes two, a row without takes one. From 40,
// the first four help subjects take 41 to 48 and the last four 49 to 52. Adding or dropping a row,
// or its card, changes the scenery of the rows after it.
void WriteSubjects(Output& out, std::span<const Subject> subjects, uint32_t seed) {
  for (const Subject& subject : subjects) {
    if (!subject.card.empty())
      WriteMenuArt(out, "Kvt1Card" + subject.card,
                   IllustratedCard(out, subject.title, subject.emblem, subject.hour, ++seed));
    Canvas panel = TitledPanel(out, subject.title);
    DrawBanner(out, panel, subject.emblem, subject.hour, ++seed);
    // Empty text never enters the paragraph's loop, so rows without text need no test here.
    DrawParagraph(out, panel, subject.text, kTextCorner, kTextWidth);
    WriteMenuArt(out, "Kvt1" + subject.panel, panel);
  }
}

}  // namespace

BAKE_RECIPE(MainMenuCards) { WriteSubjects(out, kMainMenu, 0); }
// The main menu uses seeds 1 to 10 and this table 21 to 28, so the tables share no scenery while
// they stay this short.
BAKE_RECIPE(SportCards) { WriteSubjects(out, kSports, 20); }
BAKE_RECIPE(HelpCards) { WriteSubjects(out, kHelp, 40); }

// MenuTest.ini lays the numbers and the bars into its three rows.
BAKE_RECIPE(PlayerStatsCard) {
  WriteMenuArt(out, "Kvt1CardPlayerStats", IllustratedCard(out, "PLAYER STATS", Emblem::kChart, Hour::kNoon, 60));
  Canvas panel = TitledPanel(out, "PLAYER STATS");
  // The wells start at 84, 224 and 364. Each is 124 high, which leaves 16 between them and ends
  // the last at 488 of 520.
  int top = 84;
  for (const std::string_view discipline : {"Bow", "Rifle", "Shotgun"}) {
    panel.Draw(Well(584, 124), 28, top);
    DrawGiltText(out, panel, discipline, {136, top + 28.0f}, 26, Align::kLeft);
    DrawParagraph(out, panel, "Experience", {136, top + 60.0f}, kTextWidth, 19, Mix(kMoss, kParchment, 0.6f));
    top += 140;
  }
  WriteMenuArt(out, "Kvt1PanelPlayerStats", panel);
}

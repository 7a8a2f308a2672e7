/*
 * Fills the top bar of a menu from the player's profile. Bind looks up the controls below a
 * screen's root and has to come before Refresh, which writes the balances, name, ranks and
 * experience. With a discipline chosen, its figures stay on view; with none, Cycle moves to the
 * next one as its timer runs out. The position in that cycle is held outside the objects, so
 * headers of different screens share it.
 */
#include "game/menus/menu_header.h"

#include "engine/entity/entity.h"
#include "engine/platform/text/language.h"
#include "engine/ui/controls/static_graphic.h"
#include "engine/ui/controls/status_bar.h"
#include "game/session/kvt1_game.h"

namespace {

constexpr float kCycleSeconds = 2;
constexpr int kEmblemWidth = 64;
constexpr int kEmblemBottom = 87;

// The names are those of the text controls in the layouts, by which Bind finds them.
struct DisciplineControls {
  std::string_view experience;
  std::string_view rank;
  int emblemLeft = 0;  // within the picture of all three
};
// Indexed by discipline, so the rows must follow the order of the discipline numbers. The emblems
// in the picture have an order of their own, with archery first.
constexpr std::array<DisciplineControls, kDisciplineCount> kDisciplines = {{
    {"TxtXPRifleCount", "TxtRankRifle", 64},
    {"TxtXPShotgunCount", "TxtRankShotgun", 128},
    {"TxtXPArcheryCount", "TxtRankArchery", 0},
}};

struct HeaderCycle {
  bool headerCycling = false;
  float cycleTimer = 0;
  int cycleIndex = 0;
} gCycle;

// A control that the layout lacks is passed over, which lets Refresh write without checks of its
// own.
void Caption(CTL4BASE* control, std::u16string_view text) {
  if (!control) return;
  control->SetCaption(text);
  control->Recalc();
}

}  // namespace

void MenuHeader::ResetCycle() { gCycle = {}; }

std::u16string MenuHeader::ExperienceText(ENTKVT1GAME& game, int discipline) {
  const std::u16string earned = FormatGroupedNumber(game.GetXp(discipline));
  // A result of 0 or less is taken to mean that there is no further rank.
  const int next = game.GetNextRankXp(discipline);
  return next > 0 ? earned + u" / " + FormatGroupedNumber(next) : earned;
}

void MenuHeader::Bind(ENTBASE* root) {
  zelcoins = EntFind<CTL4BASE>(root, "TxtGoldCount");
  glintcoins = EntFind<CTL4BASE>(root, "TxtSilverCount");
  profileName = EntFind<CTL4BASE>(root, "TxtProfileName");
  emblem = EntFind<CTL4STATICGRAPHIC>(root, "GfxDiscipline");
  rankBar = EntFind<CTL4STATBAR3COLOR>(root, "RankSlider");
  for (int discipline = 0; discipline < kDisciplineCount; ++discipline) {
    experience[discipline] = EntFind<CTL4BASE>(root, kDisciplines[discipline].experience);
    ranks[discipline] = EntFind<CTL4BASE>(root, kDisciplines[discipline].rank);
  }
}

void MenuHeader::Refresh(ENTKVT1GAME& game) {
  Caption(zelcoins, FormatGroupedNumber(game.profile.zelcoins));
  Caption(glintcoins, FormatGroupedNumber(game.profile.glintcoins));
  Caption(profileName, game.profile.name);
  for (int discipline = 0; discipline < kDisciplineCount; ++discipline) {
    Caption(ranks[discipline], FormatGroupedNumber(game.profile.rank[discipline]));
    Caption(experience[discipline], ExperienceText(game, discipline));
  }
  // The cycle index is left alone here, so a refresh does not send the display back to the first
  // discipline.
  gCycle.headerCycling = game.currentDiscipline == kNoDiscipline;
  ShowDiscipline(game, gCycle.headerCycling ? gCycle.cycleIndex : game.currentDiscipline);
}

void MenuHeader::Cycle(ENTKVT1GAME& game, float dt) {
  // The timer is counted down only while cycling, because the first test ends the expression
  // otherwise.
  if (!gCycle.headerCycling || (gCycle.cycleTimer -= dt) > 0) return;
  gCycle.cycleTimer = kCycleSeconds;
  // The remainder wraps the last discipline round to 0.
  gCycle.cycleIndex = (gCycle.cycleIndex + 1) % kDisciplineCount;
  ShowDiscipline(game, gCycle.cycleIndex);
}

// The texts of the other disciplines are hidden, not cleared, so a later turn needs no new
// captions.
void MenuHeader::ShowDiscipline(ENTKVT1GAME& game, int discipline) {
  for (int each = 0; each < kDisciplineCount; ++each)
    for (CTL4BASE* const text : {experience[each].Get(), ranks[each].Get()})
      if (text) text->SetVisible(each == discipline);
  SetDisciplineGraphic(discipline);
  if (rankBar && IsIndexOf(discipline, kDisciplines)) rankBar->SetValue(game.GetRankProgress(discipline));
}

// For shotgun the left edge is 128, so the emblem shows the pixels from 128 to 192 across and 0 to
// 87 down.
void MenuHeader::SetDisciplineGraphic(int discipline) {
  if (!emblem || !IsIndexOf(discipline, kDisciplines)) return;
  const int left = kDisciplines[discipline].emblemLeft;
  emblem->SetPixelUV(left, 0, left + kEmblemWidth, kEmblemBottom);
}

/*
 * Builds the score card of a station by matching the targets under review with the local player's
 * hits, and adds the station to the round's summary. All of this happens once, in Init, which also
 * empties the hit list for the next station. After that the screen only reacts: a results event
 * highlights the row of its target, and input sets the flag that the stage script polls.
 */
#include "game/menus/round/station_over.h"

#include <algorithm>
#include <span>

#include "engine/host/text.h"
#include "engine/ui/controls/static_text.h"
#include "engine/ui/menu/menu_builders.h"
#include "game/player/targets/tactical_target.h"
#include "game/session/kvt1_game.h"
#include "game/session/rules/units.h"

namespace {

constexpr int kFirstRowY = -200;
constexpr int kRowHeight = 30;
constexpr std::array kColumnX = {50, 180, 300};
constexpr uint32_t kCurrentRowColor = 0xFFFFFF00;
constexpr uint32_t kOtherRowColor = 0xFF4B512A;
constexpr size_t kTargetSlot = 2;

// Entries from hitCount on may be left over from an earlier station, so the search stops there.
// Further hits on the same target are passed over.
const PLAYERSTATE::Hit* FirstHitOn(const PLAYERSTATE& player, std::string_view targetName) {
  const auto hits = std::span(player.hitList).first(player.hitCount);
  const auto hit = std::ranges::find(hits, targetName, &PLAYERSTATE::Hit::name);
  return hit == hits.end() ? nullptr : &*hit;
}

}  // namespace

void MENUSTATIONOVER::AddProperties(PropertyList<MENUSTATIONOVER>& props) {
  props.Bool("done", &Self::done);
  props.Bool("arrowHitWorld", &Self::arrowHitWorld);
  props.Bool("arrowHitTarget", &Self::arrowHitTarget);
  props.Bool("arrowLost", &Self::arrowLost);
  props.Bool("timeExpired", &Self::timeExpired);
}

int MENUSTATIONOVER::Init() {
  layoutFiles = {"Menu\\Kvt1MenuStationOver.ini"};
  Super::Init();
  BuildTable();
  return 0;
}

void MENUSTATIONOVER::BuildTable() {
  PLAYERSTATE& player = game->LocalPlayerState();
  const ENTBASE* const camera = EntFindName(GetRoot(), "MainCamera");
  int glintcoins = 0;
  // The award for the station itself comes first, so a card full of misses still shows some
  // experience.
  int xp = ENTKVT1GAME::kStationXp;
  for (const ENTTACTICALTARGET& target : EntInstances<ENTTACTICALTARGET>()) {
    if (!target.reviewMode) continue;
    ++player.summary.claysLaunched;
    // The display name is the only link between a target and its hit, so targets under review need
    // different names.
    if (const PLAYERSTATE::Hit* const hit = FirstHitOn(player, target.displayName)) {
      AddRow(target.displayName, hit->distance, std::to_string(hit->points));
      glintcoins += hit->glintcoins;
      xp += hit->xp;
    } else {
      // A miss has no recorded distance, so it is measured from the camera, or shown as 0 without
      // one.
      AddRow(target.displayName, camera ? Vec3Length(target.CopyPos() - camera->CopyPos()) : 0, "Miss");
    }
  }
  // Practice shows no earnings, yet the targets and the station still count in the summary.
  SetNumber("TxtGlintcoinsEarned", game->practiceMode ? 0 : glintcoins);
  SetNumber("TxtXPEarned", game->practiceMode ? 0 : xp);
  ++player.summary.stations;
  // Must follow the loop, which reads the hits. A second call would find none and count the
  // station twice.
  player.hitCount = 0;
}

void MENUSTATIONOVER::AddRow(const std::string& targetName, float distance, const std::string& points) {
  ENTBASE* const frame = Find("Frame2");
  if (!frame) return;
  // Taken before the new row is added: the first row lies at -200, the third at -140.
  const int y = kFirstRowY + kRowHeight * static_cast<int>(rows.size());
  // The added half rounds to the nearest yard: 20 metres are 21.87 yards and show as 22.
  const std::array cells = {targetName, Format("%i Yards", ToInt(distance * kYardsPerMetre + 0.5f)), points};
  Row& row = rows.emplace_back(Row{targetName, {}});
  for (size_t column = 0; column < cells.size(); ++column)
    row.texts[column] = MenuCreateStaticText(Widen(cells[column]), kColumnX[column], y, HAL_LEFT, frame);
}

void MENUSTATIONOVER::Activate() {
  Super::Activate();
  game->ResumeGame();
}

int MENUSTATIONOVER::GameEvent(int code, const GameEventData& data) {
  if (code != KVT1_RESULTSTARGET) return kVisitChildren;
  const auto* const target = EntCast<ENTTACTICALTARGET>(data.Args().Entity(kTargetSlot));
  if (!target) return kVisitChildren;
  // Every row is coloured anew, which also takes the highlight off the row that had it.
  for (const Row& row : rows)
    for (CTL4BASE* const text : row.texts)
      if (text) text->color = row.targetName == target->displayName ? kCurrentRowColor : kOtherRowColor;
  return kVisitChildren;
}

int MENUSTATIONOVER::OnInput(const SLINPUTEVENT& event) {
  // The pad's select button counts too, or a pad alone could not go on.
  if (IsAnyKey(event) || event.type == SL_MENUSELECT) done = true;
  return kInputPassOn;
}

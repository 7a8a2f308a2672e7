/*
 * Writes two developer readouts over the in-game screen: the place of the entity that takes the
 * input, and the range from the camera to the selection. Build has to run first, since it makes or
 * finds the controls that the other methods use. The toggles flip a flag each, and Update
 * refreshes the texts from the current state of the game.
 */
#include "game/menus/round/stage_debug_info.h"

#include "engine/entity/entity.h"
#include "engine/entity/utility/viewport.h"
#include "engine/host/text.h"
#include "engine/platform/frame_clock.h"
#include "engine/ui/controls/static_text.h"
#include "engine/world/view/menu_root.h"
#include "engine/world/view/scene_view.h"
#include "game/menus/round/hud_controls.h"
#include "game/player/player.h"
#include "game/session/kvt1_game.h"
#include "game/session/rules/units.h"

namespace {

constexpr int kFirstDebugId = 4;
constexpr int kPlaceTextId = 13;
constexpr int kLastDebugId = 17;
constexpr uint32_t kWhite = 0xFFFFFFFF;
constexpr uint32_t kGreen = 0xFF00FF00;

std::string PlaceReport(const ENTBASE& entity) {
  const VECTOR3 at = entity.CopyPos();
  // A frame time of zero reports a rate of 0 instead of dividing by it.
  const float frameRate = GameRealFrameTime > 0 ? 1 / GameRealFrameTime : 0;
  std::string place = Format("pos %6.2f, %6.2f, %6.2f\nfps:%5.2f\n", at.x, at.y, at.z, frameRate);
  if (!EntCast<ENTKVT1PLAYER>(&entity)) return place;
  // The unit x axis taken through the world matrix is the point one metre to the player's right:
  // an unturned player at x 10, z 5 gives 11 and 5.
  const VECTOR3 right = Vec3TransformPoint(kAxisX, entity.GetWorldMatrix());
  const int degrees = ToInt(ToDegrees(entity.GetYaw()));
  return place + Format("heading: %i\n1m right: x=%6.2f, z=%6.2f\n", degrees, right.x, right.z);
}

// The views always carry the selection flag, so that the editor's selection pass goes through them.
bool IsSelected(ENTBASE& entity) {
  return entity.TestFlags(EF_SELECTED) && !EntCast<ENTSCENEVIEW>(&entity) && !EntCast<ENTVIEWPORT>(&entity) &&
         !EntCast<ENTMENUROOT>(&entity);
}

// Empty without the camera or a selection.
std::string RangeReport(ENTBASE* root) {
  const ENTBASE* const camera = EntFindName(root, "MainCamera");
  const ENTBASE* selected = nullptr;
  // The visit does not stop at a match, so the test for null keeps the first one.
  EntVisitAll(root, [&](ENTBASE& entity) {
    if (!selected && IsSelected(entity)) selected = &entity;
  });
  if (!camera || !selected) return {};
  return Format("Cam to Target: %f yards\n", Vec3Length(selected->CopyPos() - camera->CopyPos()) * kYardsPerMetre);
}

}  // namespace

void StageDebugInfo::Build(ENTBASE& screen) {
  int id = kFirstDebugId;
  // The two labels take ids 4 and 5, which puts them in the range that SwitchControls goes
  // through.
  for (const int y : {24, 38})
    if (auto* const line = HudCreateLabel(screen, Format("TxtDebug%i", id), kHudDebugFont, kWhite, 10, y))
      line->id = id++;
  // Gets no id from that range here; Update blanks it when the range is off.
  rangeText = HudCreateLabel(screen, "TxtRange", kHudDebugFont, kGreen, 400, 10);
  placeText = CtlFindById(&screen, kPlaceTextId);
  SwitchControls(screen);
}

void StageDebugInfo::Toggle(ENTBASE& screen) {
  on = !on;
  SwitchControls(screen);
}

void StageDebugInfo::SwitchControls(ENTBASE& screen) const {
  for (int id = kFirstDebugId; id <= kLastDebugId; ++id) {
    // Hides first and shows again only when switched on, so one loop serves both states. Ids
    // without a control are skipped.
    CTL4BASE* const control = CtlHideById(&screen, id);
    if (!control || !on) continue;
    control->Enable();
    control->SetVisible(true);
  }
}

void StageDebugInfo::Update(ENTKVT1GAME& game) const {
  if (on && game.inputEntity) HudWrite(placeText, PlaceReport(*game.inputEntity));
  HudWrite(rangeText, showsRange ? RangeReport(game.GetRoot()) : "");
}

// GAME: input, the developer keys and the editor that one of them opens.

#include "engine/app/editor_host.h"
#include "engine/app/game.h"
#include "engine/app/menu_navigation.h"
#include "engine/entity/ent_tree.h"
#include "engine/entity/script/lua_script.h"
#include "engine/platform/input/input_queue.h"
#include "engine/platform/input/pads.h"
#include "engine/platform/system_hooks.h"
#include "engine/platform/timer.h"

namespace {

constexpr std::pair<int, float> kTimeKeys[] = {{GFN_TIMEX0, 0},        {GFN_TIMEDIV20, 0.05f}, {GFN_TIMEDIV10, 0.1f},
                                               {GFN_TIMEDIV8, 0.125f}, {GFN_TIMEDIV4, 0.25f},  {GFN_TIMEDIV2, 0.5f},
                                               {GFN_TIMENORMAL, 1},    {GFN_TIMEX2, 2},        {GFN_TIMEX4, 4},
                                               {GFN_TIMEX8, 8},        {GFN_TIMEX10, 10}};

// Each key flips one bit of the draw mask: with a mask of 15, GFN_TGLLAYER2 gives 11, and pressed
// again 15.
constexpr std::pair<int, uint32_t> kLayerKeys[] = {
    {GFN_TGLLAYER0, 1}, {GFN_TGLLAYER1, 2}, {GFN_TGLLAYER2, 4}, {GFN_TGLLAYER3, 8}};

constexpr std::pair<int, bool DebugSwitches::*> kSwitchKeys[] = {{GFN_FOLIAGE2BOX, &DebugSwitches::showFoliageTiles},
                                                                 {GFN_DRAWHITZONES, &DebugSwitches::showHitZones},
                                                                 {GFN_DRAWNAMES, &DebugSwitches::showAnimalNames}};

void CyclePathDisplay() {
  constexpr int kModes = 3;
  auto& mode = gEngine.debug.pathDisplay;
  // Wraps around: mode 2 becomes (2 + 1) % 3 = 0.
  mode = static_cast<DebugSwitches::PathDisplay>((static_cast<int>(mode) + 1) % kModes);
}

// Outside a walk nothing else keeps an entity that destroys itself.
void HandTo(ENTBASE* entity, const SLINPUTEVENT& event) {
  if (!entity) return;
  const EntPin pin(*entity);
  entity->HandleInput(event);
}

// Does nothing when the program supplied no such action or there is no game object.
void TellGameObject(const std::function<void(ENTBASE&)>& action) {
  if (action && gEngine.gameEntity) action(*gEngine.gameEntity);
}

}  // namespace

void GAME::ProcessInput() {
  // Comes first, so that pad events are handled in this frame along with the others.
  PostPadEvents();
  SlSysInputHook();
  while (auto event = SlInputGetEvent()) {
    // The selected entities get the event before the key bindings and menu navigation have worked
    // on it; those further down get it afterwards. The check also guards ForEachSelected, which
    // uses editorHost without testing it.
    if (windowed && IsEditorOpen()) ForEachSelected([&](ENTBASE& entity) { entity.EditInput(*event); });
    keyBindings.Translate(*event);
    GameKeyToMenuNav(*event);
    EntInputTree(menuScene, *event);
    HandTo(gEngine.gameEntity, *event);
    HandTo(gEngine.keyboardEntity, *event);
    HandleDeveloperKey(event->type);
  }
}

void GAME::PostPadEvents() {
  SlPadPoll();
  SlPadPostEvents(0);
  const uint32_t pressed = SlPadGet(0).pressed;
  if (pressed & SLPAD_RTHUMB) SlInputPostEvent(GFN_DEBUGDISPTOGGLE);
  if (pressed & SLPAD_LTHUMB) gEngine.debug.treesKeepNearModel ^= true;
  // Posted for each pad in every call, whether or not anything on it changed.
  for (int pad = 0; pad < kPadCount; ++pad) SlInputPostEvent(SLEV_PADSTATE, 0, pad);
}

void GAME::HandleDeveloperKey(int keyFunction) {
  for (const auto& [key, factor] : kTimeKeys) {
    if (key != keyFunction) continue;
    // Replaces the previous factor: GFN_TIMEX2 and then GFN_TIMEX4 gives 4, not 8.
    timeFactor = factor;
    ApplyTimeScale();
  }
  for (const auto& [key, layer] : kLayerKeys)
    if (key == keyFunction) ENTBASE::drawLayerMask ^= layer;
  for (const auto& [key, debugSwitch] : kSwitchKeys)
    if (key == keyFunction) gEngine.debug.*debugSwitch ^= true;

  switch (keyFunction) {
    case GFN_SCREENDUMP:
      return ScreenDump();
    case GFN_TGLWPTPATHVIS:
      return CyclePathDisplay();
    case GFN_HIDEHUD:
      return TellGameObject(parts.toggleHud);
    case GFN_CHEATRANK10:
      return TellGameObject(parts.cheatRank10);
    case GFN_ACTIVATEEDITOR:
      return OpenEditor();
  }
}

bool GAME::IsEditorOpen() const { return editorHost && editorHost->IsOpen(); }

void GAME::OpenEditor() {
  if (!editorHost || !windowed || editorHost->IsOpen()) return;
  // It is still set when the editor closed earlier in this same frame.
  if (!savedMouse) savedMouse = SavedMouse{cursorShown, mouseLock};
  // This call and the next overwrite cursorShown and mouseLock, so the mouse state must be saved
  // before them.
  ShowCursor();
  SetMouseLock(false);
  editorHost->SetRootEntity(gEngine.root);
  editorHost->Open(*window);
  LbRunScriptFile(gEngine.dataPath + "EditorInit.lua");
}

// The caller must make sure that there is an editor host.
void GAME::UpdateEditor() {
  editorHost->Update(timer->gameDt);
  // Asked after Update, which may have closed the editor; the mouse is then given back in the same
  // call.
  if (editorHost->IsOpen()) {
    ForEachSelected([this](ENTBASE& entity) { entity.EditUpdate(timer->scaledDt); });
  } else if (savedMouse) {
    savedMouse->cursorShown ? ShowCursor() : HideCursor();
    // Must follow the cursor's restoration, because a lock is refused while the cursor is shown. A
    // game that had the cursor hidden and the mouse locked gets both back.
    RequestMouseLock(savedMouse->locked);
    // Makes the restoration happen once per closing and lets the next opening save afresh.
    savedMouse.reset();
  }
}

// Asks for the selection at every step, because a visit may change it.
void GAME::ForEachSelected(const std::function<void(ENTBASE&)>& visit) {
  for (size_t i = 0; i < editorHost->GetSelection().size(); ++i) {
    ENTBASE* entity = editorHost->GetSelection()[i];
    if (!entity) continue;
    // Holds the entity until the visit returns, even if the visit destroys it.
    const EntPin pin(*entity);
    visit(*entity);
  }
}

/*
 * Draws a page of figures over the frame and measures the frame rate. A toggle event steps through
 * the pages and clicks pick one directly; both only set page, which Draw reads. Draw switches to a
 * flat projection in pixels, prints through DrawOverlayPage and then puts the viewport and the
 * projection back for whatever is drawn next.
 */
#include "game/menus/developer/overlay.h"

#include "engine/entity/engine_state.h"
#include "engine/entity/script/script_manager.h"
#include "engine/platform/input/input_event.h"
#include "engine/platform/input/key_functions.h"
#include "engine/platform/timer.h"
#include "engine/render/kernel/device.h"
#include "engine/render/kernel/transforms.h"
#include "engine/render/kernel/view.h"
#include "engine/render/material/draw_with.h"
#include "engine/ui/common/control_state.h"
#include "engine/ui/common/flat_draw.h"
#include "engine/ui/menu/menu_stack.h"
#include "engine/world/water/reflection_plane.h"
#include "game/menus/developer/overlay_pages.h"

namespace {

constexpr int C_VIDEO = 5000;
constexpr int C_AUDIO = 5001;
constexpr int C_SCRIPTS = 5002;
constexpr int kSwitchOff = 5003;
constexpr int C_EXIT = 5004;

constexpr int kFramesPerMeasurement = 10;
constexpr float kDepth = 200;
constexpr float kReflectionSize = 256;

}  // namespace

MENUDEBUG::MENUDEBUG() = default;
MENUDEBUG::~MENUDEBUG() = default;

int MENUDEBUG::Init() {
  Super::Init();
  SetName(GetClassName());
  font = TEXFONT2::GetOrLoad(gEngine.dataPath + "Fonts\\CourierNew9o");
  material = SHADER1::Find("Hud");
  // Published so that scripts can use by name the same ids that OnClick compares against.
  ScriptManager& scripts = ScriptManager::Instance();
  scripts.SetGlobalNumber(C_VIDEO, "C_VIDEO");
  scripts.SetGlobalNumber(C_AUDIO, "C_AUDIO");
  scripts.SetGlobalNumber(C_SCRIPTS, "C_SCRIPTS");
  scripts.SetGlobalNumber(C_EXIT, "C_EXIT");
  return 0;
}

int MENUDEBUG::OnInput(const SLINPUTEVENT& event) {
  // The remainder leads from the last page back to 0.
  if (event.type == GFN_DEBUGDISPTOGGLE) page = (page + 1) % kOverlayPageCount;
  return event.type == SLEV_CONTROL && event.extra == CTLN_CLICKED ? OnClick(event.value) : kInputPassOn;
}

int MENUDEBUG::OnClick(int id) {
  if (id == C_VIDEO) page = kOverlayVideo;
  if (id == C_AUDIO) page = kOverlayAudio;
  if (id == C_SCRIPTS) page = kOverlayScripts;
  if (id == kSwitchOff) Deactivate();
  if (id != C_EXIT) return kInputPassOn;
  MenuPop(true);
  return kInputConsumed;
}

void MENUDEBUG::MeasureFrameRate() {
  if (++frameCount < kFramesPerMeasurement) return;
  const uint64_t now = SlTimeMs();
  // Ten frames in 160 ms give 10 * 1000 / 160 = 62.5. If the clock has not moved, the old figure
  // stays, which avoids a division by zero.
  if (now > measuredAt) framesPerSecond = kFramesPerMeasurement * 1000.0f / static_cast<float>(now - measuredAt);
  measuredAt = now;
  frameCount = 0;
}

void MENUDEBUG::DrawReflectionMap() {
  const auto* const plane = EntFind<ENTREFLECTIONPLANE>(GetRoot(), "ReflectionPlane1");
  if (plane && plane->Texture())
    UiDrawPicture(material, plane->Texture(), {0, 0, kReflectionSize, kReflectionSize}, {0, 0, 1, 1}, 0xFFFFFFFF, true);
}

int MENUDEBUG::Draw() {
  // Stands ahead of the early return, so that frames are counted while no page is shown and a
  // newly opened page has a current figure.
  MeasureFrameRate();
  if (!active || page == kOverlayOff) return kVisitChildren;

  // Both are copied before they are changed below; without the copies, later drawing would get
  // this flat view.
  const D3DVIEWSTATE view = gView;
  const MAT4 projection = D3dGetProjection();
  const int width = gD3d.backBufferWidth, height = gD3d.backBufferHeight;
  D3dSetViewport(0, 0, width, height);
  D3dSetProjection(D3dOrtho(static_cast<float>(width), static_cast<float>(height), 0, kDepth));
  D3dSetWorld(Mat4Identity());

  DrawReflectionMap();
  if (font) DrawOverlayPage(*font, page, framesPerSecond);

  D3dSetViewport(view.x, view.y, view.width, view.height, view.minZ, view.maxZ);
  D3dSetProjection(projection);
  return kVisitChildren;
}

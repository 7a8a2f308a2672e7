/*
 * Takes the instance lock, opens the window, creates the graphics device and runs the loop, then
 * releases device, window and lock in the opposite order. Start ends by setting active and ready;
 * from then on Step passes the window's events to HandleEvent and calls RunFrame while active is
 * set. Closing only clears those two flags and hides the window, so Run returns and End can still
 * call Shutdown with device and window alive. RunFrame notices a lost device and has ResetDevice
 * bring it back before anything is drawn again.
 */
#include "engine/app/game_app.h"

#include <algorithm>
#include <utility>

#include "engine/app/window_icon.h"
#include "engine/host/clock.h"
#include "engine/host/device_loss.h"
#include "engine/host/events.h"
#include "engine/host/files.h"
#include "engine/host/instance_lock.h"
#include "engine/host/paths.h"
#include "engine/host/window.h"
#include "engine/platform/input/input_queue.h"
#include "engine/platform/input/keyboard_mouse.h"
#include "engine/platform/log.h"
#include "engine/platform/progress.h"
#include "engine/platform/system.h"
#include "engine/render/draw/billboards.h"
#include "engine/render/kernel/buffers.h"
#include "engine/render/kernel/device.h"
#include "engine/render/kernel/lights.h"
#include "engine/render/kernel/stage.h"
#include "engine/render/kernel/view.h"
#include "engine/render/texture/texture_slots.h"

namespace {

constexpr host::Size kMinimumWindow = {640, 480};
constexpr uint32_t kIdleWaitMs = 250;  // an inactive application still looks for a second instance's knock
constexpr int kFilteredStages = 4;
constexpr int kTextureSlots = 4;

// The object last constructed or last given a window. A destructor clears it only while it still
// points at that same object.
GAMEAPP* instance = nullptr;

void LogSession(const char* what) {
  const host::DateTime now = host::LocalTime();
  SlLog(SLLOG_GENERAL, "Debug Session %s %02i/%02i/%04i %02i:%02i:%02i\n", what, now.month, now.day, now.year, now.hour,
        now.minute, now.second);
}

void SetLinearFilters() {
  for (int stage = 0; stage < kFilteredStages; ++stage) D3dStage(stage).Linear();
}

void SetStatesAfterReset() {
  D3dSetCullMode(gpu::Cull::kCounterClockwise);
  D3dSetZFunc(gpu::Compare::kLessEqual);
  D3dSetLighting(false);
  D3dSetFogEnable(false);
  D3dSetAlphaBlend(true);
  D3dSetSrcBlend(gpu::Blend::kSrcAlpha);
  D3dSetDestBlend(gpu::Blend::kInvSrcAlpha);
  D3dSetAlphaTest(true);
  // Together with the greater-than test below, a pixel with alpha 2 is dropped and one with alpha
  // 3 is drawn.
  D3dSetAlphaRef(2);
  D3dSetAlphaFunc(gpu::Compare::kGreater);
  D3dStage(0).ColorAndAlpha(gpu::Select(gpu::Arg::kFactor));
  D3dStage(1).Off();
  SetLinearFilters();
}

}  // namespace

GAMEAPP::GAMEAPP() { instance = this; }

GAMEAPP::~GAMEAPP() {
  if (instance == this) instance = nullptr;
}

GAMEAPP* GAMEAPP::Instance() { return instance; }

int GAMEAPP::Main() {
  if (Start() == 0) {
    Run();
    End();
  }
  return exitCode;
}

int GAMEAPP::Start() {
  // TakeInstanceLock has set exitCode itself: 1 for a lock error, untouched when the program
  // already runs.
  if (!TakeInstanceLock()) return -1;
  if (!CreateMainWindow()) {
    exitCode = kExitFailure;
    ReleasePlatform();
    return -1;
  }
  // PreInit may change sizes, windowed and debugLog, so placing the window, starting the log and
  // creating the device must come after it. exitCode is left alone here, so a plain refusal does
  // not count as a failure.
  if (PreInit() == -1) {
    ReleasePlatform();
    return -1;
  }
  PlaceWindow();
  StartLog();
  if (!CreateDevice()) {
    exitCode = kExitFailure;
    ReleaseDevice();
    ReleasePlatform();
    return -1;
  }
  window->SetCursorVisible(cursorShown);
  window->Show();
  PostShow();
  D3dSetNormalizeNormals(true);
  Init();
  // Set directly, without Activate and its AppActivate. HandleEvent ignores events until ready is
  // set, so none reaches the application before Init is done.
  active = ready = true;
  SlInputStart();
  SlInputSetFocus(window->HasFocus());
  host::WatchForDeviceLossRequests();
  return 0;
}

void GAMEAPP::Run() {
  while (Step())
    if (!active) host::WaitForEvents(*window, kIdleWaitMs);
}

bool GAMEAPP::Step() {
  if (!ready) return false;
  if (instanceLock->TakeKnock()) window->Raise();
  while (const auto event = host::NextEvent(*window)) HandleEvent(*event);
  // Asked again because one of the events may have closed the window.
  if (!ready) return false;

  // The request is taken even if the application is active, since the frame draws anyway. An
  // inactive application draws only on request.
  const bool redraw = std::exchange(needsRedraw, false);
  if (active) {
    RunFrame();
  } else if (redraw && !minimized && !deviceLost) {
    Render();
  }
  // For a quit asked for during the frame; a close event has already left through the check above.
  if (quitRequested) CloseWindow();
  return ready;
}

void GAMEAPP::End() {
  active = ready = false;
  SlInputStop();
  // Comes before ReleaseDevice, so that the application can let go of its graphics resources while
  // the device exists.
  Shutdown();
  ReleaseDevice();
  if (debugLog) LogSession("stopped");
  ReleasePlatform();
}

// A failed reset leaves deviceLost set and the dynamic buffers gone, and RunFrame tries again in a
// later frame. DeviceLost can therefore be called several times before one DeviceReset, and
// overrides must bear that.
int GAMEAPP::ResetDevice() {
  ReleaseDynamicBuffers();
  D3dBillboardsLost();
  DeviceLost();
  if (D3dResetDevice() != 0) return -1;
  deviceLost = false;
  // Must precede the states below, so that they are not compared with values from before the
  // reset.
  D3dInvalidateStateCache();
  SetStatesAfterReset();
  D3dLightsReapply();
  CreateDynamicBuffers();
  D3dBillboardsRestore();
  // Last, so that the application finds states, lights and dynamic buffers already restored.
  DeviceReset();
  return 0;
}

void GAMEAPP::ShowCursor() {
  // Kept even without a window; Start applies it once there is one.
  cursorShown = true;
  if (window) window->SetCursorVisible(true);
}

void GAMEAPP::HideCursor() {
  cursorShown = false;
  if (window) window->SetCursorVisible(false);
}

void GAMEAPP::SetMouseLock(bool on) {
  mouseLock = on;
  HoldPointer();
}

void GAMEAPP::SetMenuPointerShown(bool shown) {
  menuPointerShown = shown;
  HoldPointer();
}

// Joins the two wishes and tells the window only about a change. With mouseLock on and the menu
// pointer shown, hold is false; when that pointer goes, the same call makes it true.
void GAMEAPP::HoldPointer() {
  const bool hold = mouseLock && !menuPointerShown;
  if (hold == pointerHeld) return;
  pointerHeld = hold;
  if (window) window->SetMouseLock(hold);
}

// A lock refused because the cursor is shown is forgotten, not postponed: a later HideCursor does
// not bring it back.
void GAMEAPP::RequestMouseLock(bool on) { SetMouseLock(on && !cursorShown); }

void GAMEAPP::CenterCursor() {
  if (window) window->WarpCursor({windowWidth / 2, windowHeight / 2});
}

void GAMEAPP::AppActivate() {
  SlDiKbdAcquire(true);
  SlDiMouseAcquire(true);
}

void GAMEAPP::AppDeactivate() {
  SlDiKbdAcquire(false);
  SlDiMouseAcquire(false);
}

void GAMEAPP::Resize(int width, int height) {
  D3dSetScreenSize(width, height);
  windowWidth = width;
  windowHeight = height;
}

// Three outcomes: a lock error is shown to the player and fails the start, a running program is
// knocked on, and otherwise this program keeps the lock until ReleasePlatform.
bool GAMEAPP::TakeInstanceLock() {
  const std::string path = SlMakeUserDir(title, "Saves") + ".instance";
  auto lock = std::make_unique<host::InstanceLock>(path);
  // Whatever stands there is somebody else's: the game neither uses it nor starts beside it unguarded.
  if (host::HoldsNoFile(lock->Error())) {
    const std::string reason = host::ResolvePath(path) + ": " + host::FileErrorText(lock->Error());
    SlLog(SLLOG_GENERAL, "** ERROR ** the lock against a second start cannot be taken: %s\n", reason.c_str());
    SlMessageBox("The lock against a second start cannot be taken: " + reason, title);
    exitCode = kExitFailure;
    return false;
  }
  if (!lock->IsFirst()) {
    // The running program takes the knock in its next Step and raises its window.
    lock->Knock();
    return false;
  }
  instanceLock = std::move(lock);
  return true;
}

bool GAMEAPP::CreateMainWindow() {
  using Kind = host::Window::Kind;
  // Set again, because another object constructed since would have replaced this one.
  instance = this;
  window = std::make_unique<host::Window>(title, host::Size{windowWidth, windowHeight},
                                          nullDevice ? Kind::kImaginary : Kind::kSystem);
  if (!window->IsOpen()) {
    SlLog(SLLOG_GENERAL, "** ERROR ** the window could not be opened: %s\n", window->Error().c_str());
    SlMessageBox("The window could not be opened: " + window->Error(), title);
    return false;
  }
  window->SetIcon(DrawWindowIcon(), kWindowIconSide);
  SlSystemStart(*window);
  return true;
}

void GAMEAPP::PlaceWindow() {
  if (!windowed) return;  // the device covers the monitor
  // Each side is raised on its own: 600 x 514 becomes 640 x 514.
  windowWidth = std::max(windowWidth, kMinimumWindow.width);
  windowHeight = std::max(windowHeight, kMinimumWindow.height);
  window->SetMinimumSize(kMinimumWindow);
  window->SetClientSize({windowWidth, windowHeight});
  window->CenterOn(adapter);
}

void GAMEAPP::StartLog() {
  SlDebugSetListening(debugLog);
  SlLogSetMask(debugLog ? kLogEverything : 0);
  if (!debugLog) return;
  SlLogSetFile(SlExeDirFile("Debug.txt"));
  // Acts on the file named just above, so the order matters; the log then begins with this
  // session.
  SlLogDeleteFile();
  SlLogSetOutput(SLLOG_TOFILE | SLLOG_TODEBUGGER);
  LogSession("started");
}

bool GAMEAPP::CreateDevice() {
  if (D3dInit() != 0) return false;
  D3dTexTableInit(kTextureSlots);
  int flags = lockVsync ? DCF_VSYNC : 0;
  if (windowed) {
    // A window larger than the desktop still needs all of its pixels.
    const host::Size room = backBufferIsWindowSize ? host::Size{} : SlGetDesktopSize();
    // The larger value is taken per side: a desktop of 1920 x 1080 and a window of 2000 x 800 give
    // 2000 x 1080. Full screen keeps the configured size.
    backBufferWidth = std::max(room.width, windowWidth);
    backBufferHeight = std::max(room.height, windowHeight);
    if (lockableBackbuffer) flags |= DCF_LOCKABLEBACKBUFFER;
  }
  if (D3dCreateDevice(adapter, *window, windowed, backBufferWidth, backBufferHeight, flags) != 0) return false;

  D3dSetViewport(0, 0, gD3d.renderWidth, gD3d.renderHeight);
  D3dSetClearColor({0, 0, 0});
  // Presents a black frame before Start shows the window.
  D3dClear(kClearTarget);
  D3dPresent();
  SetLinearFilters();
  CreateDynamicBuffers();
  return true;
}

// Also runs after a CreateDevice that failed halfway, when the dynamic buffers may not exist.
void GAMEAPP::ReleaseDevice() {
  ReleaseDynamicBuffers();
  D3dShutdown();
  D3dTexTableFree();
}

void GAMEAPP::CreateDynamicBuffers() {
  constexpr int kFormat = VTX_XYZ | VTX_NORMAL | VTX_DIFFUSE | VTX_TEX1;
  dynamicVertexBuffer = std::make_unique<VTXBUFFER>(/*dynamic=*/true, kFormat, kDynamicVertexCount);
  dynamicIndexBuffer = std::make_unique<IDXBUFFER>(/*dynamic=*/true, kDynamicIndexCount);
  D3dSetDynamicVB(dynamicVertexBuffer.get());
  D3dSetDynamicIB(dynamicIndexBuffer.get());
}

void GAMEAPP::ReleaseDynamicBuffers() {
  // The renderer was given raw pointers, so it must forget them before the buffers are destroyed.
  D3dSetDynamicIB(nullptr);
  D3dSetDynamicVB(nullptr);
  dynamicIndexBuffer.reset();
  dynamicVertexBuffer.reset();
}

// The device must be gone by now, for it lives in the window. The pointer is freed while the
// window still exists, and the instance lock goes after the window, so a second start cannot
// overlap it.
void GAMEAPP::ReleasePlatform() {
  SetMouseLock(false);
  SlClearProgressFunc();
  SlSystemStop();
  host::ResetEvents();
  window.reset();
  instanceLock.reset();
  quitRequested = deviceLost = minimized = needsRedraw = false;
}

void GAMEAPP::HandleEvent(const host::Event& event) {
  using enum host::Event::Type;
  // Drops what is still queued behind a close event.
  if (!ready) return;
  switch (event.type) {
    case kClose:
      quitRequested = true;
      CloseWindow();
      break;
    case kResized:
      // Full-screen, minimized and empty sizes never reach Resize, but they still ask for a
      // redraw.
      if (windowed && !minimized && event.size.width > 0 && event.size.height > 0)
        Resize(event.size.width, event.size.height);
      [[fallthrough]];
    case kExposed:
      needsRedraw = true;
      break;
    case kMinimized:
      minimized = true;
      Deactivate();
      break;
    case kRestored:
      // Counts only after a minimize. A window that returns without the focus stays inactive
      // unless runWhileInactive is set.
      if (std::exchange(minimized, false) && (runWhileInactive || window->HasFocus())) Activate();
      break;
    case kFocusGained:
    case kFocusLost:
      SlInputSetFocus(event.type == kFocusGained);
      break;
    case kActivated:
      // With runWhileInactive, losing activation changes nothing; only minimizing stops the
      // frames.
      if (!runWhileInactive) Activate();
      break;
    case kDeactivated:
      if (!runWhileInactive) Deactivate();
      break;
    case kMouseMotion:
      HandleMouseMotion(event);
      break;
    default:
      break;
  }
}

void GAMEAPP::HandleMouseMotion(const host::Event& event) {
  // Nobody reads the queue while the application is inactive.
  if (!active) return;
  if (event.motion != host::Point{}) SlInputPostEvent(SLEV_MOUSEDELTA, event.motion.x, event.motion.y);
  if (!pointerHeld)
    SlInputPostEvent(SLEV_MOUSEPOS, SLINPUTEVENT::FromFloat(event.position.x),
                     SLINPUTEVENT::FromFloat(event.position.y));
}

void GAMEAPP::Activate() {
  if (std::exchange(active, true)) return;
  // A key released while another window had the focus would otherwise still count as down.
  SlKeyStateClear();
  AppActivate();
  SlDebugString("Activating Game Win.\n");
}

void GAMEAPP::Deactivate() {
  if (!std::exchange(active, false)) return;
  AppDeactivate();
  SlDebugString("DeActivating Game Win.\n");
}

void GAMEAPP::RunFrame() {
  Update();
  // Precedes the device check, so a requested loss is handled in this same frame.
  if (host::TakeDeviceLossRequest()) D3dDevice().ForceLoss();
  if (!D3dIsDeviceOk()) {
    deviceLost = true;
    if (D3dIsDeviceResettable()) ResetDevice();
  }
  // A successful reset has cleared deviceLost, so that frame is drawn too. While the device stays
  // lost, Update still runs.
  if (!deviceLost) Render();
}

// The window itself stays until End, for the device still lives in it.
void GAMEAPP::CloseWindow() {
  active = false;
  // Called even if the application was already inactive, unlike in Deactivate.
  AppDeactivate();
  ready = false;
  window->Hide();
}

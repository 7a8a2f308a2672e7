// GAME: start-up, the frame and shutdown. game_tree.cpp has the fixed tree, and game_input.cpp input and the editor.

#include "engine/app/game.h"

#include <algorithm>
#include <filesystem>

#include "engine/app/damaged_installation.h"
#include "engine/app/dialogs/hw_settings.h"
#include "engine/app/editor_host.h"
#include "engine/app/game_library.h"
#include "engine/entity/ent_tree.h"
#include "engine/entity/game_event_queue.h"
#include "engine/entity/picking.h"
#include "engine/entity/script/engine_libraries.h"
#include "engine/entity/script/script_manager.h"
#include "engine/host/debugger.h"
#include "engine/host/display.h"
#include "engine/host/files.h"
#include "engine/host/message_box.h"
#include "engine/host/paths.h"
#include "engine/host/text.h"
#include "engine/host/window.h"
#include "engine/platform/convert.h"
#include "engine/platform/files/user_files.h"
#include "engine/platform/frame_clock.h"
#include "engine/platform/head_tracking.h"
#include "engine/platform/input/pads.h"
#include "engine/platform/log.h"
#include "engine/platform/progress.h"
#include "engine/platform/random.h"
#include "engine/platform/sound/sound.h"
#include "engine/platform/system.h"
#include "engine/platform/system_hooks.h"
#include "engine/platform/text/config.h"
#include "engine/platform/text/language.h"
#include "engine/platform/text/string_table.h"
#include "engine/platform/timer.h"
#include "engine/render/draw/billboards.h"
#include "engine/render/draw/dev_draw.h"
#include "engine/render/draw/particle_group.h"
#include "engine/render/environment.h"
#include "engine/render/font/font.h"
#include "engine/render/image/tga.h"
#include "engine/render/kernel/device.h"
#include "engine/render/kernel/shapes.h"
#include "engine/render/material/material.h"
#include "engine/render/material/material_library.h"
#include "engine/render/model/mdl3ex_shared.h"
#include "engine/render/skinned/hyp_model.h"
#include "engine/render/texture/texture.h"
#include "engine/render/texture/texture_slots.h"
#include "engine/ui/hud/ctl3_base.h"
#include "engine/ui/hud/mouse_cursor.h"
#include "engine/ui/menu/menu_stack.h"
#include "engine/world/view/scene_view.h"
#include "engine/world/water/reflection_plane.h"

namespace {

constexpr std::string_view kTitle = "Fernhollow";
constexpr std::string_view kFallbackUserFolder = "Saves";

constexpr uint32_t kMaxStepMs = 100;
constexpr int kBillboardQuads = 3000;
constexpr int kBillboardSlots = 50;
constexpr int kSkinnedVertices = 15000;
constexpr int kVoiceCount = 32;
// The shortest time between two loading frames, which gives about 15 a second at most.
constexpr uint64_t kLoadingRefreshMs = 66;

constexpr int kScreenDumpWidth = 2048;
constexpr int kScreenDumpHeight = 1536;

// Set while a GAME exists. The plain functions and callbacks that carry no object reach the game
// through it.
GAME* gGame = nullptr;

// Both helpers read from the file named by SlConfigSetFile, so they belong between that call and
// SlConfigClearFile.
bool ConfigBool(std::string_view key, bool fallback) { return SlConfigGetBool(SlConfigSectionName(), key, fallback); }
int ConfigInt(std::string_view key, int fallback) { return SlConfigGetInt(SlConfigSectionName(), key, fallback); }

// In the current folder.
constexpr std::string_view kScreenDumpFile = "Screenshot.tga";

// The player pressed a key for it, so a picture that is not written is said in a box, and logged.
void TellScreenDumpFailed(int error) {
  // Passing an error_code keeps absolute from throwing.
  std::error_code unknown;
  const std::string path = std::filesystem::absolute(host::ResolvePath(kScreenDumpFile), unknown).string();
  const std::string text =
      Format("The screenshot could not be saved to %s: %s.", path.c_str(), host::FileErrorText(error).c_str());
  SlLog(SLLOG_GENERAL, "** WARNING ** %s\n", text.c_str());
  SlMessageBox(text, kTitle);
}

// The error of a picture that could not be written; none where it was, or where the texture could not be read.
std::optional<int> SaveScreenDump(int textureSlot) {
  IMGBUF texels;
  if (D3dTexLockImage(textureSlot, 0, texels) != 0) return std::nullopt;
  // The texture is 2048 square but the picture is 1536 high, so the view ends at column 2047 and
  // row 1535.
  const IMGBUF frame = ImgCreateView(texels, 0, 0, kScreenDumpWidth - 1, kScreenDumpHeight - 1);
  int error = 0;
  const bool saved = ImgSaveTga(frame, kScreenDumpFile, nullptr, &error) == 0;
  // Unlocked after the file is written, since the frame is a view of the locked texels, and before
  // the return, so that a failed write unlocks too.
  D3dTextureUnlock(textureSlot, 0);
  return saved ? std::nullopt : std::optional(error);
}

}  // namespace

GAME::GAME(GameParts parts) : parts(std::move(parts)) {
  gGame = this;
  title = kTitle;
  // ReadSettings replaces one of these two pairs: the window's size when windowed, the back
  // buffer's size otherwise.
  windowWidth = 1280;
  windowHeight = 720;
  backBufferWidth = 1024;
  backBufferHeight = 768;
  SlLogSetMask(kLogEverything);
  SlLogSetOutput(SLLOG_TODEBUGGER);
}

GAME::~GAME() { gGame = nullptr; }

GAME* GAME::Instance() { return gGame; }

// Returns 0 to go on and -1 to stop. Stopping is not failing by itself: when the dialog answers 0,
// exitCode is left alone, while unreadable data or a negative answer sets kExitFailure.
int GAME::PreInit() {
  if (!DataCanBeRead()) {
    exitCode = kExitFailure;
    return -1;
  }
  const std::string configPath = SlMakeUserDir(title, kFallbackUserFolder) + "Config.ini";
  if (parts.runDisplayDialog) {
    const int answer = parts.runDisplayDialog(title, configPath);
    if (answer < 0) exitCode = kExitFailure;  // the dialog, and so the game, has no display to use
    if (answer != 1) return -1;
  }
  // Comes after the dialog, so that what it stored at configPath counts for this start.
  ReadSettings(configPath);
  return 0;
}

// The first file that the data folder must give is the first script; without it the window would stay black.
bool GAME::DataCanBeRead() {
  const std::string problem = host::NamedReadProblem(SlGetExeDir() + "Data\\Startup.lua");
  if (problem.empty()) return true;
  EndForDamagedInstallation({problem});
  return false;
}

void GAME::ReadSettings(std::string_view configPath) {
  SlConfigSetFile(configPath);
  windowed = ConfigBool("windowed", true);
  adapter = ConfigInt("deviceId", 0);
  // The fallback 22 is the number of kFormat32Bit.
  fullscreenFormat = ConfigInt("d3dFormat", 22);
  lockVsync = ConfigBool("lockVsync", false);
  debugLog = ConfigBool("debug", false);
  enableSound = ConfigBool("enableSound", true);
  backBufferIsWindowSize = ConfigBool("noResize", false);
  // Only the values for the chosen kind of display are read. In full screen, runWhileInactive and
  // lockableBackbuffer keep what they had.
  if (windowed) {
    windowWidth = ConfigInt("winWidth", 1280);
    windowHeight = ConfigInt("winHeight", 720);
    runWhileInactive = ConfigBool("runWhileInactive", false);
    lockableBackbuffer = ConfigBool("lockableBackbuffer", false);
  } else {
    backBufferWidth = ConfigInt("hRes", 640);
    backBufferHeight = ConfigInt("vRes", 480);
  }
  SlConfigClearFile();
}

void GAME::Init() {
  if (SlHeadTrackInit()) SlHeadTrackReset();
  SlRandSeedTime();
  SlSysStart();
  GeQueueInit();
  SlSetProgressFunc(GameLoadingRefresh);
  // Sets gEngine.dataPath, from which the renderer, the default texture, the font, the string
  // table and the start script below build their paths.
  InitPaths();
  endScreen = host::UnattendedEndScreen();

  timer = SlTimerNew();
  SlTimerSetMaxStep(*timer, kMaxStepMs);
  // A plain pointer to a timer that GAME owns; Shutdown clears gEngine before it frees the timer.
  gEngine.timer = timer.get();
  gEngine.setMouseLock = [](bool on) { gGame->SetMouseLock(on); };
  // saveBeforeAbruptEnd is looked up when the display is lost, not now, so it may be set or
  // replaced after this line.
  host::SetDisplayLostHandler([] { gEngine.saveBeforeAbruptEnd(); });

  InitRenderer();
  EntInitClasses();
  if (enableSound) Ds2Init(kVoiceCount);
  InitEditor();
  InitScripts();

  defaultTexture = I3DTEXTURE2::Load(gEngine.dataPath + "DefaultTexture");
  I3DTEXTURE2::SetDefault(defaultTexture);
  debugFont = TEXFONT2::GetOrLoad(gEngine.dataPath + "Fonts\\CourierNew9o");
  InitLanguage();

  // Runs after the script libraries, class globals, default texture, font and strings are in
  // place, as the script may use them at once.
  RunStartScript();
  if (!windowed) SlHideCursor();
  SlPadSetActive(0, true);
}

void GAME::InitPaths() {
  // The root has to be set up before SlUserRootPath is asked for it on the next line.
  SlUserRootInit(title, kFallbackUserFolder);
  userPath.SetPath(SlUserRootPath());
  gEngine.dataPath = SlGetExeDir() + "Data\\";
}

void GAME::InitRenderer() {
  Resize(gD3d.renderWidth, gD3d.renderHeight);
  D3dShapesInit();
  D3dFxSetFolder(gEngine.dataPath);
  D3dMaterialsCreate();
  D3dBillboardsCreate(kBillboardQuads, kBillboardSlots);
  D3dBillboardsEnable(true);
  D3dBillboardsSetCulling(false);
  Mdl3ExInit(gEngine.dataPath + "Particles.dds");
  HypModelInit(kSkinnedVertices);
  DevDrawInit();
}

void GAME::InitEditor() {
  // The editor is an optional part. Without it editorHost stays null, which is why its users test
  // it first.
  if (!parts.createEditor) return;
  editorHost = parts.createEditor();
  editorHost->SetRenderCallback([this] { Render(); });
  editorHost->SetEditorFolder(SlGetExeDir() + "Editor\\");
}

void GAME::InitScripts() {
  SlLog(SLLOG_GENERAL, "Initializing Lua...");
  LbRegisterEntityLib();
  LbRegisterSystemLibs();
  LbRegisterGameLib();
  RegisterClassGlobals();
  SlLog(SLLOG_GENERAL, "done.\n");
}

// Makes each entry of parts.classes a global of that name for the scripts, so it has to run before
// the start script.
void GAME::RegisterClassGlobals() {
  ScriptManager& scriptManager = ScriptManager::Instance();
  for (const auto& [name, callback] : parts.classes) {
    scriptManager.loans.Lend(*callback);
    scriptManager.SetGlobalPointer(callback, name);
  }
}

void GAME::InitLanguage() {
  stringTable = std::make_unique<SLSTRINGTABLE>();
  LoadStringTable(SlLangInstalled());
}

int GAME::LoadStringTable(int language) {
  // The language is set first because SlLanguageName, which takes no argument, then supplies the
  // middle of the file name. If it gave "German", the file would be Kvt1Localization.German.dat.
  SlSetLanguage(language);
  return stringTable->Load(gEngine.dataPath + "Kvt1Localization." + SlLanguageName() + ".dat");
}

// A start whose scripts cannot be read, compile or run, or that opens no screen, would leave the window black with
// nothing to press: the player is told which file, and the game ends.
void GAME::RunStartScript() {
  const std::string path = gEngine.dataPath + "Startup.lua";
  LuaScript* const script = LbNewScript();
  script->autoDelete = true;
  // Both handlers are set before RunFile, so that a failure or a loaded file is already caught
  // during that call.
  script->onFailure = [](std::string_view message) { EndForDamagedInstallation({std::string(message)}); };
  // Collects the files that the start has loaded, each once and in resolved form, so that a
  // message can name them.
  script->onFileLoaded = [this](std::string_view file) {
    std::string resolved = host::ResolvePath(file);
    if (std::ranges::find(startFiles, resolved) == startFiles.end()) startFiles.push_back(std::move(resolved));
  };
  startScript = script;
  startFiles = {host::ResolvePath(path)};
  // Where the start need not open a screen, this stays false and CheckStart returns at once.
  startPending = parts.startOpensAScreen;
  script->RunFile(path);
  // A script that finishes within RunFile is judged here; one that still waits is looked at again
  // by Update in each frame.
  CheckStart();
}

// Once the start script has ended, or waits for nothing that comes by itself.
void GAME::CheckStart() {
  // A script that no longer exists counts as ended, just like one that is done or suspended.
  const bool waits = startScript && startScript->State() != LSS_DONE && startScript->State() != LSS_SUSPEND;
  if (!startPending || waits) return;
  // Cleared before the verdict, so the start is judged once.
  startPending = false;
  // The damage has been reported already, so a second message about the missing screen is not
  // added.
  if (endsForDamagedFiles) return;
  std::string files;
  // Joins the names with commas: two files a.lua and b.lua give "a.lua, b.lua".
  for (const std::string& file : startFiles) files += (files.empty() ? "" : ", ") + file;
  const MENU3BASE* const screen = MenuTop();
  if (!screen) return EndForDamagedInstallation({files + ": the start ran to its end and opened no screen"});
  const std::string deadEnd = screen->DeadEnd();
  // An empty text means that the screen offers a way on, and the start has succeeded.
  if (deadEnd.empty()) return;
  EndForDamagedInstallation(
      {files + ": the start's first screen, " + screen->GetClassName() + ", leads nowhere: " + deadEnd});
}

void GAME::Shutdown() {
  // Goes first: a progress report during the steps below would otherwise draw a frame from parts
  // that are already gone.
  SlClearProgressFunc();
  HypModelShutdown();
  SlHeadTrackShutdown();
  // The shared default is withdrawn before the game lets go of its own reference to the texture.
  I3DTEXTURE2::SetDefault(nullptr);
  defaultTexture.Reset();
  ResetWorld();
  // Must come before DestroyEntityTree, as the editor takes its hooks off entities that still have
  // to exist.
  if (editorHost) editorHost->Destroy();
  editorHost.reset();
  DevDrawShutdown();
  debugFont.Reset();
  D3dShapesFree();
  DestroyEntityTree();
  EnvReset();
  D3dMaterialsRelease();
  GeQueueFree();
  Ds2Shutdown();
  EntShutdownClasses();
  ScriptManager::Destroy();
  D3dBillboardsDestroy();
  stringTable.reset();

  // Clears the engine's plain pointers, the timer's among them, before the timer itself is freed
  // below.
  gEngine = {};
  gCtl3Family = {};
  timer.reset();
  PublishFrameClock({});
  GameResetPickView();
}

// The order matters: input and queued events come first, then the overlay check, so that a pause
// takes hold before the timer advances. Scripts, sound, the editor and the entities follow, and
// the scripts and entities are given the same scaled step.
void GAME::Update() {
  if (startPending) CheckStart();
  ProcessInput();
  DispatchQueuedEvents();
  PauseForOverlay();
  SlTimerUpdate(*timer);
  // Published before the scripts and entities run, so that they find this frame's clock and not
  // the last one's.
  PublishFrameClock(*timer);

  const float dt = timer->scaledDt;
  ScriptManager::Instance().Update(dt);
  Ds2Update();
  if (editorHost) UpdateEditor();
  EntUpdateTree(gEngine.root, dt);
  if (gEngine.gameEntity) gEngine.gameEntity->PostUpdate(dt);
  // A loading screen draws no pointer, but it is a menu all the same.
  SetMenuPointerShown(gCursorImage >= 0 || gCursorSuppressed);
}

void GAME::DispatchQueuedEvents() { GeQueueDrain(gEngine.root); }

void GAME::PauseForOverlay() {
  if (SlSysOverlayActive() && SlSysOverlayPauseWanted()) {
    SlSysOverlayEnter();
    // exchange returns the old value, so the timer is paused in the first frame of the overlay and
    // not again while it stays open.
    if (!std::exchange(overlayPaused, true)) SlTimerPause(*timer);
  } else if (!SlSysOverlayActive() && std::exchange(overlayPaused, false) && SlSysOverlayCanResume()) {
    SlTimerResume(*timer);
  }
}

void GAME::SetTimeScale(float scale) {
  timeScale = scale;
  ApplyTimeScale();
}

// With a timeFactor of 1, a timeScale of 0.5 gives half of kTimerNormalScale. The lower limit of 0
// stops time for a negative product and does not let it run backwards.
void GAME::ApplyTimeScale() { SlTimerSetScale(*timer, std::max(ToInt(timeScale * kTimerNormalScale * timeFactor), 0)); }

void GAME::Render() {
  // An entity may load something while it draws, and loads ask for a frame.
  if (drawing) return;
  drawing = true;
  D3dPreRender();
  // If the scene cannot begin, drawing and D3dEndScene are both skipped, but the frame is still
  // presented, which is where a lost device is noticed.
  const bool begun = D3dBeginScene() == 0;

  // A colour that crawls gives away whatever clears without choosing its own.
  clearGreen += GameFrameTime / 2;
  if (clearGreen >= 1) clearGreen = 0;
  // Red and blue stay at 1 while green climbs from 0, so the colour goes from magenta towards
  // white and then starts over.
  D3dSetClearColor({1, clearGreen, 1});
  D3dSetClearZ(1);

  if (begun) {
    DrawTree();
    D3dEndScene();
  }
  if (D3dPresent() == -1) deviceLost = true;
  drawing = false;
  EndUnattendedRun();
}

void GAME::DrawTree() {
  if (debugFont) debugFont->SetAsDebugFont();
  EntDrawTree(renderRoot);
  // The highlight is a second pass over the tree, drawn only while the editor is open and asks for
  // it.
  if (!IsEditorOpen() || !editorHost->GetHighlightHovered()) return;
  if (debugFont) debugFont->SetAsDebugFont();
  EntDrawSelectedTree(renderRoot);
}

// A box that nobody can answer fails the run; reaching the screen that it waits for ends it well.
void GAME::EndUnattendedRun() {
  // An empty name marks an ordinary run, which this function leaves alone.
  if (endScreen.empty()) return;
  // Tested before the screen, so a box fails the run even in the frame that reaches the awaited
  // screen.
  if (host::MessageBoxCount() > 0) {
    exitCode = kExitFailure;
    quitRequested = true;
  } else if (!quitRequested && MenuTop() && MenuTop()->IsClassNamed(endScreen)) {
    host::DebuggerWrite("The unattended run ends after drawing " + endScreen + ".\n");
    quitRequested = true;
  }
}

// Lets go of the buffers and maps that DeviceReset makes again. The two functions name the same
// four owners, and one added here needs its counterpart there.
void GAME::DeviceLost() {
  I3DPARTICLEGROUP::ReleaseBuffers();
  HypModelReleaseBuffers();
  ENTSCENEVIEW::ReleasePostMap();
  ENTREFLECTIONPLANE::ReleaseReflMaps();
}

void GAME::DeviceReset() {
  I3DPARTICLEGROUP::CreateBuffers();
  HypModelCreateBuffers();
  ENTSCENEVIEW::CreatePostMap();
  ENTREFLECTIONPLANE::CreateReflMaps();
}

void GAME::Resize(int width, int height) {
  GAMEAPP::Resize(width, height);
  // Follows the base class, so that the cursor is limited by the new size and not the old one.
  LimitCursor();
}

void GAME::ScreenDump() {
  // Square, with the width used for both sides; the picture fills the upper 1536 rows.
  const int target = D3dTexCreate(kScreenDumpWidth, kScreenDumpWidth, TEXFMT_A8R8G8B8, 1, "Target");
  if (target < 0) return;
  // Stays empty when the picture was saved, and also when the target could not be drawn to or
  // read. The player is told only about a file that could not be written.
  std::optional<int> failure;
  if (D3dBeginRenderToTexture(target) == 0) {
    D3dSetScreenSize(kScreenDumpWidth, kScreenDumpHeight);
    // Draws a normal frame, but into the texture, with the screen size set to that of the picture.
    Render();
    D3dEndRenderToTexture();
    failure = SaveScreenDump(target);
  }
  D3dTexRelease(target);
  // The box waits for the player: the device is as it was before by then.
  if (failure) TellScreenDumpFailed(*failure);
}

int GameLoadingRefresh(int percent, std::string_view text) {
  const uint64_t now = SlTimeMs();
  // Nothing is drawn without a game, during a frame that is already being drawn, or too soon after
  // the last loading frame. The caller gets 0 then, and 1 when a frame was drawn.
  if (!gGame || gGame->drawing || now < gGame->nextLoadingRefreshMs) return 0;
  // Counted from the start of the frame: one drawn at 1000 ms holds back the others until 1066 ms.
  gGame->nextLoadingRefreshMs = now + kLoadingRefreshMs;

  // The scene view is left out of the loading frame, so a world that is still being loaded does
  // not get drawn.
  if (gEngine.sceneView) gEngine.sceneView->ClearFlags(EF_DRAW);
  gGame->Render();
  if (gEngine.sceneView) gEngine.sceneView->SetFlags(EF_DRAW);
  return 1;
}

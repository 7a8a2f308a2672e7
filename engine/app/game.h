#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/game_app.h"
#include "engine/app/game_parts.h"
#include "engine/entity/engine_state.h"
#include "engine/entity/script/lua_script.h"
#include "engine/platform/files/data_path.h"
#include "engine/platform/input/key_map.h"
#include "engine/platform/managed_res.h"

class I3DTEXTURE2;
class SLSTRINGTABLE;
class TEXFONT2;

// The engine's application: starts the services and "Startup.lua", and then drives input, events, scripts and the
// entity tree frame by frame. What it shares with the entities is in gEngine.
class GAME : public GAMEAPP {
 public:
  explicit GAME(GameParts parts);
  ~GAME() override;

  // Null when there is none.
  static GAME* Instance();

  int PreInit() override;
  void Init() override;
  void Shutdown() override;
  void Update() override;
  void Render() override;
  void DeviceLost() override;
  void DeviceReset() override;
  void AppActivate() override {}
  void AppDeactivate() override {}
  void Resize(int width, int height) override;

  // The root, the game object, the music, the world, the scene views and the cursor. An entity whose class is not
  // registered is left out. Does nothing while the tree stands.
  void CreateEntityTree();
  // Loads an entity file of the data root into the world.
  // Empty, or what is wrong with the file (logged already).
  std::string LoadEntitiesIni(std::string_view file);
  // Destroys all that the world holds.
  void ResetWorld();
  // The cursor forgets its image, and takes the one of gCursorImage when it is next drawn.
  void ClearCursorOverride();

  // The game's own speed, for slow motion; 1 is normal. The developer's time keys multiply it.
  void SetTimeScale(float scale);
  // Makes the language the current one and gives the number of its strings.
  int LoadStringTable(int language);
  // Writes the frame, at 2048 x 1536, to "Screenshot.tga" in the current folder.
  void ScreenDump();

  // Null in a program without an editor.
  EditorHost* Editor() const { return editorHost.get(); }

  SLKEYMAP keyBindings;
  SLDATAPATH userPath;
  bool enableSound = true;
  bool busy = false;                 // a loading or saving screen is up
  bool endsForDamagedFiles = false;  // the player has been told, and the program ends

 private:
  friend int GameLoadingRefresh(int percent, std::string_view text);

  // How the game had the mouse when the editor opened.
  struct SavedMouse {
    bool cursorShown = false;
    bool locked = false;
  };

  // Says why when it cannot.
  bool DataCanBeRead();
  void ReadSettings(std::string_view configPath);
  void InitPaths();
  void InitRenderer();
  void InitEditor();
  void InitScripts();
  void RegisterClassGlobals();
  void InitLanguage();
  void RunStartScript();
  void CheckStart();

  void CreateRenderTree();
  void CreateCursor();
  void LimitCursor();
  void DestroyEntityTree();

  void ProcessInput();
  void PostPadEvents();
  void HandleDeveloperKey(int keyFunction);
  void DispatchQueuedEvents();
  void PauseForOverlay();
  void ApplyTimeScale();

  bool IsEditorOpen() const;
  void OpenEditor();
  void UpdateEditor();
  void ForEachSelected(const std::function<void(ENTBASE&)>& visit);

  void DrawTree();
  void EndUnattendedRun();

  GameParts parts;
  std::unique_ptr<SLTIMER> timer;
  std::unique_ptr<EditorHost> editorHost;
  std::unique_ptr<SLSTRINGTABLE> stringTable;
  ResRef<I3DTEXTURE2> defaultTexture;
  ResRef<TEXFONT2> debugFont;

  EntRef<ENTBASE> renderRoot;
  EntRef<ENTBASE> menuScene;  // "TopScreenMenu": every input event walks it

  float timeScale = 1;
  float timeFactor = 1;  // of the time keys
  bool overlayPaused = false;
  std::optional<SavedMouse> savedMouse;
  float clearGreen = 0;
  bool drawing = false;
  uint64_t nextLoadingRefreshMs = 0;
  std::string endScreen;                // the class of the menu after which an unattended test run ends
  ScriptRef startScript;                // "Startup.lua"
  std::vector<std::string> startFiles;  // it and the files it ran, by their real paths
  bool startPending = false;            // its outcome is still to be checked
};

// The progress callback of long loads: draws a frame without the world, about 15 times a second at most, so that the
// loading screen stays alive. 1 when it drew.
int GameLoadingRefresh(int percent, std::string_view text);

#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/dialogs/cwindow.h"
#include "tools/editor/edit_session.h"
#include "tools/editor/view_controller.h"

struct EditorTools;

// The editor's own window beside the game's: the menu, the tool bar and the tool dialogs.
class DEVWIN : public CWINDOW {
 public:
  DEVWIN();
  ~DEVWIN() override;

  bool IsOpen() const { return view.has_value(); }
  // Leaves the keyboard with the game's window.
  void Open(host::Window& gameWindow);
  // Not from within a frame of the window: see Later.
  void Close();
  // Once a frame: what happened over the game's window, then the editor's own.
  void Update();

  // Does it after this frame's widgets, so that it may destroy entities and dialogs, or wait for a message box.
  void Later(std::function<void()> action) { pending.push_back(std::move(action)); }
  void DevRenderNow();
  // Asks for a class, and makes an entity of it beside the selection.
  void CreateEntity();
  // Makes the terrain follow "terrainSelectable".
  void RefreshChecks() const;

  // These two only while it is open.
  ViewController& View() { return *view; }
  EditorTools& Tools() const { return *tools; }

  EditSession edit;
  std::string editorFolder;  // of the scripts in the Scripts menu
  std::function<void()> renderCallback;

 private:
  void WndProc() override;
  void LoadPosition() override;
  void SavePosition() override;

  static void OnEntityRemoved(ENTBASE& entity);
  // Whatever made or moved the entity, the tree shows it at its next draw.
  static void OnTreeChanged(ENTBASE& entity);
  void Note(const host::Event& event);
  void FindScripts();
  void RunScript(size_t index) const;
  void PassKeysToView();

  void MenuBar();
  void Item(const char* label, std::function<void()> action = {}, bool checked = false);
  void EntityMenu();
  void WindowsMenu();
  void OptionsMenu();

  std::optional<ViewController> view;
  std::unique_ptr<EditorTools> tools;
  std::vector<host::Event> gameEvents;
  std::vector<std::function<void()>> pending;
  std::vector<std::string> scripts;
  int timeKey = 0;  // the checked speed
};

/*
 * Runs the editor's window from one call of Update a frame. Events over the game's window collect
 * in gameEvents until Update hands them to the view; then the window draws its widgets, whose
 * actions wait in pending and run once the frame is over. Open installs the entity hooks and the
 * event watcher, and Close takes them out again before it destroys what they use.
 */
#include "tools/editor/dev_win.h"

#include <imgui.h>

#include <utility>

#include "engine/app/dialogs/tool_style.h"
#include "engine/entity/ent_hooks.h"
#include "engine/entity/ent_registry.h"
#include "engine/entity/script/lua_script.h"
#include "engine/host/files.h"
#include "engine/host/scan_codes.h"
#include "engine/host/text.h"
#include "engine/host/tool_window.h"
#include "engine/platform/input/input_queue.h"
#include "engine/platform/input/key_functions.h"
#include "engine/platform/log.h"
#include "engine/platform/sound/sound.h"
#include "engine/platform/system.h"
#include "engine/property/record_db.h"
#include "tools/editor/dialogs/editor_tools.h"

namespace {

// Further scripts in the folder are left out of the menu.
constexpr size_t kMaxScripts = 10;

// The entity hooks are static and carry no context, so they find the window here. Set from Open to
// Close.
DEVWIN* openEditor = nullptr;

// ImGui wants EndMenu only after a BeginMenu that returned true, so a closed menu neither runs its
// items nor ends.
void Menu(const char* label, const std::function<void()>& items) {
  if (!ImGui::BeginMenu(label)) return;
  items();
  ImGui::EndMenu();
}

}  // namespace

DEVWIN::DEVWIN() { place.section = "Dev Windows"; }

DEVWIN::~DEVWIN() { Close(); }

void DEVWIN::Open(host::Window& gameWindow) {
  if (IsOpen()) return;
  // From here on IsOpen is true, as it asks only whether there is a view.
  view.emplace(edit, gameWindow);
  place.fileName = SlMakeUserDir("VornicEditor", "") + "EditorConfig.ini";
  Create("Vornic Game Editor", {1024, 768}, &gameWindow);
  tools = std::make_unique<EditorTools>(*this, place.fileName);

  // The hooks use openEditor and its tools without a check, so both must be set before the hooks
  // go in.
  openEditor = this;
  EntSetDestroyHook(OnEntityRemoved);
  EntSetCreateHook(OnTreeChanged);
  EntSetTreeChangedHook(OnTreeChanged);
  host::SetEventWatcher([this](const host::Event& event) { Note(event); });
  FindScripts();
  SetText("Editor Mode");
  Show();
  RefreshChecks();
  // Once the new window has been drawn, which may have drawn the focus to it.
  Later([&gameWindow] { gameWindow.Focus(); });
}

void DEVWIN::Close() {
  if (!IsOpen()) return;
  // The watcher and the hooks go first: destroying the tools or the window must not call back into
  // what is already gone.
  host::SetEventWatcher({});
  EntSetDestroyHook(nullptr);
  EntSetCreateHook(nullptr);
  EntSetTreeChangedHook(nullptr);
  openEditor = nullptr;
  tools.reset();
  Destroy();
  view.reset();
  gameEvents.clear();
  // The session outlives the window, so hover and selection are emptied by hand.
  edit.selection.Hover(nullptr);
  edit.selection.SelectOnly(nullptr);
}

void DEVWIN::Update() {
  if (!IsOpen()) return;
  // The list is taken out before the loop, so an event noted during handling waits for the next
  // frame instead of growing the list being walked.
  for (const host::Event& event : std::exchange(gameEvents, {})) view->Handle(event);
  edit.selection.RestoreFlags();
  tools->FollowSelection();
  Frame();
  // Queued behind the actions of this frame's widgets, which therefore still run before the window
  // closes.
  if (window->TakeCloseRequest()) Later([this] { Close(); });
  // An action that calls Later is served next frame. Once one action has closed the window, the
  // rest of the list is dropped.
  for (const auto& action : std::exchange(pending, {}))
    if (IsOpen()) action();
}

// Despite its name it waits for the end of the frame, and does nothing without a callback.
void DEVWIN::DevRenderNow() {
  if (renderCallback) Later(renderCallback);
}

void DEVWIN::CreateEntity() {
  if (edit.selection.First())
    tools->createEntity.Show();
  else
    SlMessageBox("Please select a sibling entity.", "Can not create Entity!");
}

void DEVWIN::RefreshChecks() const {
  const ENTCLASSNODE* const terrain = EntFindClassNode("Terrain3");
  if (!terrain) return;
  // A reference into the registered class itself, so the change holds at once; the other flag bits
  // stay as they are.
  uint32_t& flags = terrain->callback.desc.flags;
  flags = edit.settings.terrainSelectable ? flags | ECF_SELECTABLE : flags & ~ECF_SELECTABLE;
}

void DEVWIN::LoadPosition() {
  CWINDOW::LoadPosition();
  RecordDb<EditorSettings>("Editor").Load(edit.settings, place.fileName, place.section);
}

// The place goes first, because its keys are the tails of longer ones.
void DEVWIN::SavePosition() {
  CWINDOW::SavePosition();
  // A failed write costs only the settings: it is logged, and closing goes on.
  if (!RecordDb<EditorSettings>("Editor").Save(edit.settings, place.fileName, place.section))
    SlLog(SLLOG_GENERAL, "** WARNING ** could not write %s\n", place.fileName.c_str());
}

void DEVWIN::OnEntityRemoved(ENTBASE& entity) { openEditor->edit.selection.OnEntityRemoved(entity); }

void DEVWIN::OnTreeChanged(ENTBASE&) { openEditor->tools->entityTree.MarkStale(); }

// Of a run of mouse moves only the last counts.
void DEVWIN::Note(const host::Event& event) {
  constexpr auto kMotion = host::Event::Type::kMouseMotion;
  // Only the last event is compared, so moves on either side of a click both survive: move A, move
  // B, click, move C becomes B, click, C.
  if (event.type == kMotion && !gameEvents.empty() && gameEvents.back().type == kMotion) gameEvents.pop_back();
  gameEvents.push_back(event);
}

// Runs once per Open, so editorFolder must be set before, and scripts added later show up only
// after the window is opened again.
void DEVWIN::FindScripts() {
  scripts.clear();
  for (const host::FolderEntry& entry : host::ListFolder(editorFolder))
    if (!entry.isFolder && EndsWithNoCase(entry.name, ".lua") && scripts.size() < kMaxScripts)
      scripts.push_back(entry.name);
}

// Folder and name are joined as they stand, so editorFolder must end in a separator.
void DEVWIN::RunScript(size_t index) const { LbRunScriptFile(editorFolder + scripts[index]); }

void DEVWIN::WndProc() {
  BeginBackdrop(true);
  MenuBar();
  tools->main.Draw();
  ImGui::End();
  tools->Draw();
  PassKeysToView();
}

// Lets the view's keys work while the editor's window has the keyboard. ImGui's key state is read
// during the frame, and the view gets the keys after it.
void DEVWIN::PassKeysToView() {
  const auto pass = [this](int key, bool down) {
    Later([=, this] { down ? view->OnKeyDown(key) : view->OnKeyUp(key); });
  };
  for (const auto& [letter, scanCode] : kEditorKeys) {
    const int key = host::ToolWindow::KeyOfLetter(letter);
    // Releases pass even while text is typed; otherwise a key held as a text field takes the focus
    // would stay down for the view.
    if (ImGui::IsKeyReleased(key)) pass(scanCode, false);
    // The false turns off key repeat, so a held key counts as one press.
    if (!ImGui::IsKeyPressed(key, false) || ImGui::GetIO().WantTextInput) continue;
    // Ctrl is wrapped around the letter, so the view sees Ctrl down, letter down, Ctrl up, and the
    // letter's release when it comes.
    if (ImGui::GetIO().KeyCtrl) pass(kScanLeftCtrl, true);
    pass(scanCode, true);
    if (ImGui::GetIO().KeyCtrl) pass(kScanLeftCtrl, false);
  }
}

void DEVWIN::MenuBar() {
  if (!ImGui::BeginMenuBar()) return;
  Menu("File", [this] {
    Item("Save", [] { SlBeep(880, 100); });
    Item("Exit");
  });
  Menu("Entity", [this] { EntityMenu(); });
  Menu("View", [this] {
    for (const char* label :
         {"DevInfo", "EntDev", "Radar", "Map", "Sky", "Terrain", "Water", "Detail Map", "Wireframe"})
      Item(label);
  });
  Menu("Windows", [this] { WindowsMenu(); });
  Menu("Options", [this] { OptionsMenu(); });
  Menu("Scripts", [this] {
    // The index is captured by value, since the script runs after this loop has ended.
    for (size_t i = 0; i < scripts.size(); ++i) Item(scripts[i].c_str(), [=, this] { RunScript(i); });
  });
  Item("Help");
  ImGui::EndMenuBar();
}

// An item without an action is greyed.
void DEVWIN::Item(const char* label, std::function<void()> action, bool checked) {
  if (ImGui::MenuItem(label, nullptr, checked, action != nullptr)) Later(std::move(action));
}

void DEVWIN::EntityMenu() {
  using enum EditSession::Aspect;
  Item("Save Selected Entity", [this] { edit.SaveSelected(); });
  Item("Save All Changed Entities", [this] { edit.SaveAllChanged(); });
  Item("Undo changes!");
  // The selection is read when the action runs, and only its first entity is passed on.
  Item("Duplicate Entity", [this] { edit.DuplicateEntity(edit.selection.First()); });
  ImGui::Separator();
  Item("Environment...", [this] { edit.Randomize(kYaw); });
  Item("Terrain...", [this] { edit.Randomize(kPitch); });
  Item("Water...", [this] { edit.Randomize(kScale); });
  Item("Sky Box...");
  Item("Sky Dome...", [this] { edit.Randomize(kPosition); });
  Item("Sun...");
  Item("Snap entity to view");
}

void DEVWIN::WindowsMenu() {
  Item("Entity Tree...", [this] { tools->entityTree.Show(); });
  Item("Entity Properties...", [this] { tools->entityProperties.Show(); });
  Item("Class Proterites...", [this] { tools->classSettings.Show(); });
  Item("Script Debugger...", [this] { tools->scriptDebugger.Show(); });
  Item("Randomizer...", [this] { tools->randomizer.Show(); });
  Item("New Entity...", [this] { CreateEntity(); });
}

void DEVWIN::OptionsMenu() {
  constexpr std::pair<const char*, int> kSpeeds[] = {{"1/4 Speed", GFN_TIMEDIV4},      {"1/2 Speed", GFN_TIMEDIV2},
                                                     {"Normal Speed", GFN_TIMENORMAL}, {"2X Speed", GFN_TIMEX2},
                                                     {"4X Speed", GFN_TIMEX4},         {"Pause", GFN_TIMEX0}};
  // Each speed is posted to the input queue as a game function. timeKey remembers the last one
  // chosen here, so a speed changed by other means does not move the check mark.
  for (const auto& speed : kSpeeds)
    Item(
        speed.first, [=, this] { SlInputPostEvent(timeKey = speed.second); }, timeKey == speed.second);
  ImGui::Separator();
  // Needs no Later, as it only flips a setting, which SavePosition writes out.
  ImGui::MenuItem("Highlight hovered entities", nullptr, &edit.settings.highlightHoveredEntities);
}

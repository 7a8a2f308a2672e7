/*
 * Passes the application's calls on to a single DEVWIN, which exists as long as the host does,
 * open or not. Folder, callback and root entity can therefore be set before Open.
 */
#include "tools/editor/dev_win_host.h"

#include "tools/editor/dev_win.h"

DEVWINHOST::DEVWINHOST() : devWin(std::make_unique<DEVWIN>()) {}
DEVWINHOST::~DEVWINHOST() = default;

void DEVWINHOST::SetEditorFolder(std::string_view folder) { devWin->editorFolder = folder; }
void DEVWINHOST::SetRenderCallback(std::function<void()> render) { devWin->renderCallback = std::move(render); }
void DEVWINHOST::SetRootEntity(ENTBASE* root) { devWin->edit.root = root; }
void DEVWINHOST::Open(host::Window& gameWindow) { devWin->Open(gameWindow); }
bool DEVWINHOST::IsOpen() const { return devWin->IsOpen(); }
void DEVWINHOST::Update(float dt) { devWin->Update(); }
std::span<const EntRef<ENTBASE>> DEVWINHOST::GetSelection() const { return devWin->edit.selection.Entities(); }
bool DEVWINHOST::GetHighlightHovered() const { return devWin->edit.settings.highlightHoveredEntities; }
// Closes the window but keeps the DEVWIN, so Open may follow again.
void DEVWINHOST::Destroy() { devWin->Close(); }

/*
 * Builds the editor's dialogs with their first places and draws them. The selection drives two of
 * them: when its first entity changes, FollowSelection passes it to the properties and the tree.
 */
#include "tools/editor/dialogs/editor_tools.h"

#include "tools/editor/dev_win.h"

// At first the dialogs tile the window below the tool bar and its line of what was saved.
EditorTools::EditorTools(DEVWIN& owner, const std::string& settingsFile)
    : owner(owner),
      main(owner),
      classSettings(owner, {settingsFile, "Class Properties", true, 300, 100, 280, 156}),
      entityProperties(owner, {settingsFile, "Entity Properties", true, 584, 100, 436, 400}),
      scriptDebugger(owner, {settingsFile, "Script Debugging", true, 300, 504, 720, 260}),
      entityTree(owner, {settingsFile, "Entity Tree", true, 4, 100, 292, 664}),
      randomizer(owner, {settingsFile, "Randomizer", true, 300, 260, 280, 240}),
      createEntity(owner, {settingsFile, "Create Entity", true, 360, 160, 300, 440}) {}

void EditorTools::FollowSelection() {
  ENTBASE* const first = owner.edit.selection.First();
  // SetEntity shows the dialog, rebuilds the rows and scrolls to the top, so it must not run again
  // for the same entity.
  if (first == entityProperties.Panel().Entity()) return;
  entityProperties.SetEntity(first);
  entityTree.Reveal(first);
}

void EditorTools::Draw() {
  for (CwDialog* tool :
       std::initializer_list<CwDialog*>{&classSettings, &entityProperties, &scriptDebugger, &entityTree, &randomizer})
    tool->Draw();
  createEntity.DoModal();
}

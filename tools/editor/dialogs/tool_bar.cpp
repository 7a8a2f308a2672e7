/*
 * Draws the editor's tool bar: buttons that act on the session or the window, and check boxes for
 * the dialogs and for options. The buttons' actions are queued with the owner, while the check
 * boxes take effect during the drawing.
 */
#include "tools/editor/dialogs/tool_bar.h"

#include <imgui.h>

#include "tools/editor/dev_win.h"
#include "tools/editor/dialogs/editor_tools.h"

void DEVDIALOGMAIN::Draw() const {
  Buttons();
  CheckBoxes();
  // The files saved lie in the installation, which the next build and update put back: the user must know which.
  ImGui::TextUnformatted(owner.edit.saveReport.c_str());
}

void DEVDIALOGMAIN::Buttons() const {
  const auto button = [this](const char* label, std::function<void()> action) {
    // Closing the editor or creating an entity changes what is being drawn, so the action waits in
    // Later.
    if (ImGui::Button(label)) owner.Later(std::move(action));
    ImGui::SameLine();
  };
  button("Close Editor", [this] { owner.Close(); });
  button("New Entity...", [this] { owner.CreateEntity(); });
  button("Save Selected", [this] { owner.edit.SaveSelected(); });
  button("Save All Changed", [this] { owner.edit.SaveAllChanged(); });
  button("Snap Selected To View", [this] { owner.edit.SnapToObserver(); });
  ImGui::TextUnformatted("    View from:");
  ImGui::SameLine();
  button("Current Selection", [this] { owner.edit.ViewFromSelection(); });
  button("Observer", [this] { owner.edit.AttachObserver(); });
  ImGui::BeginDisabled();
  // Disabled buttons report no click, so the empty action is never queued.
  for (const char* idle : {"Player", "-", "->", "Pause"}) button(idle, {});
  ImGui::EndDisabled();
  ImGui::NewLine();
}

void DEVDIALOGMAIN::CheckBoxes() const {
  const auto toolBox = [](const char* label, CwDialog& tool) {
    // The box works on a copy. The change goes through the virtual SetVisible, because a dialog
    // may have more to do than appear: the script debugger starts or stops following.
    if (bool visible = tool.IsVisible(); ImGui::Checkbox(label, &visible)) tool.SetVisible(visible);
    ImGui::SameLine();
  };
  EditorTools& tools = owner.Tools();
  toolBox("Entity List", tools.entityTree);
  toolBox("Entity Properties", tools.entityProperties);
  toolBox("Script Debugger", tools.scriptDebugger);
  toolBox("Class Properties", tools.classSettings);
  ImGui::SameLine(0, 40);
  ImGui::Checkbox("Lock Selection", &owner.View().lockSelection);
  ImGui::SameLine();
  ImGui::Checkbox("Hover Highlights", &owner.edit.settings.highlightHoveredEntities);
  ImGui::SameLine();
  if (ImGui::Checkbox("Terrain Selectable", &owner.edit.settings.terrainSelectable)) owner.RefreshChecks();
}

/*
 * Lets the user pick a class, suggests a random name for it, and creates the entity after the
 * frame.
 */
#include "tools/editor/dialogs/create_entity.h"

#include <imgui.h>

#include "tools/editor/dev_win.h"

void DEVDIALOGCREATEENT::SetVisible(bool visible) {
  CDIALOGDEV::SetVisible(visible);
  className.clear();
  name = "Please select a class.";
}

void DEVDIALOGCREATEENT::DlgProc() {
  if (ClassList(className, -1, -2 * ImGui::GetFrameHeightWithSpacing()))
    name = DevRandomName(owner.edit.root, className);
  ImGui::TextUnformatted(name.c_str());
  if (ImGui::Button("OK", {80, 0})) {
    // Class and name are copied, because the dialog's own may change before the action runs.
    owner.Later(
        [&edit = owner.edit, className = className, name = name] { edit.DevCreateEntityNear(className, name); });
    Hide();
  }
  ImGui::SameLine();
  if (ImGui::Button("Cancel", {80, 0})) Hide();
}

/*
 * Holds what the editor's tool dialogs share: the text that stands for an entity, the list box of
 * classes, and a close that hides the dialog and then has the owner refresh its checks.
 */
#include "tools/editor/dialogs/dialog_dev.h"

#include <imgui.h>

#include "engine/entity/ent_registry.h"
#include "tools/editor/dev_win.h"

std::string CDIALOGDEV::Describe(const ENTBASE& entity) {
  return entity.GetName() + " (" + entity.GetClassName() + ")";
}

bool CDIALOGDEV::ClassList(std::string& chosen, float width, float height) {
  if (!ImGui::BeginListBox("##classes", {width, height})) return false;
  bool clicked = false;
  for (const auto& node : EntGetClassList()) {
    if (!ImGui::Selectable(node->Name(), chosen == node->Name())) continue;
    chosen = node->Name();
    clicked = true;
  }
  ImGui::EndListBox();
  return clicked;
}

void CDIALOGDEV::OnClose() {
  Hide();
  owner.RefreshChecks();
}

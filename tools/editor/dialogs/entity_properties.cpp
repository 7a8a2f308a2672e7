/*
 * Shows the properties of one entity. SetEntity builds the rows once and Draw reuses them until
 * another entity is set; the dialog around the panel takes its caption from the same entity.
 */
#include "tools/editor/dialogs/entity_properties.h"

#include <imgui.h>

#include <utility>

#include "engine/app/dialogs/tool_style.h"

void DEVDIALOGPARAMS::SetEntity(DEVWIN& editor, ENTBASE* newEntity) {
  entity = newEntity;
  rows.clear();
  if (newEntity) rows = MakePropertyRows(editor, *newEntity);
  scrollToTop = true;
}

void DEVDIALOGPARAMS::Draw() {
  // The reference goes null when the entity is destroyed, and the rows may be drawn only while
  // their owner lives.
  if (!entity) return;
  ImGui::BeginChild("rows");
  if (std::exchange(scrollToTop, false)) ImGui::SetScrollY(0);
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {4, 2});
  ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, {3, 2});
  ImGui::PushStyleVar(ImGuiStyleVar_FrameBorderSize, 1);
  ImGui::PushStyleColor(ImGuiCol_FrameBg, kDialogColor);
  ImGui::PushStyleColor(ImGuiCol_Button, kDialogColor);
  // With an id of the entity's, a box that is being typed in does not go on with the next entity.
  ImGui::PushID(entity.Get());
  for (int i = 0; i < std::ssize(rows); ++i) {
    // The rows use the same control labels, so the index keeps their ids apart.
    ImGui::PushID(i);
    rows[i]->Draw();
    ImGui::PopID();
  }
  ImGui::PopID();
  ImGui::PopStyleColor(2);
  ImGui::PopStyleVar(3);
  ImGui::EndChild();
}

void DEVDIALOGENTITYPROPS::SetEntity(ENTBASE* entity) {
  panel.SetEntity(owner, entity);
  Show();
}

std::string DEVDIALOGENTITYPROPS::Caption() const {
  return panel.Entity() ? Describe(*panel.Entity()) : "No entity selected";
}

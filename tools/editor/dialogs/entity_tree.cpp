/*
 * Lists the entities under the root in a flat, depth-first array and draws it as a tree. The array
 * is rebuilt on request or, once marked stale, before the next drawing. Clicks and the search box
 * change the session's selection, and a pending reveal opens and scrolls the tree once.
 */
#include "tools/editor/dialogs/entity_tree.h"

#include <imgui.h>

#include <algorithm>

#include "engine/entity/ent_base.h"
#include "engine/platform/sound/sound.h"
#include "tools/editor/dev_win.h"

namespace {

constexpr size_t kMaxEntries = 10000;

}  // namespace

void DEVDIALOGENTITYTREE2::Refresh() {
  stale = false;
  entries.clear();
  if (owner.edit.root) Add(*owner.edit.root);
}

bool DEVDIALOGENTITYTREE2::Lists(const ENTBASE& entity) const {
  return std::ranges::any_of(entries, [&](const Entry& entry) { return entry.entity.Get() == &entity; });
}

// With a root A, its children B and D, and C under B, the entries are A, B, C, D and their ends 4,
// 3, 3, 4. The end is written through the index, because adding children may move the array.
void DEVDIALOGENTITYTREE2::Add(ENTBASE& entity) {
  const size_t index = entries.size();
  if (index == kMaxEntries) return;
  entries.push_back({&entity});
  for (ENTBASE& child : entity.Children()) Add(child);
  entries[index].end = entries.size();
}

void DEVDIALOGENTITYTREE2::SelectByName(std::string_view start) const {
  const auto found = std::ranges::find_if(
      entries, [&](const Entry& entry) { return entry.entity && entry.entity->GetName().starts_with(start); });
  if (found != entries.end()) owner.edit.selection.SelectOnly(found->entity);
}

void DEVDIALOGENTITYTREE2::DlgProc() {
  if (stale) Refresh();
  SearchBox();
  ImGui::SameLine();
  if (ImGui::Button("Refresh")) Refresh();

  ImGui::BeginChild("tree", {0, 0}, false, ImGuiWindowFlags_HorizontalScrollbar);
  const auto isRevealed = [&](const Entry& entry) { return revealed && entry.entity.Get() == revealed.Get(); };
  // With nothing to reveal the search gives entries.size(), which lies in no entry's range.
  if (!entries.empty()) DrawEntry(0, std::ranges::find_if(entries, isRevealed) - entries.begin());
  revealed = nullptr;
  ImGui::EndChild();
}

void DEVDIALOGENTITYTREE2::SearchBox() {
  ImGui::SetNextItemWidth(-90);
  if (ImGui::InputText("##search", search, sizeof search)) SelectByName(search);
  ImGui::SameLine(0, 0);
  if (!ImGui::BeginCombo("##names", nullptr, ImGuiComboFlags_NoPreview)) return;
  for (const char* name : {"MainCamera", "Player1", "Observer1"})
    if (ImGui::Selectable(name)) SlBeep(440, 200);
  ImGui::EndCombo();
}

void DEVDIALOGENTITYTREE2::DrawEntry(size_t index, size_t revealedIndex) {
  const auto& [entity, end] = entries[index];
  if (!entity) return;
  // Opens just the ancestors: their ranges contain the revealed index, and their own index is
  // smaller.
  if (index < revealedIndex && revealedIndex < end) ImGui::SetNextItemOpen(true);
  const ImGuiTreeNodeFlags flags = ImGuiTreeNodeFlags_OpenOnArrow | ImGuiTreeNodeFlags_SpanAvailWidth |
                                   (index == 0 ? ImGuiTreeNodeFlags_DefaultOpen : 0) |
                                   (end == index + 1 ? ImGuiTreeNodeFlags_Leaf : 0) |
                                   (owner.edit.selection.Contains(entity) ? ImGuiTreeNodeFlags_Selected : 0);
  const bool open = ImGui::TreeNodeEx(entity.Get(), flags, "%s", Describe(*entity).c_str());
  if (index == revealedIndex && !ImGui::IsItemVisible()) ImGui::SetScrollHereY();
  // A click on the arrow opens or closes the branch and leaves the selection alone.
  if (ImGui::IsItemClicked() && !ImGui::IsItemToggledOpen()) {
    owner.edit.selection.SelectOnly(entity);
    if (ImGui::IsMouseDoubleClicked(ImGuiMouseButton_Left)) owner.edit.ObserveSelection();
  }
  if (!open) return;
  // Going from end to end visits the direct children and skips their descendants.
  for (size_t child = index + 1; child < end; child = entries[child].end) DrawEntry(child, revealedIndex);
  ImGui::TreePop();
}

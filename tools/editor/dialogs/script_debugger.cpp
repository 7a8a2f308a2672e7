/*
 * Shows the script that the follower is watching: its source with the current line marked, the
 * call stack and the watched symbols. The dialog chooses the script and the follower supplies what
 * is shown. Visibility controls the following, so SetVisible and Refresh both have to keep the
 * follower in step with the chosen script.
 */
#include "tools/editor/dialogs/script_debugger.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <utility>

#include "engine/entity/script/script_manager.h"
#include "engine/platform/sound/sound.h"

namespace {

constexpr float kBottomHeight = 94;

}  // namespace

void DEVDIALOGSCRIPTDEBUG::SetVisible(bool visible) {
  CDIALOGDEV::SetVisible(visible);
  // A hidden dialog follows nothing, but keeps its script and takes it up again when shown.
  follower.Follow(visible ? script.Get() : nullptr);
}

void DEVDIALOGSCRIPTDEBUG::Refresh() {
  const std::vector<LuaScript*> scripts = ScriptManager::Instance().Scripts();
  // May be null, when there are no scripts. While the dialog is hidden the choice is just
  // remembered, and SetVisible passes it on.
  script = scripts.empty() ? nullptr : scripts.front();
  if (IsVisible()) follower.Follow(script.Get());
}

void DEVDIALOGSCRIPTDEBUG::DlgProc() {
  if (ImGui::Button("Refresh Scripts")) Refresh();
  ImGui::SameLine();
  ImGui::Checkbox("Only Show This Script", &follower.onlyThisScript);
  ImGui::BeginDisabled();
  ImGui::SameLine();
  ImGui::Button("Jump To Highlighted");
  bool tracks = true;
  ImGui::SameLine();
  ImGui::Checkbox("Automatically Track Execution", &tracks);
  ImGui::EndDisabled();

  ImGui::TextUnformatted(follower.shownFile.c_str());
  ImGui::SameLine(0, 20);
  if (follower.shownLine >= 0)
    ImGui::Text("%i", follower.shownLine);
  else
    ImGui::NewLine();
  SourceView();

  if (ImGui::BeginListBox("##stack", {ImGui::GetContentRegionAvail().x / 2, -1})) {
    for (const std::string& frame : follower.callStack) ImGui::TextUnformatted(frame.c_str());
    ImGui::EndListBox();
  }
  ImGui::SameLine();
  Watches();
}

void DEVDIALOGSCRIPTDEBUG::SourceView() {
  // The negative height leaves that much room below for the stack and the watches.
  ImGui::BeginChild("source", {0, -kBottomHeight}, true, ImGuiWindowFlags_HorizontalScrollbar);
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {0, 0});
  if (!follower.sourceProblem.empty()) ImGui::TextUnformatted(follower.sourceProblem.c_str());
  // Lines count from 1, as shownLine does, hence the index less one below.
  for (int line = 1; line <= std::ssize(follower.source); ++line) {
    const bool current = line == follower.shownLine;
    ImGui::PushID(line);
    ImGui::Selectable("##line", current);
    ImGui::PopID();
    // Scrolls once when the current line changes, and then only if it is out of view, so the user
    // can scroll away while the script stays on it. The test of current comes first, so other
    // lines do not overwrite scrolledToLine.
    if (current && std::exchange(scrolledToLine, line) != line && !ImGui::IsItemVisible()) ImGui::SetScrollHereY();
    ImGui::SameLine();
    ImGui::TextUnformatted(follower.source[line - 1].c_str());
  }
  ImGui::PopStyleVar();
  ImGui::EndChild();
}

void DEVDIALOGSCRIPTDEBUG::Watches() {
  if (!ImGui::BeginTable("watches", 3, ImGuiTableFlags_Borders | ImGuiTableFlags_SizingStretchSame)) return;
  for (const char* column : {"Symbol", "Type", "Value"}) ImGui::TableSetupColumn(column);
  ImGui::TableHeadersRow();
  for (ScriptFollower::Watch& watch : watches) {
    ImGui::TableNextColumn();
    ImGui::PushID(&watch);
    ImGui::SetNextItemWidth(-1);
    ImGui::InputText("##symbol", &watch.symbol, ImGuiInputTextFlags_AutoSelectAll);
    if (ImGui::IsItemActivated()) SlBeep(440, 100);
    // Leaving one symbol box evaluates all the watches anew, not just its own.
    if (ImGui::IsItemDeactivated())
      for (ScriptFollower::Watch& each : watches) follower.Evaluate(each);
    ImGui::PopID();
    for (const std::string* text : {&watch.type, &watch.value}) {
      ImGui::TableNextColumn();
      ImGui::TextUnformatted(text->c_str());
    }
  }
  ImGui::EndTable();
}

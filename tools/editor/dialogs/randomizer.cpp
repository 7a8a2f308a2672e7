/*
 * Lets the user set the ranges for random values and apply them to the selection. The boxes write
 * straight to the session's settings, and a button queues a Randomize call that reads them when it
 * runs.
 */
#include "tools/editor/dialogs/randomizer.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include "engine/host/text.h"
#include "engine/platform/text/value_text.h"
#include "tools/editor/dev_win.h"

namespace {

void RangeBoxes(const char* axis, float& min, float& max) {
  ImGui::SameLine(90);
  ImGui::TextUnformatted(axis);
  for (float* value : {&min, &max}) {
    std::string text = SlFormatFloat(*value);
    // The first box stands at a fixed column; the second follows it directly.
    ImGui::SameLine(value == &min ? 105 : 0);
    ImGui::SetNextItemWidth(72);
    // The boxes have the same label, so the address of the bound serves as the id.
    ImGui::PushID(value);
    if (ImGui::InputText("##bound", &text, ImGuiInputTextFlags_AutoSelectAll)) *value = ParseFloat(text);
    ImGui::PopID();
  }
}

void RangeBoxes(VECTOR3& min, VECTOR3& max) {
  RangeBoxes("x", min.x, max.x);
  ImGui::NewLine();
  RangeBoxes("y", min.y, max.y);
  ImGui::NewLine();
  RangeBoxes("z", min.z, max.z);
}

}  // namespace

void DEVDIALOGRANDOMIZER::DlgProc() {
  using enum EditSession::Aspect;
  const auto button = [this](const char* label, EditSession::Aspect aspect) {
    // Captures the session and the aspect and not the dialog, as the call runs later.
    if (ImGui::Button(label, {70, 0})) owner.Later([&edit = owner.edit, aspect] { edit.Randomize(aspect); });
  };
  EditorSettings& settings = owner.edit.settings;
  button("Yaw", kYaw);
  RangeBoxes("", settings.rndYawMin, settings.rndYawMax);
  button("Pitch", kPitch);
  RangeBoxes("", settings.rndPitchMin, settings.rndPitchMax);
  button("Scale", kScale);
  RangeBoxes(settings.rndScaleMin, settings.rndScaleMax);
  button("Position", kPosition);
  RangeBoxes(settings.rndPosMin, settings.rndPosMax);
  if (ImGui::Button("DONE", {70, 0})) OnClose();
}

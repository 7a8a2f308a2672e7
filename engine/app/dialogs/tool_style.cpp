/*
 * Gives the tool windows their common look: a typeface, a palette written into ImGui's style, and
 * a bare window that covers the whole display area.
 */
#include "engine/app/dialogs/tool_style.h"

#include <imgui.h>

#include "engine/host/tool_window.h"
#include "engine/platform/files/file.h"
#include "engine/platform/system.h"

// A typeface that cannot be loaded is no error; SetFont is then not called.
void SetToolFont(host::ToolWindow& window, float pixels) {
  if (const auto typeface = SlLoadFile(SlExeDirFile("Data\\Fonts\\Dialog.ttf"))) window.SetFont(*typeface, pixels);
}

void SetToolColors() {
  const auto paint = [](uint32_t color, std::initializer_list<ImGuiCol> parts) {
    for (ImGuiCol part : parts) ImGui::GetStyle().Colors[part] = ImGui::ColorConvertU32ToFloat4(color);
  };
  paint(kDialogTextColor, {ImGuiCol_Text, ImGuiCol_CheckMark});
  paint(kDialogColor, {ImGuiCol_WindowBg, ImGuiCol_PopupBg, ImGuiCol_ScrollbarBg});
  paint(kControlColor, {ImGuiCol_FrameBg, ImGuiCol_Button, ImGuiCol_TitleBg, ImGuiCol_MenuBarBg, ImGuiCol_Tab,
                        ImGuiCol_TableHeaderBg});
  ImGui::GetStyle().FrameRounding = 2;
}

void BeginBackdrop(bool withMenuBar) {
  ImGui::SetNextWindowPos({0, 0});
  ImGui::SetNextWindowSize(ImGui::GetIO().DisplaySize);
  // NoBringToFrontOnFocus keeps a click on the backdrop from raising it over other ImGui windows.
  ImGui::Begin("##backdrop", nullptr,
               ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoBringToFrontOnFocus |
                   (withMenuBar ? ImGuiWindowFlags_MenuBar : 0));
}

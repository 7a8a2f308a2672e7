/*
 * Draws a dialog anew each frame, as a plain window or a modal popup. Both ways set the place,
 * then let Fill read back where the user has moved the window, so that saving stores the latest
 * place.
 */
#include "engine/app/dialogs/cw_dialog.h"

#include <imgui.h>

#include "engine/platform/convert.h"

CwDialog::CwDialog(const WindowPlace& firstPlace) : place(firstPlace) { LoadPosition(); }

void CwDialog::LoadPosition() {
  WindowPlace stored = place;
  stored.Load();
  place.visible = stored.visible;
  // A width of zero means that no place was stored: the first one stays, and only the visibility
  // is taken over.
  if (stored.width != 0) place = stored;
}

void CwDialog::Draw() {
  if (!place.visible) return;
  bool open = true;
  if (ImGui::Begin(Prepare().c_str(), &open, ImGuiWindowFlags_NoCollapse)) Fill();
  // ImGui wants End even when Begin gave false, but EndPopup only after a popup that did open.
  ImGui::End();
  if (!open) OnClose();
}

void CwDialog::DoModal() {
  if (!place.visible) return;
  const std::string name = Prepare();
  bool open = true;
  ImGui::OpenPopup(name.c_str());
  if (ImGui::BeginPopupModal(name.c_str(), &open)) {
    Fill();
    if (!place.visible) ImGui::CloseCurrentPopup();
    ImGui::EndPopup();
  }
  if (!open) OnClose();
}

// Gives the dialog's name, by whose second half the GUI knows it while its caption changes.
std::string CwDialog::Prepare() const {
  // Applied only when the window appears; set in every frame, it would undo the user's dragging.
  ImGui::SetNextWindowPos(ImVec2(place.x, place.y), ImGuiCond_Appearing);
  ImGui::SetNextWindowSize(ImVec2(place.width, place.height), ImGuiCond_Appearing);
  return Caption() + "###" + place.section;
}

void CwDialog::Fill() {
  place.x = ToInt(ImGui::GetWindowPos().x);
  place.y = ToInt(ImGui::GetWindowPos().y);
  place.width = ToInt(ImGui::GetWindowWidth());
  place.height = ToInt(ImGui::GetWindowHeight());
  DlgProc();
}

/*
 * Lists the entity classes beside check boxes that write straight into the chosen class's
 * registered flags, with nothing to confirm or cancel.
 */
#include "tools/editor/dialogs/class_settings.h"

#include <imgui.h>

#include "engine/entity/ent_registry.h"

void DEVDIALOGCLASSSETTINGS::DlgProc() {
  constexpr std::pair<const char*, uint32_t> kFlags[] = {{"Draw", ECF_DRAW},
                                                         {"Selectable", ECF_SELECTABLE},
                                                         {"Draw Dev", ECF_DRAWDEV},
                                                         {"Move", ECF_MOVE},
                                                         {"Editor Exclusive", ECF_EDITOREXCLUSIVE}};
  ClassList(className, -130, -1);
  // Looked up anew at each draw, so no pointer into the registry is kept between frames.
  const ENTCLASSNODE* const chosen = EntFindClassNode(className);
  // Gives the greyed boxes something to read while no class is found.
  uint32_t none = 0;

  ImGui::SameLine();
  ImGui::BeginGroup();
  ImGui::BeginDisabled(!chosen);
  for (const auto& [label, flag] : kFlags)
    ImGui::CheckboxFlags(label, chosen ? &chosen->callback.desc.flags : &none, flag);
  ImGui::EndDisabled();
  ImGui::EndGroup();
}

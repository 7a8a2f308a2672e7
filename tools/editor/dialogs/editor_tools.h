#pragma once

#include "tools/editor/dialogs/class_settings.h"
#include "tools/editor/dialogs/create_entity.h"
#include "tools/editor/dialogs/entity_properties.h"
#include "tools/editor/dialogs/entity_tree.h"
#include "tools/editor/dialogs/randomizer.h"
#include "tools/editor/dialogs/script_debugger.h"
#include "tools/editor/dialogs/tool_bar.h"

// The dialogs of the open editor.
struct EditorTools {
  EditorTools(DEVWIN& owner, const std::string& settingsFile);

  // Shows the first selected entity in the properties and the tree, when it is another than before.
  void FollowSelection();
  // All but the tool bar, which is part of the editor's window.
  void Draw();

  DEVWIN& owner;
  DEVDIALOGMAIN main;
  DEVDIALOGCLASSSETTINGS classSettings;
  DEVDIALOGENTITYPROPS entityProperties;
  DEVDIALOGSCRIPTDEBUG scriptDebugger;
  DEVDIALOGENTITYTREE2 entityTree;
  DEVDIALOGRANDOMIZER randomizer;
  DEVDIALOGCREATEENT createEntity;
};

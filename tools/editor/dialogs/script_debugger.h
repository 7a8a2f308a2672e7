/*
 * Declares the script debugger, which keeps the chosen script apart from the follower, so that
 * hiding the dialog can stop the following without losing the choice.
 */
#pragma once

#include <array>

#include "tools/editor/dialogs/dialog_dev.h"
#include "tools/editor/script_follower.h"

// Follows the newest script while it is shown.
class DEVDIALOGSCRIPTDEBUG : public CDIALOGDEV {
 public:
  DEVDIALOGSCRIPTDEBUG(DEVWIN& owner, const WindowPlace& firstPlace) : CDIALOGDEV(owner, firstPlace) { Refresh(); }

  void SetVisible(bool visible) override;
  // Takes the newest script.
  void Refresh();
  const ScriptFollower& Follower() const { return follower; }

 private:
  std::string Caption() const override { return "Scripts"; }
  void DlgProc() override;
  void SourceView();
  void Watches();

  ScriptRef script;
  ScriptFollower follower;
  std::array<ScriptFollower::Watch, 3> watches;
  // No source line has this number, so the first current line counts as new.
  int scrolledToLine = -1;
};

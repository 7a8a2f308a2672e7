#pragma once

#include "tools/editor/dialogs/dialog_dev.h"

// Asks for the class of a new entity. It is modal.
class DEVDIALOGCREATEENT : public CDIALOGDEV {
 public:
  DEVDIALOGCREATEENT(DEVWIN& owner, const WindowPlace& firstPlace) : CDIALOGDEV(owner, firstPlace) { Hide(); }

  void SetVisible(bool visible) override;

 private:
  std::string Caption() const override { return "Create New Entity"; }
  void DlgProc() override;

  std::string className;
  std::string name;
};

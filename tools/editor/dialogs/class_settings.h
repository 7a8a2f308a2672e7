#pragma once

#include "tools/editor/dialogs/dialog_dev.h"

// The flags of each entity class.
class DEVDIALOGCLASSSETTINGS : public CDIALOGDEV {
 public:
  using CDIALOGDEV::CDIALOGDEV;

 private:
  std::string Caption() const override { return "Entity Class Settings"; }
  void DlgProc() override;

  std::string className;
};

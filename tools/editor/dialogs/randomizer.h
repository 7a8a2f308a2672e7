#pragma once

#include "tools/editor/dialogs/dialog_dev.h"

// The ranges from which the selection's angles, scales and positions are drawn.
class DEVDIALOGRANDOMIZER : public CDIALOGDEV {
 public:
  using CDIALOGDEV::CDIALOGDEV;

 private:
  std::string Caption() const override { return "Randomizer"; }
  void DlgProc() override;
};

/*
 * Declares the properties dialog and the panel inside it. The dialog adds the caption and its
 * showing, while the panel holds the entity and its rows.
 */
#pragma once

#include "tools/editor/dialogs/dialog_dev.h"
#include "tools/editor/dialogs/property_rows.h"

// The panel of an entity's property rows.
class DEVDIALOGPARAMS {
 public:
  void SetEntity(DEVWIN& editor, ENTBASE* newEntity);
  ENTBASE* Entity() const { return entity; }
  const std::vector<std::unique_ptr<CVARWIN>>& Rows() const { return rows; }
  void Draw();

 private:
  EntRef<ENTBASE> entity;
  // Bound to the entity above, so both are replaced together in SetEntity.
  std::vector<std::unique_ptr<CVARWIN>> rows;
  // Set with a new entity and used up by the next Draw.
  bool scrollToTop = false;
};

class DEVDIALOGENTITYPROPS : public CDIALOGDEV {
 public:
  DEVDIALOGENTITYPROPS(DEVWIN& owner, const WindowPlace& firstPlace) : CDIALOGDEV(owner, firstPlace) { Show(); }

  // Also shows the dialog.
  void SetEntity(ENTBASE* entity);
  const DEVDIALOGPARAMS& Panel() const { return panel; }
  std::string Caption() const override;

 private:
  void DlgProc() override { panel.Draw(); }

  DEVDIALOGPARAMS panel;
};

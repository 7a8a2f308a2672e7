#pragma once

#include <string>

#include "engine/app/dialogs/cw_dialog.h"

class DEVWIN;
class ENTBASE;

// A tool dialog of the editor.
class CDIALOGDEV : public CwDialog {
 public:
  CDIALOGDEV(DEVWIN& owner, const WindowPlace& firstPlace) : CwDialog(firstPlace), owner(owner) {}

 protected:
  // "Rock0001 (StaticObject)"
  static std::string Describe(const ENTBASE& entity);
  // A list of the registered classes. True when the user has chosen one.
  static bool ClassList(std::string& chosen, float width, float height);

  void OnClose() override;

  DEVWIN& owner;
};

#pragma once

#include <string>

#include "engine/app/dialogs/window_place.h"

// A dialog inside a CWINDOW that reopens where it was closed.
class CwDialog {
 public:
  // The place names the file and the section, and says where the dialog goes when they hold nothing.
  explicit CwDialog(const WindowPlace& firstPlace);
  virtual ~CwDialog() { SavePosition(); }
  CwDialog(const CwDialog&) = delete;
  CwDialog& operator=(const CwDialog&) = delete;

  bool IsVisible() const { return place.visible; }
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  virtual void SetVisible(bool visible) { place.visible = visible; }

  // Within a frame of the window, each makes the dialog's widgets while it is visible. DoModal keeps all input to it.
  void Draw();
  void DoModal();

  void SavePosition() const { place.Save(); }

 protected:
  virtual std::string Caption() const = 0;
  virtual void DlgProc() = 0;
  // The close box.
  virtual void OnClose() { Hide(); }

 private:
  void LoadPosition();
  std::string Prepare() const;
  void Fill();

  WindowPlace place;
};

#pragma once

class DEVWIN;

// The buttons and check boxes across the top of the editor's window.
class DEVDIALOGMAIN {
 public:
  explicit DEVDIALOGMAIN(DEVWIN& owner) : owner(owner) {}

  void Draw() const;

 private:
  void Buttons() const;
  void CheckBoxes() const;

  DEVWIN& owner;
};

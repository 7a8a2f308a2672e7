#pragma once

#include <string>
#include <string_view>

#include "engine/entity/ent_base.h"

class CTL3BASE;

// The base of every screen. It and its controls take input only while it is active, and draw only while it is visible.
class MENU3BASE : public ENTBASE {
  ENT_BASE_CLASS(MENU3BASE, ENTBASE);

 public:
  static constexpr size_t kMaxClassNameLength = 63;

  // For a screen's OnRegisterClass, OnResetClass and OnUnloadClass.
  static void ClassInit(std::string_view dataPath);
  static void ClassReset();
  static void ClassShutdown();
  // The path of a layout, a script or a song.
  static std::string DataFile(std::string_view file);

  // Drops all input that is still queued.
  int Init() override;
  int Shutdown() override;
  int Recalc() override { return 0; }
  int Draw() override { return visible ? kVisitChildren : kSkipChildren; }
  int HandleInput(const SLINPUTEVENT& event) override { return active ? OnInput(event) : kInputSkipChildren; }

  virtual void Activate() { active = true; }
  virtual void Deactivate() { active = false; }
  virtual void Show() { visible = true; }
  virtual void Hide() { visible = false; }
  virtual int OnInput(const SLINPUTEVENT& event) { return kInputPassOn; }
  virtual void OnFocusChanged(int id) {}
  virtual int GetDefaultFocusId() const { return -1; }
  // Empty, or why this screen as it stands can lead nowhere: the start asks its first screen.
  virtual std::string DeadEnd() const { return {}; }

  void SetReturnMenu(std::string_view className) { returnMenu = className.substr(0, kMaxClassNameLength); }
  void SetCancelMenu(std::string_view className) { cancelMenu = className.substr(0, kMaxClassNameLength); }

  // Among the direct children.
  CTL3BASE* FindChildById(int id) const;
  // Lets a key click the control of either family that has this id: an event of the type `action` presses and releases
  // it, and the matching release event only releases it. False for other events, and without such an enabled control.
  bool MapActionToControl(const SLINPUTEVENT& event, int action, int id);
  // Gives the focus to that control, unless the pointer rests on another.
  void RefocusControl(int id);

  std::string returnMenu;  // the class to open when this screen has finished
  std::string cancelMenu;  // and when it is cancelled
  std::string scriptFile;
  bool active = true;
  bool visible = true;
  float alpha = 1;  // for the children that have useParentAlpha

 protected:
  void OnDestroy() override;
};

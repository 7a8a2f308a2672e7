#pragma once

#include <optional>

#include "engine/entity/ent_queries.h"
#include "engine/host/events.h"

class EditSession;

// The editor's mouse and keys over the game's window: hovering, picking, dragging, turning and scaling.
class ViewController {
 public:
  ViewController(EditSession& edit, const host::Window& gameWindow) : edit(edit), gameWindow(gameWindow) {}

  void Handle(const host::Event& event);
  // Keys are scan codes.
  void OnKeyDown(int key);
  void OnKeyUp(int key) { SetHeld(key, false); }

  bool lockSelection = false;

 private:
  void SetHeld(int key, bool down);
  void OnMouseMove(host::Point position);
  void OnLeftButtonDown();
  void HoverUnderCursor();
  void Hover(ENTBASE* entity);
  bool StartDrag(host::Point step);
  void Drag(host::Point step);
  std::optional<ENTPICKQUERY> CursorRay() const;
  ENTBASE* PickUnderCursor() const;
  bool IsMouseTaken() const;

  EditSession& edit;
  const host::Window& gameWindow;
  bool yawKey = false, pitchKey = false, rollKey = false, scaleKey = false;
  bool ctrlKey = false, shiftKey = false;
  bool leftDown = false, rightDown = false;
  bool dragStarted = false;
  host::Point cursor;      // where it is
  host::Point last;        // where the editor last followed it
  host::Point pressPoint;  // where the left button went down
  host::Point dragged;     // pixels since then, until the drag starts
  EntRef<ENTBASE> terrain;
};

// The letters of the editor's keys, and their scan codes.
inline constexpr std::pair<char, int> kEditorKeys[] = {{'Y', 0x15}, {'P', 0x19}, {'R', 0x13}, {'X', 0x2D},
                                                       {'W', 0x11}, {'Z', 0x2C}, {' ', 0x39}};

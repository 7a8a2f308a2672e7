/*
 * Turns the window's events into edits of the selection. A press of the left button picks along a
 * ray through the cursor and settles what is selected; the steps that follow have to pass a drag
 * threshold before they move anything. With that button up, the same picking sets the hovered
 * entity. Held keys are kept as flags that mouse motion reads, so turning and scaling follow
 * horizontal movement. The press has to come first, since it resets the drag and looks up the
 * ground to drag over.
 */
#include "tools/editor/view_controller.h"

#include <cfloat>

#include "engine/entity/engine_state.h"
#include "engine/entity/ent_tree.h"
#include "engine/entity/picking.h"
#include "engine/host/scan_codes.h"
#include "engine/host/window.h"
#include "engine/platform/input/input_queue.h"
#include "engine/platform/log.h"
#include "engine/world/terrain/terrain_base.h"
#include "tools/editor/edit_session.h"

namespace {

constexpr int kLeftButton = 0, kRightButton = 1;
constexpr int kDragThreshold = 6;         // pixels
constexpr float kDragFactor = 0.02f;      // metres a pixel, where there is no ground to drag over
constexpr float kAmountPerPixel = 0.02f;  // of turning and scaling

// A box that holds the eye is all around the view, not under the pointer: the station that the camera stands at, say.
// The ground is tested against its surface instead.
bool SurroundsEye(const ENTBASE& entity, VECTOR3 eye) {
  const BOX3* const box = entity.GetCollisionBox();
  // An entity without a box never counts as surrounding the eye, so it can still be picked.
  return box && BoxContainsPoint(*box, eye) && !EntCast<ENTTERRAINBASE>(&entity);
}

char LetterOf(int key) {
  for (const auto& [letter, scanCode] : kEditorKeys)
    if (scanCode == key) return letter;
  // Matches none of the letters that callers compare with.
  return 0;
}

}  // namespace

void ViewController::Handle(const host::Event& event) {
  using enum host::Event::Type;
  switch (event.type) {
    case kFocusGained:
      if (gEngine.keyboardEntity) gEngine.keyboardEntity->GainKeyboard();
      break;
    case kFocusLost:
      if (gEngine.keyboardEntity) gEngine.keyboardEntity->LoseKeyboard();
      break;
    case kKeyDown:
      return OnKeyDown(event.code);
    case kKeyUp:
      return OnKeyUp(event.code);
    case kMouseMotion:
      OnMouseMove(event.position);
      SlInputPostEvent(SLEV_EDITORMOUSE, event.position.x, event.position.y);
      break;
    case kPointerLeft:
      // During a drag the pointer may leave the window without losing the hovered entity.
      if (!leftDown) Hover(nullptr);
      break;
    case kButtonDown:
      if (event.code == kLeftButton) OnLeftButtonDown();
      if (event.code == kRightButton) rightDown = true;
      break;
    case kButtonUp:
      if (event.code == kLeftButton) dragStarted = leftDown = false;
      if (event.code == kRightButton) rightDown = false;
      break;
    default:
      break;
  }
}

void ViewController::OnKeyDown(int key) {
  // Comes first, so that the test of ctrlKey below sees the state after this key.
  SetHeld(key, true);
  if (key == kScanSpace) lockSelection = !lockSelection;
  if (LetterOf(key) == 'W' && ctrlKey) edit.SaveSelected();
  if (LetterOf(key) == 'Z') edit.SnapToObserver();
}

void ViewController::SetHeld(int key, bool down) {
  if (key == kScanLeftCtrl || key == kScanRightCtrl) ctrlKey = down;
  if (key == kScanLeftShift || key == kScanRightShift) shiftKey = down;
  if (LetterOf(key) == 'Y') yawKey = down;
  if (LetterOf(key) == 'P') pitchKey = down;
  if (LetterOf(key) == 'R') rollKey = down;
  if (LetterOf(key) == 'X') scaleKey = down;
}

void ViewController::OnMouseMove(host::Point position) {
  cursor = {std::max(position.x, 0), std::max(position.y, 0)};
  // The cursor is stored even when the mouse is taken. `last` is not, so a skipped movement is
  // part of the next step.
  if (IsMouseTaken() || cursor == pressPoint) return;
  const host::Point step = {cursor.x - last.x, cursor.y - last.y};
  last = cursor;

  const float amount = step.x * kAmountPerPixel;
  if (yawKey) edit.TurnSelection("yaw", amount);
  if (pitchKey) edit.TurnSelection("pitch", amount);
  if (rollKey) edit.TurnSelection("roll", amount);
  if (scaleKey) edit.ScaleSelection(amount);

  // StartDrag runs before rightDown is tested: with the right button held, a drag can start and
  // make its copies, but nothing moves.
  if (!leftDown)
    HoverUnderCursor();
  else if (edit.selection.First() && StartDrag(step) && !rightDown)
    Drag(step);
}

void ViewController::OnLeftButtonDown() {
  if (IsMouseTaken()) return;
  // Looked up at each press, and null or of another type where there is no ground; Drag then moves
  // by pixels.
  terrain = EntFindName(edit.root, "Terrain");
  leftDown = true;
  dragStarted = false;
  dragged = {};
  pressPoint = last = cursor;
  // The drag is already set up, so a locked selection can be dragged from anywhere.
  if (lockSelection) return;

  // A plain click on a selected entity changes nothing, so that several can be dragged together. A
  // click on nothing empties the selection, but with Ctrl it leaves it alone.
  ENTBASE* const picked = PickUnderCursor();
  const bool selected = edit.selection.Contains(picked);
  if (ctrlKey && selected)
    edit.selection.RemoveFromSelection(picked);
  else if (ctrlKey)
    edit.selection.AddToSelection(picked);
  else if (!selected)
    edit.selection.SelectOnly(picked);
}

void ViewController::HoverUnderCursor() { Hover(PickUnderCursor()); }

void ViewController::Hover(ENTBASE* entity) {
  // Keeps the log to one line for each change, not one for each mouse event.
  if (entity == edit.selection.Hovered()) return;
  edit.selection.Hover(entity);
  if (entity)
    SlLog(SLLOG_GENERAL, "Entity under cursor: %s\n", entity->GetName().c_str());
  else
    SlLog(SLLOG_GENERAL, "Entity under cursor: NONE\n");
}

// Whether the drag is under way.
bool ViewController::StartDrag(host::Point step) {
  if (dragStarted) return true;
  // Sums distances without their signs, so going back and forth counts too: steps of 4 and -3 make
  // 7, which is past the threshold of 6.
  dragged += {std::abs(step.x), std::abs(step.y)};
  dragStarted = dragged.x > kDragThreshold || dragged.y > kDragThreshold;
  // The copies become the selection, so they are what moves while the originals stay. dragStarted
  // makes this happen once a drag.
  if (dragStarted && shiftKey) edit.DuplicateSelection();
  return dragStarted;
}

void ViewController::Drag(host::Point step) {
  const ENTTERRAINBASE* const ground = EntCast<ENTTERRAINBASE>(terrain.Get());
  if (!ground) {
    const VECTOR3 forward = Mat4InverseRigid(GameGetPickViewMatrix()).Row(2);
    // Screen y grows downwards, hence the minus. With forward at (0, 0, 1), 10 pixels to the right
    // give right = 0.2 and a move of 0.2 along x; 10 pixels up give 0.2 along z.
    const float right = step.x * kDragFactor, ahead = -step.y * kDragFactor;
    return edit.MoveSelectionXZ(forward.z * right + ahead * forward.x, forward.z * ahead - forward.x * right);
  }
  const std::optional<ENTPICKQUERY> ray = CursorRay();
  const ENTBASE* const first = edit.selection.First();
  VECTOR3 hit;
  if (!ray || !first || !first->GetPos() || ground->CastRay(ray->origin, ray->direction, hit) != kCastHit) return;
  // Measured from the first entity's present position, not from the last step, so it lands where
  // the ray meets the ground and pixel errors do not add up.
  edit.MoveSelectionXZ(hit.x - first->GetPos()->x, hit.z - first->GetPos()->z);
}

std::optional<ENTPICKQUERY> ViewController::CursorRay() const {
  const host::Size size = gameWindow.ClientSize();
  ENTPICKQUERY ray{.distance = FLT_MAX};
  // Maps pixels to -1..1 with y upwards: in a window 800 by 600, the point (400, 150) becomes (0,
  // 0.5).
  if (!GameScreenToWorldRay(2.0f * cursor.x / size.width - 1, 1 - 2.0f * cursor.y / size.height, ray.origin,
                            ray.direction))
    return {};
  return ray;
}

ENTBASE* ViewController::PickUnderCursor() const {
  std::optional<ENTPICKQUERY> query = CursorRay();
  if (!query || !edit.root) return nullptr;
  // One query goes through all entities, so each Pick sees what the earlier ones left in it.
  EntVisitAll(edit.root, [&query](ENTBASE& entity) {
    if (!SurroundsEye(entity, query->origin)) entity.Pick(*query);
  });
  if (query->hit) SlLog(SLLOG_GENERAL, "Clicked on %s\n", query->hit->GetName().c_str());
  return query->hit;
}

// Some entities, once selected, use the mouse for tools of their own.
bool ViewController::IsMouseTaken() const {
  // The first selected entity alone decides; with nothing selected the mouse is free.
  return edit.selection.First() && edit.selection.First()->TestClassFlags(ECF_EDITOREXCLUSIVE);
}

/*
 * Flies a camera along with a projectile, placing the eye and the look point in the projectile's
 * own frame. Update may report a skip, lets Drift move the three offsets, turns them into world
 * space through the followed entity's matrix and then faces the look point. Without a followed
 * entity the drift pauses and the spring targets stay as they are.
 */
#include "game/player/cameras/arrow_camera.h"

#include <utility>

#include "engine/entity/entity.h"
#include "engine/entity/game_event_codes.h"
#include "engine/platform/files/data_path.h"
#include "engine/platform/frame_clock.h"
#include "engine/platform/input/pads.h"
#include "engine/platform/random.h"
#include "engine/platform/sound/sample.h"
#include "engine/scene/cameras/pick_view.h"

namespace {

constexpr uint32_t kSkipButtons = SLPAD_A | SLPAD_B | SLPAD_X | SLPAD_Y | SLPAD_LSHOULDER | SLPAD_RSHOULDER |
                                  SLPAD_START | SLPAD_BACK | SLPAD_LTHUMB | SLPAD_RTHUMB | SLPAD_DUP | SLPAD_DDOWN |
                                  SLPAD_DLEFT | SLPAD_DRIGHT;
constexpr size_t kEntitySlot = 2;

constexpr float kFirstSideOffset = 0.5f;
constexpr float kDriftShare = 0.8f;  // of camMoveFreq: the smooth time of the offsets
constexpr VECTOR3 kAheadOfTip = {0, 0, 0.5f};

}  // namespace

ENTKVT1CAMERAARROW::ENTKVT1CAMERAARROW() = default;
ENTKVT1CAMERAARROW::~ENTKVT1CAMERAARROW() = default;

void ENTKVT1CAMERAARROW::RegisterProperties(PropertyList<ENTKVT1CAMERAARROW>& props) {
  AddName(props);
  props.Vector3("pos", &Self::pos);
  props.Float("aglMax", &Self::aglMax, 915);
  props.Bool("camMove", &Self::camMove);
  props.Bool("useAppTime", &Self::useAppTime);
  props.Float("camMoveFreq", &Self::camMoveFreq, 0.3f).Range(0.001f, 1, 0.01f);
  props.Float("camMoveMag", &Self::camMoveMag, 0.3f).Range(0, 1, 0.01f);
  props.Bool("shake", &Self::shake);
  props.Float("shakeFreq", &Self::shakeFreq, 0.01f).Range(0.001f, 1, 0.01f);
  props.Float("shakeMag", &Self::shakeMag, 0.1f).Range(0, 1, 0.01f);
}

int ENTKVT1CAMERAARROW::Start() {
  Super::Start();
  StartFov(fovSpring);
  // The sample is loaded once and kept when the entity is started again.
  if (!wind) wind = DS2SAMPLE::CreateFromWav(gDp.Make("Sound\\Environment\\Wind1.wav"));
  shakeFreq = 0.01f;
  shakeMag = 0.005f;

  driftTimer = camMoveFreq;  // the first update draws new offsets
  // The eye begins half a unit to a random side and one unit behind, and the drawn targets pull it
  // away from there.
  offsetX.Reset(kFirstSideOffset * SlRandSignF());
  offsetY.Reset(camMoveMag * SlRandSignF());
  offsetZ.Reset(-1);
  offsetZ.target = SlRandFloatRange(-10.8f, -10.3f);
  Recalc();
  return 0;
}

int ENTKVT1CAMERAARROW::Recalc() {
  collisionBox = BoxTransform(boundingBox, worldMatrix);
  return 0;
}

int ENTKVT1CAMERAARROW::Update(float dt) {
  // Replaced before anything uses it, so the drift timer and the offset springs run on the same
  // clock.
  if (useAppTime) dt = GameFrameTime;
  // The camera just reports the skip and goes on following; ending the shot is left to whoever
  // handles the event.
  if (IsSkipPressed()) GetRoot()->GameEventPre(KVT1_PROJECTILEDONE, GAMEEVENTARGS().SetEntity(kEntitySlot, this));

  if (followTarget) {
    Drift(dt);
    const MAT4& frame = followTarget->GetWorldMatrix();
    // Both points turn with the projectile. An offset of (0.3, -0.3, -2) stays two units behind
    // along its own axis, whatever its heading.
    lookSpring.target = Vec3TransformPoint(kAheadOfTip, frame);
    posSpring.target = Vec3TransformPoint({offsetX.current, offsetY.current, offsetZ.current}, frame);
  }

  // An arrow is too fast to trail on a spring: only the offsets are smoothed.
  prevPos = std::exchange(pos, posSpring.current);
  posSpring.Snap();
  lookSpring.Snap();
  Face(lookSpring.current);
  return kVisitChildren;
}

bool ENTKVT1CAMERAARROW::IsSkipPressed() const {
  // A negative index means that no pad is bound, so it is tested before the pad is read.
  return gamepadIndex >= 0 && (SlPadGet(gamepadIndex).pressed & kSkipButtons) != 0;
}

void ENTKVT1CAMERAARROW::Drift(float dt) {
  driftTimer += dt;
  // With camMoveFreq at 0.3 and steps of 0.125, the timer reaches 0.375 on the third step after a
  // draw and new targets are drawn. Sideways and upwards they take one of four corners, which may
  // be the same one again.
  if (driftTimer > camMoveFreq) {
    driftTimer = 0;
    offsetX.target = camMoveMag * SlRandSignF();
    offsetY.target = camMoveMag * SlRandSignF();
    offsetZ.target = SlRandFloatRange(-2.5f, -1.5f);
  }
  for (FLTSPRING* offset : {&offsetX, &offsetY, &offsetZ}) {
    // Set on each step so that a change of camMoveFreq takes effect at once. At 0.3 the smooth
    // time is 0.24, a little shorter than the interval between draws.
    offset->smoothTime = kDriftShare * camMoveFreq;
    offset->Update(dt);
  }
}

std::optional<ENTVIEWINFO> ENTKVT1CAMERAARROW::GetView() { return ShareWithPicking(*Super::GetView()); }

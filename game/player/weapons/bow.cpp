/*
 * Turns the zoom input and the trigger into a bow that is raised, held and shot. Each Update reads
 * the inputs into requests, lets them choose the spring targets and then runs Hold, which calls
 * Release when a held and settled bow gets the trigger. An unfired arrow entity waits on the bow
 * from Start on; Release places it, marks it as fired and nocks another. Draw works out the pose
 * again and draws the bow and its accessories with it.
 */
#include "game/player/weapons/bow.h"

#include <algorithm>
#include <utility>

#include "engine/entity/entity.h"
#include "engine/entity/event_senders.h"
#include "engine/host/text.h"
#include "engine/platform/frame_clock.h"
#include "engine/platform/random.h"
#include "engine/platform/sound/sound.h"
#include "engine/render/model/mdl3ex.h"
#include "game/player/shots/arrow.h"

namespace {

// Indexed by Accessory, so the two orders must match: entry 3 is the node of kRest.
constexpr std::array<std::string_view, ENTWEAPON1BOW::kAccessoryCount> kAttachPointNames = {
    "AttachPointArrow", "AttachPointSight",      "AttachPointQuiver",
    "AttachPointRest",  "AttachPointStabilizer", "AttachPointSight"};
constexpr std::array<std::string_view, SightPins::kCount> kPinNames = {"Pin1", "Pin2", "Pin3", "Pin4",
                                                                       "Pin5", "Pin6", "Pin7"};

constexpr float kPoseTime = 0.25f;
constexpr float kDrawThreshold = 0.1f;
constexpr float kDrawLength = 0.3f;
constexpr float kSettledDistance = 0.001f;
constexpr float kNockLift = 0.01f;
constexpr float kBlinksPerSecond = 2;
constexpr int kBreathSoundGroup = 1;

// Compares axis by axis: gaps of 0.0009 on all three are still near, 0.002 on one is not. A spring
// closes in on its target gradually, so an exact comparison would be too strict.
bool IsNear(VECTOR3 a, VECTOR3 b) {
  return std::max({std::abs(a.x - b.x), std::abs(a.y - b.y), std::abs(a.z - b.z)}) <= kSettledDistance;
}

}  // namespace

void ENTWEAPON1BOW::RegisterProperties(PropertyList<ENTWEAPON1BOW>& props) {
  AddPlacement(props);
  props.Caption("Misc:");
  props.Int("PlayerId", &Self::PlayerId);
  props.Caption("Simple Animation:");
  AddPoses(props, {.safe = {{0.175f, -0.18f, 0.3f}, {0, -0.03f, -0.62f}},
                   .aim = {{0.026f, -0.08f, 0.34f}, {0, -0.03f, -0.3f}},
                   .zoom = {{0.02f, -0.052f, 0.17f}, {}}});
  AddAiming(props, -0.02f);
  AddDevelopment(props);
  props.Caption("Sight Pin Alignment:");
  props.Int("curPin", &Self::curPin, SightPins::kWholeSight);
  props.Float("sightX", PROP_FIELD(pins.sightX));
  props.Float("sightY", PROP_FIELD(pins.sightY));
  for (int i = 0; i < SightPins::kCount; ++i) props.Float(Format("pin%iY", i + 1), PROP_FIELD(pins.pinY[i]));
  for (int i = 0; i < SightPins::kCount; ++i) props.Float(Format("pin%iX", i + 1), PROP_FIELD(pins.pinX[i]));
  props.Caption("Entity Flags:");
  AddFlags(props, {EF_DRAW, EF_DRAWREFLECTION, EF_CASTSHADOW, EF_RECEIVESHADOW});
}

int ENTWEAPON1BOW::Init() {
  SetDefaults();
  offsetSpring.smoothTime = rotSpring.smoothTime = zoomSpring.smoothTime = drawSpring.smoothTime = kPoseTime;
  clipCapacity = -1;
  return Super::Init();
}

int ENTWEAPON1BOW::Start() {
  Super::Start();
  for (int i = 0; i < kAccessoryCount; ++i) {
    accessories[i] = LoadModel(accessoryFiles[i]);
    attachPoints[i] = model ? model->GetNodePos(kAttachPointNames[i]) : VECTOR3{};
  }
  SetPoseTarget(safeOffset, safeRot);
  offsetSpring.Snap();
  rotSpring.Snap();
  // NockArrow overwrites the reference without destroying what it held, so on a second Start the
  // old arrow has to go first.
  EntDestroyTree(nockedArrow);
  NockArrow();
  return 0;
}

// Takes the waiting arrow along. Arrows already shot stay, since Release has moved the reference
// on to a new one.
void ENTWEAPON1BOW::OnDestroy() {
  EntDestroyTree(nockedArrow);
  Super::OnDestroy();
}

// On the way down the target is already safeOffset; the second test keeps this true until the bow
// has nearly reached it.
bool ENTWEAPON1BOW::IsZoomed() const {
  return offsetSpring.target != safeOffset || !IsNear(offsetSpring.current, safeOffset);
}

// ChoosePose needs the requests of this same update, and Hold compares the pose with the target
// that ChoosePose has just set, so the order of these calls matters.
int ENTWEAPON1BOW::Update(float dt) {
  if (!active) return kVisitChildren;
  drawSpring.Update(dt);
  TrackMotion(dt);
  ReadRequests();
  ChoosePose();
  Hold();
  AdvancePose(dt);
  Breathe(IsAimed(), dt);
  return kVisitChildren;
}

void ENTWEAPON1BOW::ReadRequests() {
  const bool able = controlEnabled && ammoSupply > 0;
  drawRequest = able && zoomInput > kDrawThreshold;
  // Once forceAim has set it, forcedAim carries over from update to update until control or the
  // ammo is gone.
  forcedAim = able && forcedAim;
  if (forcedAim && !breatheVoice) breatheVoice = Ds2Play(kBreathSoundGroup, breatheSound, DS2_INFINITE);
  // The two force flags are applied after the test of able, so they raise the bow even with
  // control off or no arrows left.
  forcedAim = forcedAim || forceAim;
  drawRequest = drawRequest || forceZoom;
}

void ENTWEAPON1BOW::ChoosePose() {
  const bool raised = drawRequest || forcedAim;
  SetPoseTarget(raised ? aimOffset : safeOffset, raised ? aimRot : safeRot);
  zoomSpring.SetTarget(raised ? zoomFact : 1);
  drawSpring.SetTarget(raised ? -kDrawLength : 0);
  if (!raised) breatheVoice.Stop();
}

// Each draw gives one shot: only a fresh draw holds the bow again. A shot ends the hold, so letting the bow down
// after it relaxes nothing.
void ENTWEAPON1BOW::Hold() {
  const bool hasRearSight = static_cast<bool>(accessories[kRearSight]);
  // The exchange stores this update's request and yields the last one, so the result is true just
  // on the step from false to true. It must stay on the left of &&: after a false drawRequest it
  // would be skipped, wasDrawRequested would stay true and the next draw would go unnoticed.
  const bool drawRises = !std::exchange(wasDrawRequested, drawRequest) && drawRequest;
  if (drawRises && !held) {
    Ds2Play(kSoundGroup, chamberSound);
    held = true;
    if (!hasRearSight && accessories[kRest] && drawPeepSight) GeSendBowDrawn();
  } else if (held && !drawRequest) {
    held = false;
    if (!hasRearSight) GeSendBowRelaxed();
  } else if (held && trigger > 0 && IsNear(offsetSpring.current, offsetSpring.target)) {
    // Reached only with a draw that has settled. A bow raised by forcedAim alone is not held and
    // cannot shoot.
    held = false;
    Release();
    // Uses up the pull; left set, it could release the next draw as soon as that settles.
    trigger = 0;
  }
}

// The arrow is put in place before the event that carries it. The last call then points
// nockedArrow at a new arrow, which leaves the shot one to itself. If no arrow can be made, the
// shot is still reported.
void ENTWEAPON1BOW::Release() {
  if (!nockedArrow) NockArrow();
  GeSendShotFired(PlayerId);
  ReportShot();
  PlaceArrow();
  GetRoot()->GameEventPre(KVT1_ARROWRELEASED, GAMEEVENTARGS().SetEntity(2, nockedArrow));
  if (nockedArrow) nockedArrow->isFired = true;
  NockArrow();
}

void ENTWEAPON1BOW::UpdatePoseMatrix() { poseMatrix = HeldPose() * BobShift() * modelMatrix; }

VECTOR3 ENTWEAPON1BOW::NockPoint() const { return Vec3TransformPoint(attachPoints[kArrow], poseMatrix); }

void ENTWEAPON1BOW::NockArrow() {
  ENTKVT1ARROW* const arrow = EntCreate<ENTKVT1ARROW>(ShotParent());
  nockedArrow = arrow;
  if (!arrow) return;
  arrow->modelFile = accessoryFiles[kArrow];
  arrow->Place(NockPoint() + kUp * kNockLift, poseMatrix.Forward());
  // At 8 turns a second the spin is about -50.3 radians a second.
  const float turnsPerSecond = SlRandFloatRange(7, 9);
  arrow->SetSpin(-kTwoPi * turnsPerSecond, SlRandFloatRange(0.05f, 0.15f));
  arrow->playerId = PlayerId;
  arrow->Start();
}

void ENTWEAPON1BOW::PlaceArrow() {
  UpdatePoseMatrix();
  if (nockedArrow) nockedArrow->Place(NockPoint(), AimShot());
}

int ENTWEAPON1BOW::Draw() {
  if (!ShouldDraw() || !active) return kVisitChildren;
  // Also refreshes poseMatrix, with which the accessories below are drawn, so it comes first.
  PlaceArrow();
  DrawBody(1);
  DrawSight();
  DrawAccessory(kStabilizer);
  DrawAccessory(kRest);
  // Draws the accessory model, which the spring pulls back towards -0.3 on z. The nocked entity
  // itself stays at the nock point.
  if (ammoSupply > 0) DrawAccessory(kArrow, {0, 0, drawSpring.Get()});
  DrawAccessory(kQuiver);
  DrawAccessory(kRearSight);
  if (drawAimRay) DrawAimRay(NockPoint());
  if (drawProjectileRay && nockedArrow) nockedArrow->DrawDev();
  DrawDebugInfo();
  return kVisitChildren;
}

void ENTWEAPON1BOW::DrawAccessory(Accessory accessory, VECTOR3 shift) const {
  DrawPart(accessories[accessory], Mat4Translation(attachPoints[accessory] + shift) * poseMatrix);
}

// The model is shared, so its pins are put back afterwards.
void ENTWEAPON1BOW::DrawSight() const {
  if (!accessories[kSight]) return;
  // The pin shows for a quarter of a second and is hidden for the next: a time of 0.3 gives 0.6,
  // which is off.
  const bool blinkedOff = std::fmod(GameTimeSeconds * kBlinksPerSecond, 1.0f) >= 0.5f;
  std::array<MDL3NODE*, SightPins::kCount> nodes{};
  std::array<MAT4, SightPins::kCount> shifts;
  for (int pin = 0; pin < SightPins::kCount; ++pin) {
    nodes[pin] = accessories[kSight]->FindNode(kPinNames[pin]);
    if (!nodes[pin]) continue;
    shifts[pin] = Mat4Translation({pins.pinX[pin], pins.pinY[pin], 0});
    // The node is given the address of a local matrix, so the loop below must clear it before this
    // function returns.
    nodes[pin]->SetMatrixPtr(&shifts[pin]);
    if (pin == curPin && blinkedOff) nodes[pin]->SetFlags(SKIPDRAW);
  }
  DrawAccessory(kSight, {pins.sightX, pins.sightY, 0});
  for (MDL3NODE* const node : nodes) {
    if (!node) continue;
    node->ClearMatrixPtr();
    node->ClearFlags(SKIPDRAW);
  }
}

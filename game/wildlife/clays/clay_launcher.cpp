/*
 * Throws clays from a place that either stands on the terrain or rides on another entity. Start
 * loads the sounds and models, and Recalc looks up the named entities and builds the matrix that
 * gives each throw its aim. Throws come from the two commands, or from a countdown that GameEvent
 * sets and Update runs down. Both ways end in LaunchSingle, which packs the settings into one
 * description and hands it to the clay. A pair is two such calls, told apart by a counter that
 * ClaySize reads.
 */
#include "game/wildlife/clays/clay_launcher.h"

#include "engine/entity/entity.h"
#include "engine/entity/event_senders.h"
#include "engine/entity/game_event_codes.h"
#include "engine/platform/files/data_path.h"
#include "engine/platform/random.h"
#include "engine/platform/sound/sound.h"
#include "engine/render/draw/dev_draw.h"
#include "engine/render/model/mdl3ex.h"
#include "game/wildlife/clays/clay_pigeon.h"

namespace {

constexpr int kEffectSoundGroup = 10;
constexpr size_t kNameSize = 32;
// A pair, each with its baby, from each of a few launchers.
constexpr size_t kClaysAtOnce = 16;

}  // namespace

void ENTCLAYPIGEONLAUNCHER::RegisterProperties(PropertyList<ENTCLAYPIGEONLAUNCHER>& props) {
  AddName(props);
  props.Caption("Position:");
  props.Vector3("pos", &Self::pos);
  props.Caption("Orientation:");
  props.Angle("yaw", &Self::yaw);
  props.Angle("pitch", &Self::pitch);
  props.Angle("roll", &Self::roll);
  props.Caption("Attachment:");
  props.Bool("attachToEntity", &Self::attachToEntity);
  props.String("attachToName", &Self::attachToName, kNameSize);
  props.Vector3("attachOffset", &Self::attachOffset);
  props.Caption("Assets:");
  props.String("soundFile", &Self::soundFile, kFileNameSize);
  AddLaunching(props);
  props.Caption("Commands:");
  props.Command("LaunchSingle", &Self::LaunchSingle);
  props.Command("LaunchDouble", &Self::LaunchDouble);
}

void ENTCLAYPIGEONLAUNCHER::AddLaunching(PropertyList<ENTCLAYPIGEONLAUNCHER>& props) {
  props.Caption("Launching:");
  // A quarter of pi, or 45 degrees, so a clay leaves at most 22.5 degrees to either side of the
  // axis.
  props.Angle("arc", &Self::arc, 0.785398f);
  props.Float("velMin", &Self::velMin, 18.32f);
  props.Float("velMax", &Self::velMax, 18.32f);
  props.Float("adjustLifetime", &Self::adjustLifetime);
  props.Float("birdScale", &Self::birdScale, 4);
  props.Bool("babyLaunch", &Self::babyLaunch);
  props.Bool("actAsRabbit", &Self::actAsRabbit);
  props.Float("rabbitLoss", &Self::rabbitLoss, 0.875f);
  props.Bool("drawArc", &Self::drawArc);
  props.Int("clayType", &Self::clayType);
  props.Int("numClays", &Self::numClays, 1);
  props.Bool("wptTriggered", &Self::wptTriggered);
  props.Float("wptLaunchDelay", &Self::wptLaunchDelay);
  props.String("launchWptName", &Self::launchWptName, kNameSize);
  props.Bool("soundActive", &Self::soundActive);
  props.String("claySoundFile", &Self::claySoundFile, kFileNameSize);
  props.Bool("curving", &Self::curving);
  props.Float("curvature", &Self::curvature).Range(-1, 1, 0.1f);
}

int ENTCLAYPIGEONLAUNCHER::Start() {
  Recalc();
  boundingBox = BoxSetSize(1, 1, 1);
  // Dropped first, so that a start after the file name was emptied leaves the launcher silent
  // instead of playing the old sound.
  launchSound.Reset();
  if (!soundFile.empty()) launchSound = DS2SAMPLE::CreateFromWav(gDp.Make(soundFile));
  clayModels = ENTCLAYPIGEON::LoadModels();
  ENTCLAYPIGEON::Reserve(kClaysAtOnce);
  claySound.Reset();
  if (soundActive && !claySoundFile.empty()) claySound = DS2SAMPLE::CreateFromWav(gDp.Make(claySoundFile));
  return 1;
}

// Looks both names up again, so it must run after either of them or its switch has changed. When
// attachment is off or the name finds nothing, the launcher snaps to the terrain and its matrix is
// that of the world. When attached, the matrix is relative to the entity and holds the offset.
int ENTCLAYPIGEONLAUNCHER::Recalc() {
  attached = attachToEntity ? EntFindName(GetRoot(), attachToName) : nullptr;
  launchWaypoint = wptTriggered ? EntFindName(GetRoot(), launchWptName) : nullptr;

  attachMatrix = Mat4Identity();
  // The order matters: roll about the forward axis comes first, then pitch, then yaw.
  Mat4RotateZ(attachMatrix, roll);
  Mat4RotateX(attachMatrix, pitch);
  Mat4RotateY(attachMatrix, yaw);
  if (attached) {
    attachMatrix.SetPosition(attachOffset);
    FollowAttached();
  } else {
    SnapToTerrain();
    attachMatrix.SetPosition(pos);
    modelMatrix = attachMatrix;
  }
  collisionBox = BoxTransform(boundingBox, modelMatrix);
  return 1;
}

void ENTCLAYPIGEONLAUNCHER::OnDestroy() {
  EntNotifyRemoved(GetRoot(), *this);
  Super::OnDestroy();
}

// Needs an attached entity. The local matrix is applied first and the entity's after it, so the
// offset turns with the entity. The place is copied back to pos, where the throws and the launch
// sound take it from.
void ENTCLAYPIGEONLAUNCHER::FollowAttached() {
  modelMatrix = attachMatrix * attached->GetModelMatrix();
  pos = modelMatrix.Row(3);
}

int ENTCLAYPIGEONLAUNCHER::Update(float dt) {
  // Done before the countdown, so that a throw due in this update starts from where the entity is
  // now.
  if (attached) FollowAttached();
  // A negative countdown means that none is running, and the subtraction is reached only while one
  // is. With a delay of 0.05 and steps of 0.02 it goes to 0.03, 0.01 and -0.01, and the third
  // update throws. A delay of 0 throws in the next update, and a negative one never does.
  if (!wptTriggered || countdown < 0 || (countdown -= dt) >= 0) return kVisitChildren;
  countdown = kNotCounting;
  // Any number above 1 means a pair; 5 still throws two clays.
  numClays <= 1 ? LaunchSingle() : LaunchDouble();
  return kVisitChildren;
}

int ENTCLAYPIGEONLAUNCHER::GameEvent(int code, const GameEventData& data) {
  // Reaching the waypoint again while the countdown runs starts it afresh. The middle test keeps
  // an event without an entity from matching a waypoint that was not found.
  if (code == KVT1_WAYPOINTREACHED && launchWaypoint && data.Args().Entity(2) == launchWaypoint.Get())
    countdown = wptLaunchDelay;
  return kVisitChildren;
}

void ENTCLAYPIGEONLAUNCHER::LaunchSingle() {
  const EntPin pin(*this);
  const float speed = SlRandFloatRange(velMin, velMax);
  // The spread turns the clay before the launcher's own matrix does, so it fans out about the
  // launcher's up axis, even when that is tilted.
  const MAT4 aim = Mat4RotationY(SlRandFloatRange(-arc / 2, arc / 2)) * modelMatrix;
  const float size = ClaySize();
  const ENTCLAYPIGEON::Throw how = {.from = pos,
                                    .velocity = Vec3Normalize(aim.Row(2)) * speed,
                                    .scale = {size, size, size},
                                    .lifetimeAdjustment = adjustLifetime,
                                    .rolling = actAsRabbit,
                                    .bounceLoss = rabbitLoss,
                                    .baby = babyLaunch,
                                    .curvature = curving ? curvature : 0,
                                    .sound = soundActive ? claySound : nullptr,
                                    .models = clayModels};
  // The event goes out only for a clay that really exists. The count and the sound follow in
  // either case.
  if (ENTCLAYPIGEON::Launch(GetRoot(), how)) GeSendClayLaunched();
  ++claysSincePair;
  Ds2Play3d(kEffectSoundGroup, launchSound, DS2_ONCE, 0.5f, pos, 15, 100);
}

void ENTCLAYPIGEONLAUNCHER::LaunchDouble() {
  const EntPin pin(*this);
  // From zero, the first clay has its full size and the second sees a count of 1. Zeroing again
  // afterwards keeps the pair from making the next throw a follower.
  claysSincePair = 0;
  LaunchSingle();
  LaunchSingle();
  claysSincePair = 0;
}

// With a birdScale of 4 the sizes are 4, 3.32 and 2.24. Types 3 and 4 shrink a clay only when the
// count shows that another went before it.
float ENTCLAYPIGEONLAUNCHER::ClaySize() const {
  const bool follows = claysSincePair > 0;
  if (clayType == 1 || (clayType == 3 && follows)) return birdScale * 0.83f;
  if (clayType == 2 || (clayType == 4 && follows)) return birdScale * 0.56f;
  return birdScale;
}

int ENTCLAYPIGEONLAUNCHER::Draw() { return TestFlags(EF_DRAW) && drawArc ? DrawDev() : kVisitChildren; }

int ENTCLAYPIGEONLAUNCHER::DrawDev() {
  DevDrawArc(pos, 50, arc, CopyModelRotation());
  // With drawArc on, this is also called by the normal Draw, so the base class's development
  // drawing is left out.
  return drawArc ? kVisitChildren : Super::DrawDev();
}

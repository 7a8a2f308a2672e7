/*
 * Sends out groups of birds from a placed point, within a cone around its direction. Start loads
 * the sound and stocks birds of the chosen species, and OnDestroy gives that stock back. A launch
 * comes from a repeating timer, from a countdown that GameEvent starts when a waypoint is reached,
 * or from the command LaunchBird. All three end in LaunchGroup, which draws the number of birds
 * and has LaunchOne create and set up each. The species table is shared by all launchers and held
 * from OnRegisterClass to OnUnloadClass.
 */
#include "game/wildlife/birds/bird_launcher.h"

#include <algorithm>

#include "engine/entity/entity.h"
#include "engine/entity/game_event_codes.h"
#include "engine/platform/files/data_path.h"
#include "engine/platform/sound/sound.h"
#include "engine/render/draw/dev_draw.h"
#include "game/session/tables/animal_table.h"
#include "game/wildlife/birds/game_bird.h"

namespace {

constexpr size_t kFileNameSize = 260;
constexpr int kLaunchSoundGroup = 2;
constexpr size_t kWaypointSlot = 2;
constexpr float kDevArcRadius = 50;
// The birds stocked for a launcher: as many of its largest groups. A station flushes a launcher a few times at most.
constexpr int kGroupsStocked = 4;

TableRef<AnimalInfoTable> gSpecies;

}  // namespace

void ENTBIRDLAUNCHER::RegisterProperties(PropertyList<ENTBIRDLAUNCHER>& props) {
  AddName(props);
  props.Caption("Position and Orientation:");
  props.Vector3("pos", &Self::pos);
  props.Angle("yaw", &Self::yaw);
  props.Angle("pitch", &Self::pitch);
  props.Angle("roll", &Self::roll);
  props.Caption("Launch Geometry:");
  // Both arcs are full widths in radians, half to each side of the launcher's direction. The
  // default of 45 degrees lets a bird leave up to 22.5 degrees to either side.
  props.Angle("yawArc", &Self::yawArc, 0.785398f);
  props.Angle("pitchArc", &Self::pitchArc, 0.392699f);
  props.Float("radius", &Self::radius, 1);
  props.Bool("spawnInSphere", &Self::spawnInSphere);
  props.Caption("Assets:");
  props.String("soundFile", &Self::soundFile, kFileNameSize);
  AddAutomaticLaunching(props);
  AddBirdInfo(props);
  props.Command("LaunchBird", &Self::LaunchGroup);
}

void ENTBIRDLAUNCHER::AddAutomaticLaunching(PropertyList<ENTBIRDLAUNCHER>& props) {
  props.Caption("Automatic Launching:");
  props.Float("flushDurMin", &Self::flushDurMin, 0.25f);
  props.Float("flushDurMax", &Self::flushDurMax, 3);
  props.Int("launchGroupMin", &Self::launchGroupMin, 1);
  props.Int("launchGroupMax", &Self::launchGroupMax, 1);
  props.Bool("autoLaunch", &Self::autoLaunch);
  props.Float("delayMin", &Self::delayMin, 1);
  props.Float("delayMax", &Self::delayMax, 10);
  props.Bool("wptTriggered", &Self::wptTriggered);
  props.Bool("turnOnFlush", &Self::turnOnFlush);
  props.Float("wptLaunchDelay", &Self::wptLaunchDelay);
  props.String("launchWptName", &Self::launchWptName, kMaxNameLength + 1);
}

void ENTBIRDLAUNCHER::AddBirdInfo(PropertyList<ENTBIRDLAUNCHER>& props) {
  props.Caption("Bird Info:");
  props.Int("initialState", &Self::initialState);
  props.Int("speciesId", &Self::speciesId);
  props.Float("mslLimitMin", &Self::mslLimitMin, 100);
  props.Float("mslLimitMax", &Self::mslLimitMax, 120);
  props.Float("scaleMin", &Self::scaleMin, 1);
  props.Float("scaleMax", &Self::scaleMax, 1);
  props.Float("timeToLive", &Self::timeToLive, 40);
  props.Float("timeOfFlight", &Self::timeOfFlight, 38);
  props.Bool("birdInvincible", &Self::birdInvincible);
}

void ENTBIRDLAUNCHER::OnRegisterClass(std::string_view dataPath) { gSpecies = AnimalInfoTable::Acquire(); }

void ENTBIRDLAUNCHER::OnUnloadClass() { gSpecies.reset(); }

int ENTBIRDLAUNCHER::Init() {
  Super::Init();
  SetDefaults();
  return 0;
}

int ENTBIRDLAUNCHER::Start() {
  boundingBox = BoxSetSize(1, 1, 1);
  Recalc();
  launchSound = soundFile.empty() ? nullptr : DS2SAMPLE::CreateFromWav(gDp.Make(soundFile));
  const AnimalInfo* species = gSpecies->GetAt(speciesId);
  // A launcher that already holds a stock does not add another when it is started again.
  if (species && stocked == 0) {
    // The largest group is taken as one less than launchGroupMax, but never less than
    // launchGroupMin. For 2 and 5 that is 4, so 16 birds; for the defaults of 1 and 1 it is 1, so
    // 4 birds.
    stocked = static_cast<size_t>(std::max({launchGroupMin, launchGroupMax - 1, 0})) * kGroupsStocked;
    // Species and number are kept for OnDestroy. speciesId is an editable property, and a change
    // to it must not return the stock under another species.
    stockedSpecies = speciesId;
    ENTBIRD1::Stock(*species, stocked);
  }
  return 0;
}

// The position is settled on the terrain first, because the matrix and the collision box are both
// made from it. Every call also draws a new delay for automatic launching.
int ENTBIRDLAUNCHER::Recalc() {
  SnapToTerrain();
  launchWaypoint = wptTriggered ? EntFindName(GetRoot(), launchWptName) : nullptr;
  modelMatrix = ConeRotation(0) * Mat4Translation(pos);
  collisionBox = BoxTransform(boundingBox, modelMatrix);
  autoTimer = SlRandFloatRange(delayMin, delayMax);
  return 1;
}

// The offset is added to the pitch before the yaw is applied, so it tilts the cone in the
// launcher's own frame whichever way it faces.
MAT4 ENTBIRDLAUNCHER::ConeRotation(float pitchOffset) const {
  return Mat4RotationZ(roll) * Mat4RotationX(pitch + pitchOffset) * Mat4RotationY(yaw);
}

void ENTBIRDLAUNCHER::OnDestroy() {
  EntNotifyRemoved(GetRoot(), *this);
  // Nothing is returned when nothing was stocked, or when the class has already let go of the
  // table.
  if (const AnimalInfo* species = stocked && gSpecies ? gSpecies->GetAt(stockedSpecies) : nullptr)
    ENTBIRD1::Unstock(*species, stocked);
  Super::OnDestroy();
}

int ENTBIRDLAUNCHER::Update(float dt) {
  // Automatic launching excludes the waypoint trigger: while it is on, a countdown is neither run
  // nor answered.
  if (autoLaunch) {
    if (!RunsOut(autoTimer, dt)) return kVisitChildren;
    LaunchGroup();
    autoTimer = SlRandFloatRange(delayMin, delayMax);
  } else if (wptTriggered && countdown >= 0 && (countdown -= dt) < 0) {
    // Reached once per countdown, on the step from zero or more to below zero. It then stays
    // negative until GameEvent sets it again. A delay of 0 launches at the next update in which
    // time passes.
    LaunchGroup();
  }
  return kVisitChildren;
}

int ENTBIRDLAUNCHER::GameEvent(int code, const GameEventData& data) {
  // Only starts the countdown; Update does the launching. Reaching the waypoint again before it
  // ends starts it over.
  if (code == KVT1_WAYPOINTREACHED && launchWaypoint && data.Args().Entity(kWaypointSlot) == launchWaypoint.Get())
    countdown = wptLaunchDelay;
  return kVisitChildren;
}

void ENTBIRDLAUNCHER::LaunchGroup() {
  // The number is drawn once, as the loop starts. Each bird gets its own place in the disc and its
  // own angles within the arcs.
  for (int count = SlRandRange(launchGroupMin, launchGroupMax); count > 0; --count) {
    const float yawOffset = SlRandFloatRange(-yawArc / 2, yawArc / 2);
    const float pitchOffset = SlRandFloatRange(-pitchArc / 2, pitchArc / 2);
    LaunchOne(pos + RandomPointInDisc(radius), yawOffset, pitchOffset);
    // Once for each bird, and only for those that start in flight; birds that begin on the ground
    // or on water appear silently.
    if (initialState == BST_FLUSH) Ds2Play3d(kLaunchSoundGroup, launchSound, DS2_ONCE, 1, pos, 15, 100);
  }
}

void ENTBIRDLAUNCHER::LaunchOne(VECTOR3 from, float yawOffset, float pitchOffset) {
  const AnimalInfo* const species = gSpecies->GetAt(speciesId);
  // The new bird is created at the entity named "Last". Without it, or without a valid species,
  // nothing is launched.
  ENTBASE* const last = EntFindName(GetRoot(), "Last");
  ENTBIRD1* const bird = species && last ? species->CreateBird(last) : nullptr;
  if (!bird) return;

  bird->SetPos(from);
  // The offsets are taken relative to the launcher's matrix, so turning the launcher turns the
  // whole cone.
  bird->Aim(pitchOffset, yawOffset, modelMatrix);
  bird->speciesId = speciesId;
  bird->ChooseSpeeds(*species);
  bird->shotSense = {species->shotSenseRange, species->shotStartlePct, species->shotRunPct};
  bird->timeToLive = timeToLive;
  bird->timeOfFlight = timeOfFlight;
  bird->flushDur = {flushDurMin, flushDurMax};
  // These two ranges are fixed here and, unlike the flush times, cannot be set on the launcher.
  bird->idleDur = {4, 12};
  bird->walkDur = {2, 5};
  bird->ceiling = SlRandFloatRange(mslLimitMin, mslLimitMax);
  bird->scale = SlRandFloatRange(scaleMin, scaleMax);
  bird->turnOnFlush = turnOnFlush;
  bird->invincible = birdInvincible;
  bird->RequestState(initialState);
  // Comes last, when the fields above are set and the first state has been requested.
  bird->Start();
}

int ENTBIRDLAUNCHER::DrawDev() {
  // Draws the yaw arc twice, at the lowest and the highest pitch a bird can leave with: 11.25
  // degrees either way by default.
  for (const float limit : {-pitchArc / 2, pitchArc / 2}) DevDrawArc(pos, kDevArcRadius, yawArc, ConeRotation(limit));
  return Super::DrawDev();
}

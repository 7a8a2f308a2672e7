/*
 * Shows a skinned model whose looping animation follows a state that scripts set. Start loads the
 * model and enters the idle state; SetState is the one place that fades animations in and out, and
 * Update ends the active state when its timer runs out. A state of AO_ST_GONE is final and leads
 * to the object's destruction in the next Update.
 */
#include "engine/scene/props/animated_object.h"

#include "engine/entity/entity.h"
#include "engine/entity/script/script_library.h"
#include "engine/platform/files/data_path.h"
#include "engine/render/kernel/transforms.h"
#include "engine/render/skinned/anim_model.h"

namespace {

constexpr float kActiveTime = 1;

// Of the animations 0 to 2, in seconds.
constexpr struct { float blendIn, blendOut; } kFades[] = {{0.1f, 0.5f}, {1, 0.3f}, {0.1f, 0.3f}};

// Guards each use of kFades, whose index is the state less AO_ST_IDLE.
bool IsAnimated(int state) { return state >= AO_ST_IDLE && state <= AO_ST_POSTACTIVE_IDLE; }

}  // namespace

// Defined here, where ANIMMODEL is a complete type, as unique_ptr needs that to delete it.
ANIMATEDOBJECT::ANIMATEDOBJECT() = default;
ANIMATEDOBJECT::~ANIMATEDOBJECT() = default;

void ANIMATEDOBJECT::RegisterProperties(PropertyList<ANIMATEDOBJECT>& props) {
  AddName(props);
  AddDrawLayer(props);
  props.String("modelFile", &Self::modelFile, 260);
  props.String("animFile", &Self::animFile, 260);
  props.Caption("Position:");
  props.Vector3("pos", &Self::pos);
  props.Bool("agl", &Self::agl, true);
  props.Float("aglOffset", &Self::aglOffset, 1);
  props.Caption("Misc:");
  props.Float("visFactor", &Self::visFactor, 1);
  props.Float("animVisDist", &Self::animVisDist, 100);
  props.Bool("snapToTerrain", &Self::snapToTerrain, true);
}

int ANIMATEDOBJECT::Init() {
  SetDefaults();
  agl = false;
  return Super::Init();
}

int ANIMATEDOBJECT::Start() {
  Super::Start();
  modelFile = animFile;
  const ResRef<HYPMODEL2> hypModel = HypModelLoad(gDp.Make(modelFile));
  animModel = AnimModelCreate(hypModel);
  // Without a model the object still lives and changes state, but draws nothing.
  if (animModel) {
    animModel->skinnedDistance = animVisDist;
    boundingBox = BoxTransform(animModel->GetBounds(), kHypAxisConversion);
  }
  // Needs the model in place, or the idle animation would not be started.
  SetState(AO_ST_IDLE);
  // Comes after the bounding box is known, because the collision box is made from it.
  Recalc();
  return 0;
}

int ANIMATEDOBJECT::Recalc() {
  SnapToTerrain();
  modelMatrix = Mat4RotationY(yaw) * Mat4RotationX(pitch) * Mat4Translation(pos);
  collisionBox = BoxTransform(boundingBox, modelMatrix);
  return 1;
}

void ANIMATEDOBJECT::OnDestroy() {
  EntNotifyRemoved(GetRoot(), *this);
  Super::OnDestroy();
}

void ANIMATEDOBJECT::SetYaw(float angle) {
  yaw = angle;
  Recalc();
}

void ANIMATEDOBJECT::SetPitch(float angle) {
  pitch = angle;
  Recalc();
}

void ANIMATEDOBJECT::SetState(int newState) {
  if (state == AO_ST_GONE) return;
  // The old animation fades out while the new one fades in. From idle to active, animation 0
  // leaves over 0.5 seconds and animation 1 comes in over 1 second.
  if (animModel && IsAnimated(state)) animModel->ClearCycle(state - AO_ST_IDLE, kFades[state - AO_ST_IDLE].blendOut);
  state = newState;
  if (animModel && IsAnimated(state)) animModel->BlendCycle(state - AO_ST_IDLE, 1, kFades[state - AO_ST_IDLE].blendIn);
  // Entering the active state again, even from itself, restarts the timer.
  if (state == AO_ST_ACTIVE) aiTimer = kActiveTime;
}

int ANIMATEDOBJECT::Update(float dt) {
  if (state == AO_ST_GONE) {
    // Nothing after this may touch the object in this update, hence the return.
    Destroy();
    return kSkipChildren;
  }
  // The timer also runs while idle, but its end matters only in the active state.
  if (state == AO_ST_IDLE || state == AO_ST_ACTIVE) aiTimer -= dt;
  if (state == AO_ST_ACTIVE && aiTimer <= 0) SetState(AO_ST_POSTACTIVE_IDLE);
  // Replaces the matrix that Recalc made, dropping yaw and pitch, but follows a changed pos
  // without a Recalc.
  if (IsAnimated(state)) modelMatrix = Mat4Translation(pos);
  if (animModel) animModel->alpha = 1;
  collisionBox = BoxTransform(boundingBox, modelMatrix);
  if (animModel) animModel->Update(dt);
  return kVisitChildren;
}

int ANIMATEDOBJECT::Draw() {
  if (!ShouldDraw() || state == AO_ST_GONE || !animModel) return kVisitChildren;
  // Turns the model from its file's axes to the engine's first, just as Start does with the
  // bounds.
  D3dSetWorld(kHypAxisConversion * modelMatrix);
  animModel->Draw();
  return kVisitChildren;
}

// A script that wants another active time has to call SetAiTimer after SetState, since entering
// AO_ST_ACTIVE sets the timer to one second.
void LbOpenAnimatedObject() {
  // clang-format off
  LbRegisterLibrary("AnimatedObject", {
      {"GetState", [](ANIMATEDOBJECT& object) { return object.GetState(); }},
      {"SetState", [](ANIMATEDOBJECT& object, int state) { object.SetState(state); }},
      {"SetAiTimer", [](ANIMATEDOBJECT& object, float seconds) { object.aiTimer = seconds; }},
      {"SetEntPlayer", [](ANIMATEDOBJECT& object, ENTBASE* player) { object.entPlayer = player; }},
  });
  // clang-format on
  LbRegisterMember("AnimatedObject", {"ST_TEST", 990});
  LbRegisterConstants({SCRIPT_CONSTANT(AO_ST_NONE), SCRIPT_CONSTANT(AO_ST_IDLE), SCRIPT_CONSTANT(AO_ST_ACTIVE),
                       SCRIPT_CONSTANT(AO_ST_POSTACTIVE_IDLE), SCRIPT_CONSTANT(AO_ST_GONE)});
}

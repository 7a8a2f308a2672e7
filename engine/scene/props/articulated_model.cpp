/*
 * Draws a model with turning parts and scrolling textures, and lets one kind of it wander about
 * its starting place. Start finds the named nodes and materials, Update advances their angles and
 * offsets, and Draw lends the model matrices for the length of one call. The wandering kind adds
 * its own movement on top: it heads for random points around its home at a steady speed while a
 * spring smooths its turns.
 */
#include "engine/scene/props/articulated_model.h"

#include <cmath>

#include "engine/entity/entity.h"
#include "engine/host/text.h"
#include "engine/platform/math/scalar.h"
#include "engine/platform/random.h"
#include "engine/render/kernel/render_state.h"
#include "engine/render/model/mdl3ex.h"

// Shared by the two classes below, which add their own properties after these.
void ArticulatedObject::AddParts(PropertyList<ArticulatedObject> props) {
  AddName(props);
  AddDrawLayer(props);
  AddPlacement(props);
  AddModel(props);
  props.Bool("fogEnable", &Self::fogEnable, true);
  AddNodes(props);
  AddMaterial(props);
}

void ArticulatedObject::AddNodes(PropertyList<ArticulatedObject> props) {
  props.Caption("Articulated Parts:");
  for (int i = 0; i < 2; ++i) {
    props.String(Format("node%iName", i), PROP_FIELD(nodes[i].name), 32);
    props.Int(Format("node%iAxis", i), PROP_FIELD(nodes[i].axis));
    props.Float(Format("node%iRate", i), PROP_FIELD(nodes[i].rate), 1);
  }
}

void ArticulatedObject::AddMaterial(PropertyList<ArticulatedObject> props) {
  props.Caption("Animated Materials:");
  props.String("material0Name", PROP_FIELD(materials[0].name), 32);
  props.Float("material0X", PROP_FIELD(materials[0].xRate), 0.1f);
  props.Float("material0XPos", PROP_FIELD(materials[0].xPos));
  props.Float("material0Y", PROP_FIELD(materials[0].yRate), 0.1f);
  props.Float("material0YPos", PROP_FIELD(materials[0].yPos));
}

void ArticulatedObject::AddCommandsAndFlags(PropertyList<ArticulatedObject> props) {
  props.Caption("Commands:");
  AddStartCommand(props);
  props.Caption("Entity Flags:");
  AddFlags(props, {EF_DRAW, EF_DRAWREFLECTION, EF_CASTSHADOW, EF_RECEIVESHADOW});
}

// A record without a name finds nothing, even in a model whose parts have none.
int ArticulatedObject::Start() {
  Super::Start();
  // Looked up once, so that drawing needs no search by name. A part that is not found stays null
  // and is skipped in Draw.
  for (ARTICUNODE& part : nodes) part.node = model && !part.name.empty() ? model->FindNode(part.name) : nullptr;
  for (ARTICUMATERIAL& part : materials)
    part.material = model && !part.name.empty() ? Mdl3FindMaterial(model->model, part.name) : nullptr;
  return 0;
}

int ArticulatedObject::Update(float dt) {
  for (ARTICUNODE& part : nodes) part.angle += part.rate * dt;
  materials[0].xPos += materials[0].xRate * dt;
  materials[0].yPos += materials[0].yRate * dt;
  return kVisitChildren;
}

int ArticulatedObject::Draw() {
  if (!ShouldDraw() || !model) return kVisitChildren;
  // The nodes are given pointers into this array, so it must live until they are cleared after the
  // drawing. The same goes for the scrolls below.
  std::array<MAT4, 4> turns;
  for (size_t i = 0; i < nodes.size(); ++i) {
    const ARTICUNODE& part = nodes[i];
    if (!part.node) continue;
    // An axis of 0 is x and 1 is y; any other number turns about z.
    turns[i] = part.axis == 0   ? Mat4RotationX(part.angle)
               : part.axis == 1 ? Mat4RotationY(part.angle)
                                : Mat4RotationZ(part.angle);
    part.node->SetMatrixPtr(&turns[i]);
  }
  std::array<MAT4, 2> scrolls;
  for (size_t i = 0; i < materials.size(); ++i) {
    // The offsets stand in the third row, which works on texture coordinates extended with a 1:
    // (u, v, 1) becomes (u + xPos, v + yPos, 1).
    scrolls[i] = Mat4FromAxes(kAxisX, kAxisY, {materials[i].xPos, materials[i].yPos, 1});
    if (materials[i].material) Mdl3MtrlSetTexMatrix(materials[i].material, &scrolls[i]);
  }

  DrawPosed();

  // The matrices end with this method, so no pointer to them may stay behind in the model.
  for (const ARTICUNODE& part : nodes)
    if (part.node) part.node->ClearMatrixPtr();
  for (const ARTICUMATERIAL& part : materials)
    if (part.material) Mdl3MtrlSetTexMatrix(part.material, nullptr);
  return kVisitChildren;
}

void ArticulatedObject::DrawPosed() {
  // Fog is put back afterwards because this object may set it differently from what is drawn
  // around it. The depth settings stay as set here.
  const bool fogBefore = gRenderState.pipeline.fog.enabled;
  D3dSetZEnable(true);
  D3dSetZFunc(gpu::Compare::kLessEqual);
  D3dSetFogEnable(fogEnable);
  DrawModelAt(modelMatrix);
  D3dSetFogEnable(fogBefore);
}

void ARTICUMODEL::RegisterProperties(PropertyList<ARTICUMODEL>& props) {
  AddParts(props);
  AddCommandsAndFlags(props);
}

void MOTEARTICUMODEL::RegisterProperties(PropertyList<MOTEARTICUMODEL>& props) {
  AddParts(props);
  props.Caption("Motile Params:");
  props.Float("moteRadius", &Self::moteRadius, 0.3f);
  props.Float("moteHeight", &Self::moteHeight, 0.3f);
  props.Float("moteSpeed", &Self::moteSpeed, 0.06f);
  AddCommandsAndFlags(props);
}

int MOTEARTICUMODEL::Start() {
  Super::Start();
  // Read after Super::Start, so that any change it makes to the position counts. Later targets are
  // all measured from home, which keeps the wandering from drifting away.
  home = current = pos;
  velocity = {};
  // With no velocity yet, the object rests for one second before its first move.
  retargetTime = 1;
  elapsed = 0;
  // Starts the spring at the present yaw, so that the object does not swing round at the start.
  headingSpring.Reset(yaw);
  headingSpring.SetSmoothTime(0.5f);
  return 0;
}

int MOTEARTICUMODEL::Update(float dt) {
  Super::Update(dt);
  elapsed += dt;
  current += velocity * dt;
  if (elapsed >= retargetTime) Retarget();
  pos = current;
  headingSpring.Update(dt);
  yaw = headingSpring.current;
  // Has to be rebuilt in each update, as both the position and the yaw have changed.
  modelMatrix = Mat4RotationX(pitch) * Mat4RotationY(yaw) * Mat4Translation(pos);
  return kVisitChildren;
}

void MOTEARTICUMODEL::Retarget() {
  velocity = {};
  // Without a speed the object stays where it is, and the divisions below are avoided. The elapsed
  // time is not reset, so each update tries again and a speed set later takes effect at once.
  if (moteSpeed <= 0) return;
  const float angle = SlRandFloat(kTwoPi);
  // The radius is drawn evenly, so targets lie closer together near home than at the rim.
  const float radius = SlRandFloat(moteRadius);
  const float height = SlRandFloatRange(-moteHeight / 2, moteHeight / 2);
  const VECTOR3 way = home + VECTOR3{std::cos(angle) * radius, height, std::sin(angle) * radius} - pos;
  // Only the target is set; the spring brings the yaw there over the next updates, while the
  // movement changes direction at once.
  headingSpring.target = Vec3Heading(Vec3Normalize(way));
  velocity = Vec3SetLengthFast(Vec3Normalize(way), moteSpeed);
  const float seconds = Vec3Length(way) / moteSpeed;
  // The next choice comes at the target at the latest, give or take a frame, so the object does
  // not run far past it. With 0.3 to go at a speed of 0.06 the way takes 5 seconds, and the object
  // turns off after 3 to 5.
  retargetTime = SlRandFloatRange(0.6f * seconds, seconds);
  elapsed = 0;
}

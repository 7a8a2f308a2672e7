/*
 * Simulates many small models as plain records in one list, without an entity for each. Start
 * loads the models and scatters the instances; Update moves them, replaces those that left the
 * slab and regathers the bounding box. Draw submits them one by one or as a single batch. It also
 * stores the view that the next Update tests the box against, so a cloud out of sight costs almost
 * nothing.
 */
#include "engine/scene/effects/model_cloud.h"

#include <algorithm>

#include "engine/entity/entity.h"
#include "engine/host/text.h"
#include "engine/platform/files/data_path.h"
#include "engine/platform/math/scalar.h"
#include "engine/platform/random.h"
#include "engine/render/draw/dev_draw.h"
#include "engine/render/kernel/transforms.h"
#include "engine/render/kernel/view.h"
#include "engine/render/material/material.h"
#include "engine/render/model/model_materials.h"
#include "engine/scene/effects/debris.h"

MAT4 ENTMODELCLOUD::Instance::Matrix() const {
  // The scale follows the rotation, so uneven scales stretch a model along the world's axes
  // however it is turned.
  return Mat4FromRollPitchYaw(rotation.z, rotation.x, rotation.y) * Mat4Scaling(scale) * Mat4Translation(position);
}

void ENTMODELCLOUD::RegisterProperties(PropertyList<ENTMODELCLOUD>& props) {
  AddName(props);
  AddDrawLayer(props);
  props.Caption("Position");
  props.Vector3("pos", &Self::pos);
  props.Float("radius", &Self::radius, 100);
  props.Float("height", &Self::height, 10);
  props.String("entFollowName", &Self::entFollowName, 32);
  props.Caption("Rendering");
  props.Int("num", &Self::num, 200);
  props.Float("visFactor", &Self::visFactor, 1);
  props.Bool("drawBatched", &Self::drawBatched);
  props.Caption("Construction");
  for (int i = 0; i < 4; ++i) props.String(Format("modelFile.%i", i), PROP_FIELD(modelFile[i]), 260);
  props.Vector3("scaleMin", &Self::scaleMin);
  props.Vector3("scaleMax", &Self::scaleMax);
  props.Caption("Movement");
  props.Vector3("rotVelMin", &Self::rotVelMin);
  props.Vector3("rotVelMax", &Self::rotVelMax);
  props.Vector3("velMin", &Self::velMin);
  props.Vector3("velMax", &Self::velMax);
  props.Vector3("gravity", &Self::gravity, {0, -4.9f, 0});
  props.Caption("Timing");
  props.Bool("intermittent", &Self::intermittent);
  props.Float("onDurMin", &Self::onDurMin, 5);
  props.Float("onDurMax", &Self::onDurMax, 10);
  props.Float("offDurMin", &Self::offDurMin, 5);
  props.Float("offDurMax", &Self::offDurMax, 10);
  props.Caption("Entity Flags:");
  AddFlags(props, {EF_DRAW, EF_DRAWREFLECTION, EF_CASTSHADOW, EF_RECEIVESHADOW});
  props.Caption("Commands");
  props.Command("RandomizeAll", &Self::RandomizeAll);
}

int ENTMODELCLOUD::Init() {
  SetDefaults();
  return Super::Init();
}

int ENTMODELCLOUD::Start() {
  Super::Start();
  for (size_t kind = 0; kind < models.size(); ++kind)
    models[kind] = modelFile[kind].empty() ? ResRef<MDL3EX>() : Mdl3ExLoad(gDp.Make(modelFile[kind]));
  // The lower bound keeps a negative num from turning into a huge unsigned size.
  instances.assign(std::clamp(num, 0, kMaxDebris), {});
  followed = EntFindName(GetRoot(), entFollowName);
  // Must come before Recalc, which builds the batch from the scattered positions.
  RandomizeAll();
  return Recalc();
}

int ENTMODELCLOUD::Recalc() {
  if (drawBatched) FillBatch();
  return 1;
}

void ENTMODELCLOUD::RandomizeAll() {
  // Scatter only adds points to the box, so the box has to be started anew first.
  boundingBox = BoxSetPoint(pos);
  for (Instance& instance : instances) Scatter(instance, false);
}

void ENTMODELCLOUD::Scatter(Instance& instance, bool atTop) {
  instance.position = pos + RandomPointInDisc(radius);
  // With a height of 10 the offset is 5 at the top, or else anything from -5 to 5.
  instance.position.y += atTop ? height / 2 : SlRandFloat(height) - height / 2;
  instance.velocity = Vec3RandomRange(velMin, velMax);
  instance.rotationVelocity = Vec3RandomRange(rotVelMin, rotVelMax);
  instance.scale = Vec3RandomRange(scaleMin, scaleMax);
  instance.rotation = Vec3RandomRange(0, kTwoPi);
  BoxAddPoint(boundingBox, instance.position);
}

int ENTMODELCLOUD::Update(float dt) {
  SwitchBirths(dt);
  if (followed) pos = followed->CopyPos();
  // The birth timer and the centre have already moved on by now, seen or not. Before the first
  // Draw there is no stored view, and the cloud moves.
  if (lastViewProjection && !BoxIsVisible(boundingBox, *lastViewProjection)) return kVisitChildren;

  // Begun again from the centre at each step, so that the box can shrink as well as grow.
  boundingBox = BoxSetPoint(pos);
  for (Instance& instance : instances) {
    if (instance.alive) Move(instance, dt);
    // Reads alive after Move, so an instance that leaves the slab is reborn in the same step while
    // births are on. While they are off the dead gather, and all return together in the first step
    // with births on.
    if (!birthsOn || instance.alive) continue;
    Scatter(instance, true);
    instance.alive = true;
  }
  if (drawBatched) FillBatch();
  return kVisitChildren;
}

void ENTMODELCLOUD::SwitchBirths(float dt) {
  if (!intermittent) {
    birthsOn = true;
  } else if ((birthTimer -= dt) < 0) {
    // The duration is for the state about to begin, so it is chosen before the flip. Both members
    // start at 0 and false, so the first step with time in it starts a period of births.
    birthTimer = birthsOn ? SlRandFloatRange(offDurMin, offDurMax) : SlRandFloatRange(onDurMin, onDurMax);
    birthsOn = !birthsOn;
  }
}

void ENTMODELCLOUD::Move(Instance& instance, float dt) {
  instance.velocity += gravity * dt;
  instance.position += instance.velocity * dt;
  instance.rotation += instance.rotationVelocity * dt;
  // Only the height ends a life; an instance that drifts out past the radius lives on. The limits
  // move with pos, so a jump of the followed entity by more than the height puts every instance
  // outside.
  instance.alive = instance.position.y >= pos.y - height / 2 && instance.position.y <= pos.y + height / 2;
  BoxAddPoint(boundingBox, instance.position);
}

void ENTMODELCLOUD::FillBatch() {
  placements.clear();
  // Instance i takes model i % 4, and those whose model is not set are left out: with num 200 and
  // only the first file given, 50 appear.
  for (size_t i = 0; i < instances.size(); ++i)
    if (ModelOf(i)) placements.push_back({ModelOf(i)->model, instances[i].Matrix()});
  batch.Fill(placements);
}

int ENTMODELCLOUD::Draw() {
  // Stored before the early return, so that a hidden cloud still learns of the view that brings it
  // back.
  lastViewProjection = gTransforms.viewProj;
  if (!ShouldDraw() || !D3dIsWorldBoxVisible(boundingBox)) return kVisitChildren;
  if (drawBatched) {
    DrawBatch();
    return kVisitChildren;
  }
  Mdl3SetLodScale(visFactor);
  for (size_t i = 0; i < instances.size(); ++i) {
    if (!ModelOf(i)) continue;
    D3dSetWorld(instances[i].Matrix());
    ModelOf(i)->Draw();
  }
  // The scale is shared by all model drawing, so it must not stay at this cloud's value.
  Mdl3SetLodScale(1);
  return kVisitChildren;
}

void ENTMODELCLOUD::DrawBatch() const {
  // The whole batch is drawn with the first material of one model, so the search passes over
  // models that are not set or have none.
  const auto first = std::ranges::find_if(models, [](const MDL3EX* model) { return model && model->GetMaterial(0); });
  if (first == models.end()) return;
  const MDL3MTRL& material = *(*first)->GetMaterial(0);
  SHADER1& shader = *(*first)->shared.Materials().difTex;
  // The batch already holds each instance's world matrix, and a further one would move them twice.
  D3dSetWorld(Mat4Identity());
  SetBatchSlots(material);
  shader.Begin();
  shader.Pass(0);
  batch.Draw();
  shader.End();
}

int ENTMODELCLOUD::DrawDev() {
  // The column shows where instances are born and live, the box what the visibility tests use.
  DevDrawColumn(pos, radius, height);
  DevDrawBox(boundingBox.min, boundingBox.max);
  return kVisitChildren;
}

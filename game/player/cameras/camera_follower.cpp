#include "game/player/cameras/camera_follower.h"

#include "engine/entity/entity.h"
#include "engine/host/text.h"
#include "engine/render/model/mdl3ex.h"
#include "game/player/cameras/main_camera.h"

namespace {

constexpr size_t kNameSize = 32;

}  // namespace

void ENTFOLLOWERBASE::AddRideAndParts(PropertyList<ENTFOLLOWERBASE> props) {
  AddName(props);
  props.Caption("Position:");
  props.Vector3("pos", &Self::pos);
  props.Vector3("offset", &Self::offset);
  props.Bool("agl", &Self::agl, true);
  props.Float("aglOffset", &Self::aglOffset, 1);
  AddOrientation(props);
  AddModel(props);
  props.String("cameraName", &Self::cameraName, kNameSize);
  props.Entity("entCamera", &Self::entCamera);

  props.Caption("Articulated Parts:");
  for (int i = 0; i < 2; ++i) {
    props.String(Format("node%iName", i), PROP_FIELD(parts[i].name), kNameSize);
    props.Int(Format("node%iAxis", i), PROP_FIELD(parts[i].axis));
    props.Float(Format("node%iRate", i), PROP_FIELD(parts[i].rate), 1);
  }
}

void ENTFOLLOWERBASE::AddDrawFlags(PropertyList<ENTFOLLOWERBASE> props) {
  props.Caption("Entity Flags:");
  AddFlags(props, {EF_DRAW, EF_DRAWREFLECTION, EF_CASTSHADOW, EF_RECEIVESHADOW});
}

int ENTFOLLOWERBASE::Start() {
  Super::Start();
  orientation = Mat4RotationY(yaw);
  SetCameraName(cameraName);
  for (SpinningNode& part : parts) part.FindIn(model);
  return 0;
}

void ENTFOLLOWERBASE::SetCamera(ENTKVT1CAMERA* camera) { entCamera = camera; }

void ENTFOLLOWERBASE::SetCameraName(std::string_view camera) {
  if (ENTKVT1CAMERA* const found = EntFind<ENTKVT1CAMERA>(GetRoot(), camera)) {
    cameraName = found->GetName();
    SetCamera(found);
  }
}

int ENTFOLLOWERBASE::Update(float dt) {
  if (entCamera) pos = entCamera->pos;
  for (FLTSPRING* spring : {&yawOffset, &pitchOffset, &rollOffset}) spring->Update(dt);
  for (SpinningNode& part : parts) part.Update(dt);
  return kVisitChildren;
}

void ENTFOLLOWERBASE::Place() {
  VECTOR3 travel;  // none keeps the heading
  if (entCamera) {
    pos = entCamera->pos;
    travel = entCamera->GetTravelDirection().value_or(travel);
  }
  PlaceFacing(orientation, pos, pos + travel);
  worldMatrix = Mat4Translation(offset) * Mat4RotationX(-pitchOffset.current) * Mat4RotationZ(-rollOffset.current) *
                Mat4RotationY(-yawOffset.current) * orientation;
}

int ENTFOLLOWERBASE::Draw() {
  Place();
  for (SpinningNode& part : parts) part.Attach();
  Super::Draw();
  for (const SpinningNode& part : parts) part.Detach();
  return kVisitChildren;
}

void ENTCAMERAFOLLOWER::RegisterProperties(PropertyList<ENTCAMERAFOLLOWER>& props) {
  AddRideAndParts(props);
  AddDrawFlags(props);
  AddStartCommand(props);
}

void ENTARTICUCAMERAFOLLOWER::RegisterProperties(PropertyList<ENTARTICUCAMERAFOLLOWER>& props) {
  AddRideAndParts(props);
  props.Caption("Animated Materials:");
  props.String("material0Name", PROP_FIELD(scroll.name), kNameSize);
  props.Float("material0X", PROP_FIELD(scroll.uRate), 0.1f);
  props.Float("material0XPos", PROP_FIELD(scroll.u));
  props.Float("material0Y", PROP_FIELD(scroll.vRate), 0.1f);
  props.Float("material0YPos", PROP_FIELD(scroll.v));
  props.Caption("Commands:");
  AddStartCommand(props);
  AddDrawFlags(props);
}

int ENTARTICUCAMERAFOLLOWER::Start() {
  Super::Start();
  scroll.FindIn(model);
  return 0;
}

int ENTARTICUCAMERAFOLLOWER::Update(float dt) {
  scroll.Update(dt);
  return Super::Update(dt);
}

int ENTARTICUCAMERAFOLLOWER::Draw() {
  scroll.Attach();
  Super::Draw();
  scroll.Detach();
  return kVisitChildren;
}

/*
 * Keeps a model at the main camera and turns it along the camera's travel, with sprung yaw, pitch
 * and roll on top. Update steps the springs, while Draw calls Place to build the world matrix from
 * the camera's position at that moment.
 */
#include "game/player/cameras/camera_follower.h"

#include "engine/entity/entity.h"
#include "game/player/cameras/main_camera.h"

namespace {

constexpr size_t kNameSize = 32;

}  // namespace

void ENTFOLLOWERBASE::AddRideAndNodes(PropertyList<ENTFOLLOWERBASE> props) {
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
  AddNodes(props);
}

int ENTFOLLOWERBASE::Init() {
  for (ARTICUNODE& part : nodes) part.rate = 0;
  return Super::Init();
}

int ENTFOLLOWERBASE::Start() {
  Super::Start();
  // The yaw property gives the first heading, which holds until the camera reports a direction of
  // travel.
  orientation = Mat4RotationY(yaw);
  SetCameraName(cameraName);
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
  // Stepped here and not in Place, so drawing more than once in a frame does not hurry them.
  for (FLTSPRING* spring : {&yawOffset, &pitchOffset, &rollOffset}) spring->Update(dt);
  return Super::Update(dt);
}

void ENTFOLLOWERBASE::Place() {
  VECTOR3 travel;  // none keeps the heading
  if (entCamera) {
    pos = entCamera->pos;
    travel = entCamera->GetTravelDirection().value_or(travel);
  }
  PlaceFacing(orientation, pos, pos + travel);
  // Factors apply from left to right. The offset comes first, so the rotations swing it around the
  // camera: with an offset of (0, 0, 2), a quarter turn of yaw puts the model two units to the
  // side. The orientation comes last and brings in the travel heading and the position.
  worldMatrix = Mat4Translation(offset) * Mat4RotationX(-pitchOffset.current) * Mat4RotationZ(-rollOffset.current) *
                Mat4RotationY(-yawOffset.current) * orientation;
}

int ENTFOLLOWERBASE::Draw() {
  Place();
  return Super::Draw();
}

void ENTCAMERAFOLLOWER::RegisterProperties(PropertyList<ENTCAMERAFOLLOWER>& props) {
  AddRideAndNodes(props);
  props.Caption("Entity Flags:");
  AddFlags(props, {EF_DRAW, EF_DRAWREFLECTION, EF_CASTSHADOW, EF_RECEIVESHADOW});
  AddStartCommand(props);
}

void ENTARTICUCAMERAFOLLOWER::RegisterProperties(PropertyList<ENTARTICUCAMERAFOLLOWER>& props) {
  AddRideAndNodes(props);
  AddMaterial(props);
  AddCommandsAndFlags(props);
}

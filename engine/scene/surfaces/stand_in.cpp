/*
 * Draws one of seven ready-made meshes under the entity's own matrix and colours. The meshes
 * belong to the class and are built at registration; Recalc turns place, angles, scale and type
 * into the matrix, the boxes and the mesh index that Draw uses. A change to one of these therefore
 * shows only after the next Recalc, while Draw reads the two colours directly.
 */
#include "engine/scene/surfaces/stand_in.h"

#include "engine/entity/entity.h"
#include "engine/platform/convert.h"
#include "engine/render/draw/procedural_meshes.h"
#include "engine/render/kernel/shapes.h"
#include "engine/render/kernel/transforms.h"
#include "engine/render/material/draw_with.h"
#include "engine/render/material/material_slots.h"

namespace {

constexpr EnumEntry kTypes[] = {
    {"ST_BOX", ST_BOX},         {"ST_SPHERE", ST_SPHERE}, {"ST_CONE", ST_CONE},     {"ST_CYLINDER", ST_CYLINDER},
    {"ST_CAPSULE", ST_CAPSULE}, {"ST_PLANE", ST_PLANE},   {"ST_TAURUS", ST_TAURUS},
};
constexpr ENUMTABLE kTypeTable = {kTypes};

constexpr float kPlaneThickness = 0.2f;  // of its boxes

struct Shared {
  ResRef<SHADER1> material;
  std::array<std::unique_ptr<MESHBUFFER>, std::size(kTypes)> meshes;
} shared;

}  // namespace

void ENTSTANDIN1::RegisterProperties(PropertyList<ENTSTANDIN1>& props) {
  AddName(props);
  props.Vector3("pos", &Self::pos).Range(-1000, 1000, 1);
  props.Bool("agl", &Self::agl, true);
  props.Float("aglOffset", &Self::aglOffset, 1);
  props.Caption("Orientation:");
  props.Angle("yaw", &Self::yaw);
  props.Angle("pitch", &Self::pitch);
  props.Angle("roll", &Self::roll);
  props.Caption("Construction:");
  props.Enum("type", &Self::type, ST_BOX, kTypeTable);
  props.Vector3("scale", &Self::scale);
  props.Color4("diffuse", &Self::diffuse);
  props.Color4("specular", &Self::specular);
}

void ENTSTANDIN1::OnRegisterClass(std::string_view dataPath) {
  shared.material = SHADER1::Find("ColorLit");
  // The order must follow StandInType, since the type is used as the index: ST_CONE is 2, the
  // third mesh here.
  shared.meshes = {
      D3dMeshBox(),   D3dMeshSphere(16, 32),     D3dMeshCone(8), D3dMeshCylinder(32), D3dMeshCapsule(16, 32),
      D3dMeshPlane(), D3dMeshTorus(64, 16, 0.5f)};
  for (const auto& mesh : shared.meshes) mesh->ComputeBounds();
  // Has to follow the loop, which would overwrite it. It gives the flat mesh a box 0.2 high, which
  // a scale of 3 in y makes 0.6 for an unturned plane.
  shared.meshes[ST_PLANE]->bounds = BoxSetSize(1, kPlaneThickness, 1);
}

void ENTSTANDIN1::OnUnloadClass() { shared = {}; }

int ENTSTANDIN1::Init() {
  Super::Init();
  SetDefaults();
  scale = {1, 1, 1};
  diffuse = {0.75f, 0.75f, 0.75f, 1};
  specular = {1, 1, 0, 1};
  return 0;
}

int ENTSTANDIN1::Start() {
  Recalc();
  return 0;
}

int ENTSTANDIN1::Recalc() {
  // Comes before the matrix, which is built from pos.
  SnapToTerrain();
  modelMatrix =
      Mat4Scaling(scale) * Mat4RotationY(yaw) * Mat4RotationX(pitch) * Mat4RotationZ(roll) * Mat4Translation(pos);
  // A type outside the table, such as 7, becomes ST_BOX here, so Draw can index with shape
  // unchecked. The type itself is left as it was.
  shape = IsIndexOf(type, shared.meshes) ? type : ST_BOX;
  boundingBox = shared.meshes[shape]->bounds;
  collisionBox = BoxTransform(boundingBox, modelMatrix);
  return 1;
}

int ENTSTANDIN1::Draw() {
  if (!TestClassFlags(ECF_DRAW)) return kVisitChildren;
  D3dSetWorld(modelMatrix);
  MatSlotSetColorV(0, diffuse);
  MatSlotSetColorV(1, specular);
  DrawWith(shared.material, [this] { shared.meshes[shape]->Draw(); });
  return kSkipChildren;
}

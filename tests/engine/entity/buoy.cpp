/*
 * Bobs a buoy around its fixed position and counts its rings. Start finds the partner by name and
 * settles the position, Update moves only the model matrix, and a shot event within earshot leads
 * to Ring. The earshot is shared by the whole class.
 */
#include "tests/engine/entity/buoy.h"

#include "engine/entity/entity.h"

void ENTBUOY::RegisterProperties(PropertyList<ENTBUOY>& props) {
  AddName(props);
  AddDrawLayer(props);
  props.Caption("Position:");
  props.Vector3("pos", &ENTBUOY::pos).Step(0.02f);
  props.Bool("agl", &ENTBUOY::agl);
  props.Float("aglOffset", &ENTBUOY::aglOffset);
  props.Caption("Motion:");
  // A loaded buoy without this key gets 0.25, not the 0.1 of the member's initializer.
  props.Float("bobHeight", &ENTBUOY::bobHeight, 0.25f).Range(0, 2, 0.01f);
  props.String("partnerName", &ENTBUOY::partnerName, 32);
  props.Entity("partner", &ENTBUOY::partner);
  props.Command("Ring", &ENTBUOY::Ring);
  AddStartCommand(props);
  props.Caption("Entity Flags:");
  AddFlags(props, {EF_DRAW, EF_DRAWREFLECTION});
}

void ENTBUOY::RegisterClassProperties(ClassPropertyList& props) {
  props.Int("flags", &classDesc.flags);
  props.Float("earshot", &earshot, kUsualEarshot);
}

// The static outlives the class's registration, so a changed value would leak into the next one.
void ENTBUOY::OnUnloadClass() { earshot = kUsualEarshot; }

int ENTBUOY::Start() {
  Super::Start();
  partner = EntFind<ENTBUOY>(GetRoot(), partnerName);
  return Recalc();
}

int ENTBUOY::Update(float dt) {
  phase += dt;
  modelMatrix = Mat4Translation(pos + kUp * bobHeight * std::sin(phase));
  return kVisitChildren;
}

int ENTBUOY::Recalc() {
  SnapToTerrain();
  // The box follows pos, not the bobbing matrix, so a changed pos needs another Recalc.
  collisionBox = BoxTransform(boundingBox, Mat4Translation(pos));
  return 1;
}

int ENTBUOY::GameEvent(int code, const GameEventData& data) {
  if (code == KVT1_SHOTNOISE && Vec3Distance(data.Args().Vector(9), pos) < earshot) Ring();
  return Super::GameEvent(code, data);
}

void ENTBUOY::Ring() {
  ++rings;
  // Raises the partner's count directly: through Ring, two buoys that are each other's partner
  // would call back and forth forever.
  if (partner) ++partner->rings;
}

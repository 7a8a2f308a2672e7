#pragma once

#include "engine/entity/entity.h"
#include "engine/render/draw/quads.h"
#include "engine/render/kernel/color.h"
#include "engine/render/kernel/transforms.h"
#include "engine/render/material/draw_with.h"
#include "engine/render/material/material_slots.h"

// Something to look at: a coloured square of side 2 that faces along Z. As a camera it looks along its yaw.
class Card : public ENTTYPICAL {
  ENT_CLASS(Card, ENTTYPICAL, "Card");

 public:
  int Start() override {
    modelMatrix = Mat4RotationY(yaw) * Mat4Translation(pos);
    return 1;
  }

  int Draw() override {
    const ResRef<SHADER1> material = SHADER1::Find("ColorUnlit");
    D3dSetWorld(modelMatrix);
    MatSlotSetColor(0, PackRgb(color));
    DrawWith(material, [] { D3dDrawQuad(-1, -1, 1, 1, 0); });
    return kVisitChildren;
  }

  float yaw = 0;
  VECTOR3 color;

 private:
  static void RegisterProperties(PropertyList<Card>& props) {
    AddName(props);
    props.Vector3("pos", &Card::pos);
    props.Angle("yaw", &Card::yaw);
    props.Color3("color", &Card::color, {0, 0, 0});
  }
};

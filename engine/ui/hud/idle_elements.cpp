/*
 * Registers the saved properties of several overlay elements and loads the pictures of two of
 * them. Four share one helper for position and colour, which keeps their keys the same.
 */
#include "engine/ui/hud/idle_elements.h"

#include "engine/entity/entity.h"
#include "engine/platform/files/data_path.h"
#include "engine/render/texture/texture.h"

namespace {

// The colour comes as a member pointer because each class declares its own private `color`. The
// class forms the pointer itself, so the helper needs no access to it.
template <class Element>
void AddPositionAndColor(PropertyList<Element>& props, uint32_t Element::*color) {
  props.Caption("Position:");
  props.Float("pos.x", PROP_FIELD(pos.x));
  props.Float("pos.y", PROP_FIELD(pos.y));
  props.PackedColor("color", color);
}

}  // namespace

int HUDZOOM::Start() {
  picture = LoadTexture("Hud\\GxoHudScopeView.dds");
  // Starts hidden, whatever the flag was before.
  ClearFlags(EF_DRAW);
  return Super::Start();
}

void HUDFLASH::RegisterProperties(PropertyList<HUDFLASH>& props) { AddPositionAndColor(props, &Self::color); }

int HUDFLASH::Start() {
  glare = I3DTEXTURE2::Load(gDp.Make("Glare"));
  return Super::Start();
}

void HUDFLASHMESSAGE::RegisterProperties(PropertyList<HUDFLASHMESSAGE>& props) {
  AddPositionAndColor(props, &Self::color);
}

void HUDMESSAGEBURST::RegisterProperties(PropertyList<HUDMESSAGEBURST>& props) {
  AddPositionAndColor(props, &Self::color);
  props.Float("iconUV.l", PROP_FIELD(iconUV.left));
  props.Float("iconUV.t", PROP_FIELD(iconUV.top));
  props.Float("iconUV.r", PROP_FIELD(iconUV.right));
  props.Float("iconUV.b", PROP_FIELD(iconUV.bottom));
}

void HUDSCOREBLIP::RegisterProperties(PropertyList<HUDSCOREBLIP>& props) { AddPositionAndColor(props, &Self::color); }

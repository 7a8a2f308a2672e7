/*
 * Gives lines of text their shared property groups and places them at pos on each Recalc. A
 * subclass that overrides Recalc has to call this one too, or its text is not placed.
 */
#include "engine/ui/hud/readout.h"

#include "engine/entity/entity.h"

void HUDREADOUT::AddXY(PropertyList<HUDREADOUT> props) {
  props.Float("pos.x", PROP_FIELD(pos.x));
  props.Float("pos.y", PROP_FIELD(pos.y));
}

void HUDREADOUT::AddLook(PropertyList<HUDREADOUT> props) {
  props.Caption("Appearance:");
  props.String("fontName", &Self::fontName, kFileNameSize);
  props.PackedColor("color", &Self::color);
  AddTextStyle(props);
  AddAlignment(props);
  AddParentAlpha(props);
}

int HUDREADOUT::Init() {
  Super::Init();
  SetDefaults();
  SetFlags(EF_PARENTRELATIVE);
  height = 0;
  return 0;
}

int HUDREADOUT::Recalc() {
  PlaceAt(pos);
  return 0;
}

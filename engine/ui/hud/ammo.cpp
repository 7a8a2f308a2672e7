/*
 * Draws a strip, a row of ammunition icons and a label at an anchored position. Start loads the
 * pictures of all kinds but sets the one icon region for the current kind, which is why the kind
 * has to be chosen first. Draw relies on IconCount both for the row and for whether the label
 * appears.
 */
#include "engine/ui/hud/ammo.h"

#include "engine/entity/entity.h"
#include "engine/host/text.h"
#include "engine/render/kernel/transforms.h"
#include "engine/render/material/material.h"
#include "engine/render/texture/texture.h"
#include "engine/ui/common/flat_draw.h"
#include "engine/ui/common/font_style.h"

namespace {

struct IconPicture {
  const char* name;
  int right;  // its last texel
  int bottom;
};

// Indexed by Kind, so the rows must keep the order of the enum. The two rifles share a picture.
constexpr IconPicture kIconPictures[HUDAMMO::kKindCount] = {
    {"Rifle", 64, 128}, {"Rifle", 64, 128}, {"Shotgun", 64, 64}, {"Pistol", 32, 64}, {"Arrow", 64, 128}};

// From the position.
constexpr VECTOR3 kStripOffset = {-40, 20, 0};
constexpr VECTOR3 kIconOffset = {20, -10, 0};
constexpr VECTOR3 kLabelOffset = {130, 35, 0};

}  // namespace

void HUDAMMO::RegisterProperties(PropertyList<HUDAMMO>& props) {
  props.Caption("Position:");
  AddPosition(props);
  props.PackedColor("color", &Self::color);
  // Sets the spacing of kRifle alone; the other kinds keep their built-in values.
  props.Int("spacing", PROP_FIELD(kindSpacing[kRifle]), 20);
  props.Bool("showempty", &Self::showEmpty);
}

int HUDAMMO::Init() {
  material = SHADER1::Find("Hud");
  return Super::Init();
}

int HUDAMMO::Start() {
  Super::Start();
  background = LoadTexture("Hud\\Kvt1HudBkgGradient.dds");
  backgroundRegion.Set(background, 0, 0, 254, 64);
  for (int each = 0; each < kKindCount; ++each) {
    const std::string stem = Format("Hud\\Kvt1HudAmmo%s", kIconPictures[each].name);
    icons[each] = LoadTexture(stem + ".dds");
    // A missing grey picture has to stay null, since IconCount tests for it.
    greyIcons[each] = I3DTEXTURE2::Load(AssetPath(stem + "Grey.dds"), kTexReuse | kTexNoDefault);
  }
  iconRegion.Set(icons[kind], 0, 0, kIconPictures[kind].right, kIconPictures[kind].bottom);
  return 0;
}

int HUDAMMO::IconCount() const {
  // With 6 rounds and a maximum of 5 this gives 5 icons, or 1 without multiIcon. With no rounds it
  // gives the one grey icon, or 0 if that is missing, and then the label is hidden too.
  const int loaded = std::min(rounds, maxIcons);
  if (loaded > 0) return multiIcon ? loaded : 1;
  return greyIcons[kind] ? 1 : 0;
}

int HUDAMMO::Draw() {
  if (!TestFlags(EF_DRAW)) return kVisitChildren;
  const VECTOR3 at = AnchoredPos({pos.x, pos.y, 0});
  // The positions are already in view coordinates, so no world transform may be added.
  D3dSetWorld(Mat4Identity());
  UiDrawRegion(material, background, backgroundRegion, at + kStripOffset);

  const int count = IconCount();
  const I3DTEXTURE2* icon = rounds > 0 ? icons[kind] : greyIcons[kind];
  // For a pistol, with a spacing of 6, the icons start 20, 26 and 32 to the right of the anchored
  // position.
  for (int i = 0; i < count; ++i)
    UiDrawRegion(material, icon, iconRegion, at + kIconOffset + kAxisX * i * kindSpacing[kind]);

  const VECTOR3 labelAt = at + kLabelOffset;
  if (font && count > 0)
    Styled(*font, {.color = color}).DrawText(labelAt.x, labelAt.y, labelText.empty() ? label : labelText);
  return kVisitChildren;
}

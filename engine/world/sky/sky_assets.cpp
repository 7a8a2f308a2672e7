/*
 * Gives sky entities their textures and a common blended state. The state reads texture and colour
 * from slot 0, so a caller fills that slot for each draw.
 */
#include "engine/world/sky/sky_assets.h"

#include "engine/entity/ent_typical.h"
#include "engine/platform/files/data_path.h"
#include "engine/render/material/material_slots.h"
#include "engine/render/material/pass_states.h"
#include "engine/render/texture/texture.h"

ResRef<I3DTEXTURE2> SkyLoadTexture(std::string_view file) {
  return file.empty() ? ResRef(I3DTEXTURE2::Default()) : I3DTEXTURE2::Load(ENTTYPICAL::gDp.Make(file));
}

D3dStage SkyUseTintedTexture() {
  D3dSetAlphaTest(false);
  D3dSetZEnable(true);
  D3dSetZWrite(false);
  D3dUseSolid(gpu::Cull::kNone);
  D3dUseUnlit();
  D3dUseAlphaBlend();
  D3dUseSlotFactor();
  // Ends the stage chain, so that a second stage left on by an earlier draw cannot alter the
  // result.
  D3dStage(1).Off();
  return D3dStageFromSlot(0, 0).Uv0().Linear().ColorAndAlpha(Modulate(gpu::Arg::kFactor, gpu::Arg::kTexture));
}

void SkySetTint(bool fullAmbient, uint32_t color) {
  // The ambient case uses an alpha of 1, so the texture's alpha alone decides the opacity,
  // whatever alpha `color` has.
  const VECTOR3 ambient = gRenderState.ambient;
  if (fullAmbient)
    MatSlotSetColor(0, color);
  else
    MatSlotSetColorArgb(0, 1, ambient.x, ambient.y, ambient.z);
}

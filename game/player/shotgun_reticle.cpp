/*
 * Draws one of three textures over the aim point, chosen by projectile type and load state. Load
 * has to run first, since Draw shows nothing while the chosen texture is null.
 */
#include "game/player/shotgun_reticle.h"

#include "engine/platform/files/data_path.h"
#include "engine/render/draw/quads.h"
#include "engine/render/material/material.h"
#include "engine/render/texture/texture.h"
#include "engine/ui/common/flat_draw.h"
#include "game/player/weapons/weapon.h"

void ShotgunReticle::Load(const SLDATAPATH& folder) {
  material = SHADER1::Find("Hud");
  ring = I3DTEXTURE2::Load(folder.Make("Menu\\Kvt1ShotgunReticle.dds"));
  emptyRing = I3DTEXTURE2::Load(folder.Make("Menu\\Kvt1ShotgunReticleEmpty.dds"));
  dot = I3DTEXTURE2::Load(folder.Make("Menu\\Kvt1ShotgunReticleDot.dds"));
}

void ShotgunReticle::Draw(int projectileType, bool loaded, float x, float y) const {
  const I3DTEXTURE2* texture = nullptr;
  if (projectileType == ENTWEAPON1BASE::kProjectileShot) texture = loaded ? ring.Get() : emptyRing.Get();
  // With a bullet an unloaded gun shows no mark, while with shot it still shows the empty ring.
  // Another projectile type leaves the pointer null and draws nothing.
  if (projectileType == ENTWEAPON1BASE::kProjectileBullet && loaded) texture = dot;
  if (!texture) return;

  TEXREGION whole;
  // The corners are the first and last texel, so a texture 64 wide passes 0 and 63.
  whole.Set(texture, 0, 0, texture->Width() - 1, texture->Height() - 1);
  UiDrawRegion(material, texture, whole,
               {x - static_cast<float>(whole.width) / 2, y - static_cast<float>(whole.height) / 2, 0});
}

/*
 * Keeps the environment's shared state in globals and selects the projected texture and the
 * matrices that fit the current draw. EnvGetProjectedTexture and EnvGetProjectedTexMatrix both
 * branch on gEnvUnderwater, so they form a matching pair only while that flag stays the same
 * between the two calls. The matrix getters also follow D3dEffectActive, so their results should
 * not be kept across a material's Begin or End.
 */
#include "engine/render/environment.h"

#include "engine/render/material/material.h"
#include "engine/render/texture/texture.h"

bool gEnvUnderwater = false;
float gEnvShadowIntensity = 1;

ResRef<I3DTEXTURE2> gEnvCubeTex;
ResRef<I3DTEXTURE2> gEnvCloudTex;
ResRef<I3DTEXTURE2> gEnvCausticTex;
ResRef<I3DTEXTURE2> gEnvStaticShadowTex;

MAT4 gEnvCloudMatView = Mat4Identity();
MAT4 gEnvCloudMatWorld = Mat4Identity();
MAT4 gEnvStaticShadowMatView = Mat4Identity();
MAT4 gEnvStaticShadowMatWorld = Mat4Identity();
MAT4 gEnvCausticMat = Mat4Identity();

I3DTEXTURE2* EnvGetProjectedTexture() { return gEnvUnderwater ? gEnvCausticTex.Get() : gEnvCloudTex.Get(); }

const MAT4& EnvGetProjectedTexMatrix() {
  if (gEnvUnderwater) return gEnvCausticMat;
  return D3dEffectActive ? gEnvCloudMatWorld : gEnvCloudMatView;
}

const MAT4& EnvGetStaticShadowMatrix() { return D3dEffectActive ? gEnvStaticShadowMatWorld : gEnvStaticShadowMatView; }

void EnvReset() {
  gEnvUnderwater = false;
  gEnvShadowIntensity = 1;
  // Assigning null gives up these references right here, not at program exit.
  gEnvCubeTex = gEnvCloudTex = gEnvCausticTex = gEnvStaticShadowTex = nullptr;
  gEnvCloudMatView = gEnvCloudMatWorld = gEnvStaticShadowMatView = gEnvStaticShadowMatWorld = gEnvCausticMat =
      Mat4Identity();
}

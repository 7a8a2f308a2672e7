#pragma once

#include "engine/platform/managed_res.h"
#include "engine/platform/math/matrix.h"

class I3DTEXTURE2;

// What the world's environment casts on everything that is drawn. The environment entity writes these; models, terrain,
// vegetation and water read them. Any of the textures may be null.

extern bool gEnvUnderwater;  // the camera is
extern float gEnvShadowIntensity;

extern ResRef<I3DTEXTURE2> gEnvCubeTex;
extern ResRef<I3DTEXTURE2> gEnvCloudTex;
extern ResRef<I3DTEXTURE2> gEnvCausticTex;  // the current frame
extern ResRef<I3DTEXTURE2> gEnvStaticShadowTex;

// From positions to texture coordinates. The fixed-function stages start from camera space, effects from world space.
extern MAT4 gEnvCloudMatView;
extern MAT4 gEnvCloudMatWorld;
extern MAT4 gEnvStaticShadowMatView;
extern MAT4 gEnvStaticShadowMatWorld;
extern MAT4 gEnvCausticMat;  // from camera space

// The caustics under water, else the cloud shadows.
I3DTEXTURE2* EnvGetProjectedTexture();
// These two give the form for an effect between the Begin and End of a material that has one.
const MAT4& EnvGetProjectedTexMatrix();
const MAT4& EnvGetStaticShadowMatrix();

// Lets go of the textures, and leaves everything as at the start of the program.
void EnvReset();

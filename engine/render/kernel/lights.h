#pragma once

#include <array>
#include <span>

#include "engine/gpu/state.h"
#include "engine/platform/math/vector.h"

// The table of fixed-function lights. The setters ignore an index that is not in it, such as D3dLightAlloc's -1.

enum LightType { kLightPoint = 1, kLightSpot = 2, kLightDirectional = 3 };
enum LightAttenuation { kAttenuationNone = 0, kAttenuationQuadratic = 1 };

struct D3DLIGHTINFO {
  bool allocated = false;
  bool enabled = false;
  int type = kLightPoint;  // what is no LightType shines as a point
  VECTOR3 diffuse = {1, 1, 1};
  VECTOR3 specular;
  VECTOR3 ambient;
  VECTOR3 position;
  VECTOR3 direction = {0, 0, 1};
  float range = 10000;
  float falloff = 1;
  int attenuationMode = kAttenuationQuadratic;
  VECTOR3 attenuation = {1, 0, 10};  // constant, linear, quadratic
  float theta = 0.5f;                // the inner cone
  float phi = 0.6f;                  // the outer cone
};

// Read it in place; change it through the setters. Light 0 is usually the sun.
extern std::array<D3DLIGHTINFO, gpu::kLightCount> gLights;

// The index of an enabled light with the default values; -1 when all are taken.
int D3dLightAlloc();
void D3dLightFree(int index);
void D3dLightEnable(int index, bool on);

void D3dLightSetType(int index, int type);
// With quadratic attenuation, a light has 1/11 of its strength at the end of its range.
void D3dLightSetRange(int index, float range);
void D3dLightSetAttenuationMode(int index, int mode);
void D3dLightSetPosition(int index, VECTOR3 position);
void D3dLightSetDirection(int index, VECTOR3 direction);
void D3dLightSetDiffuse(int index, VECTOR3 color);
void D3dLightSetSpecular(int index, VECTOR3 color);
// The inner cone; the outer one is half as wide again.
void D3dLightSetSpotCone(int index, float angle);

// Switches the enabled lights on again after a device reset.
void D3dLightsReapply();

// Fills `nearest` with enabled lights of any type, nearest first, then with null. Gives how many it found.
int D3dLightsNearest(VECTOR3 point, std::span<const D3DLIGHTINFO*> nearest);
// The ambient colour plus what the allocated directional lights, enabled or not, cast on a surface.
VECTOR3 D3dLightsShadeNormal(VECTOR3 normal);

#pragma once

// The built-in materials, which SHADER1::Find gives by name. The slots are those of gMaterialSlots.
//
//   "Color", "ColorUnlit", "WireUnlit"      colour 0: without depth test, with it, and as a wireframe
//   "ColorLit", "ColorLit2Side"             lit vector 0
//   "Hud", "HudTexMat"                      texture 0 times colour 0, without depth; the second through matrix 0
//   "FontBasic"                             texture 0 times the vertex colour
//   "DifTex", "DifTex2Side", "DifTexOverlay"  texture 0 times colour 0
//   "DifTexTrans"                           the same through matrix 0
//   "DifTex2SideProj"                       the same under texture 1, projected by matrix 1
//   "DifCloud", "DifShadow"                 lit texture 0 under texture 4 or 5, projected by matrix 4
//   "DifDet", "DifDetCloud"                 lit texture 0 with detail texture 6; the second under texture 4
//   "SkyDome"                               the vertex colour
//   "PostProcessBlur", "PostProcessBlurCol" "HudTexMat" with an effect
//   "Particle", "Rain", "PostProcessUnderwater"  only an effect: the caller sets states and parameters

// Set the effect folder first.
void D3dMaterialsCreate();
// Also clears the material slots.
void D3dMaterialsRelease();

// The pass set-up of "Dif", which the models add: texture 0, lit by vectors 0 to 3.
void D3dSetUpDif();

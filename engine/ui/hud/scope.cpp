/*
 * Fades a scope picture in and out over the whole view. The texture holds a quarter of the
 * reticle, and the mesh mirrors it into four and adds a band out to the edges of the view. Update
 * moves the opacity and clears the draw flag once nothing is left to see. Draw rebuilds the mesh
 * when the view has changed its size, then centres it.
 */
#include "engine/ui/hud/scope.h"

#include "engine/entity/entity.h"
#include "engine/platform/convert.h"
#include "engine/render/kernel/mesh_buffer.h"
#include "engine/render/kernel/transforms.h"
#include "engine/render/material/draw_with.h"
#include "engine/render/material/material_slots.h"
#include "engine/render/texture/texture.h"

namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr float kReticleHalfWidth = 340;  // pixels and texels
constexpr float kReticleHalfHeight = 342;

struct ScopeVertex {
  // Names the members below in their order, a position and one pair of texture coordinates. Change
  // the two together.
  static constexpr int kFlags = VTX_XYZ | VTX_TEX1;

  VECTOR3 position;
  float u = 0, v = 0;
};

// clang-format off
constexpr uint16_t kTriangles[] = {
    // The band around the reticle.
    0, 3, 2,   0, 1, 3,    1, 4, 3,     0, 2, 5,    0, 5, 11,    5, 8, 11,
    1, 7, 4,   1, 12, 7,   7, 12, 10,   8, 9, 11,   11, 9, 12,   9, 10, 12,
    // Its four mirrored quarters.
    2, 3, 6,   2, 6, 5,    3, 4, 7,     3, 7, 6,    5, 6, 9,     5, 9, 8,    6, 7, 10,   6, 10, 9};
// clang-format on

std::unique_ptr<MESHBUFFER> ScopeMesh(const I3DTEXTURE2& reticle, float viewWidth, float viewHeight, float z) {
  const float w = kReticleHalfWidth;
  const float h = kReticleHalfHeight;
  // A view of 1280 by 720 gives 640 and 360. In a view smaller than the reticle the band shrinks
  // to nothing instead of folding inwards. Rounding up lets an odd size be covered to its last
  // pixel.
  const float a = std::max(std::ceil(viewWidth / 2), w);
  const float c = std::max(std::ceil(viewHeight / 2), h);
  // The coordinate at the centre. Across the reticle it runs from 0 up to this and back to 0,
  // which mirrors the quarter. The band samples the first row and the first column of the texture,
  // so these need the colour of the corner throughout for an even surround.
  const float u = w / reticle.Width();
  const float v = h / reticle.Height();
  // clang-format off
  ScopeVertex vertices[] = {
      {{-a, c, z}},                             {{a, c, z}},
      {{-w, h, z}},       {{0, h, z}, u, 0},    {{w, h, z}},
      {{-w, 0, z}, 0, v}, {{0, 0, z}, u, v},    {{w, 0, z}, 0, v},
      {{-w, -h, z}},      {{0, -h, z}, u, 0},   {{w, -h, z}},
      {{-a, -c, z}},                            {{a, -c, z}}};
  // clang-format on
  // Pixels lie on whole numbers: on the edges of texels, rounding would decide which of two is shown.
  for (ScopeVertex& vertex : vertices) {
    vertex.u += 0.5f / reticle.Width();
    vertex.v += 0.5f / reticle.Height();
  }
  return MESHBUFFER::From<ScopeVertex>(vertices, kTriangles);
}

}  // namespace

// Defined here, where MESHBUFFER is a complete type, as the unique_ptr needs that to delete the
// mesh.
HUDSCOPE::HUDSCOPE() = default;
HUDSCOPE::~HUDSCOPE() = default;

int HUDSCOPE::Init() {
  material = SHADER1::Find("Hud");
  return Super::Init();
}

int HUDSCOPE::Start() {
  Super::Start();
  reticle = LoadTexture("Hud\\Kvt1ScopeReticle1.dds");
  HideNow();
  return Recalc();
}

int HUDSCOPE::Recalc() {
  // Without a reticle no mesh is built, and Draw then has nothing to show.
  if (reticle) mesh = ScopeMesh(*reticle, viewWidth, viewHeight, kDepth);
  return 0;
}

void HUDSCOPE::FadeIn() {
  fadingIn = true;
  // HideNow clears this flag and Draw does nothing without it, so a fade has to set it first.
  SetFlags(EF_DRAW);
}

void HUDSCOPE::HideNow() {
  fadingIn = false;
  opacity = 0;
  ClearFlags(EF_DRAW);
}

int HUDSCOPE::Update(float dt) {
  // A whole fade takes half a second: a dt of 0.1 moves the opacity by 0.2.
  opacity = FltSaturate(opacity + (fadingIn ? dt : -dt) / kFadeSeconds);
  // FadeOut leaves the draw flag set so that the fade can be seen; it is cleared here at the end.
  if (!fadingIn && opacity == 0) HideNow();
  return kSkipChildren;
}

int HUDSCOPE::Draw() {
  if (!TestFlags(EF_DRAW)) return kVisitChildren;
  const int width = ToInt(ViewRect().Width());
  const int height = ToInt(ViewRect().Height());
  if (width != viewWidth || height != viewHeight) {
    // Stored before Recalc, which builds the mesh from these two.
    viewWidth = width;
    viewHeight = height;
    Recalc();
  }
  if (!mesh) return kVisitChildren;

  // The mesh is built around 0, 0. The integer division keeps its centre on a whole pixel: a width
  // of 1281 gives 640.
  D3dSetWorld(Mat4Translation({static_cast<float>(width / 2), static_cast<float>(height / 2), 0}));
  MatSlotSetColorArgb(0, opacity, 1, 1, 1);
  MatSlotSetTexture(0, reticle);
  DrawWith(material, [this] { mesh->Draw(); });
  return kVisitChildren;
}

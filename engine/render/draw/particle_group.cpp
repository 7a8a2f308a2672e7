/*
 * Keeps pools of particles and draws each pool as camera-facing quads with one indexed call per
 * pass. Load hands out one group per texture name; owners fill its particles, and Draw writes the
 * visible ones to a dynamic vertex buffer and runs the material over them. All groups use one set
 * of buffers and one default material, which the first group creates and the last one destroys.
 * Each draw writes its quads anew, so the buffers hold nothing that has to outlast it.
 */
#include "engine/render/draw/particle_group.h"

#include <algorithm>
#include <optional>

#include "engine/platform/files/path_text.h"
#include "engine/render/draw/quad_indices.h"
#include "engine/render/kernel/transforms.h"
#include "engine/render/material/material.h"
#include "engine/render/material/pass_states.h"
#include "engine/render/texture/texture.h"

constinit ResList<I3DPARTICLEGROUP> gParticleGroups;

namespace {

constexpr std::array<RECTF, I3DPARTICLEGROUP::kFrameCount> kDefaultFrames = {{
    {0, 0, 0.25f, 0.25f},
    {0.25f, 0, 0.5f, 0.25f},
    {0.5f, 0, 0.75f, 0.25f},
    {0.75f, 0, 0.99f, 0.25f},
    {0, 0.25f, 0.125f, 0.375f},
}};

struct ParticleVertex {
  static constexpr int kFlags = VTX_XYZ | VTX_DIFFUSE | VTX_TEX1;

  VECTOR3 position;
  uint32_t color = 0;
  float u = 0, v = 0;
};

// There while any group is.
struct SharedByGroups {
  int groupCount = 0;
  int quadCapacity = 0;
  ResRef<SHADER1> basicMaterial;
  VTXBUFFER vertices;
  IDXBUFFER indices;
  // SetUpParticleBasic takes no arguments, so Draw passes it the texture through here. Null
  // between draws.
  const I3DTEXTURE2* textureBeingDrawn = nullptr;
};

std::optional<SharedByGroups> shared;

void SetUpParticleBasic() {
  using enum gpu::Arg;
  D3dSetAlphaTest(false);
  D3dSetZWrite(false);
  D3dSetZFunc(gpu::Compare::kLessEqual);
  D3dUseSolid(gpu::Cull::kNone);
  D3dUseUnlit();
  D3dUseAdditiveBlend();
  D3dStage(0).Texture(shared ? shared->textureBeingDrawn : nullptr);
  D3dStage(0).Uv0().NoTransform().Clamp().Linear().ColorAndAlpha(Modulate(kDiffuse, kTexture));
  D3dStage(1).Off();
}

}  // namespace

ResRef<I3DPARTICLEGROUP> I3DPARTICLEGROUP::Load(std::string_view texturePath, int capacity) {
  // Groups are found by file title alone, so a second path with the same title gets the first
  // one's group, texture and capacity.
  const std::string_view name = SlGetFileTitle(texturePath);
  if (ResRef<I3DPARTICLEGROUP> loaded = Find(name, gParticleGroups)) return loaded;
  ResRef<I3DPARTICLEGROUP> group = MakeRes<I3DPARTICLEGROUP>(capacity);
  group->texture = I3DTEXTURE2::Load(texturePath);
  group->frames = kDefaultFrames;
  group->SetName(name);
  group->Link(gParticleGroups);
  return group;
}

// The limit keeps a group's vertex numbers within 16 bits: 16384 quads end at 65535.
I3DPARTICLEGROUP::I3DPARTICLEGROUP(int capacity) : particles(std::clamp(capacity, 0, kMostIndexedQuads)) {
  if (!shared) shared.emplace().basicMaterial = SHADER1::Create("ParticleBasic", {SetUpParticleBasic});
  ++shared->groupCount;
  // The buffers only grow: a group of 100 makes room for 200 quads, a later one of 80 changes
  // nothing, and one of 150 makes new buffers for 300.
  if (2 * Capacity() > shared->quadCapacity) {
    shared->quadCapacity = 2 * Capacity();
    CreateBuffers();
  }
}

I3DPARTICLEGROUP::~I3DPARTICLEGROUP() {
  if (--shared->groupCount == 0) shared.reset();
}

// The capacity is kept, so that CreateBuffers can make the buffers again at the same size.
void I3DPARTICLEGROUP::ReleaseBuffers() {
  if (!shared) return;
  shared->vertices.Release();
  shared->indices.Release();
}

void I3DPARTICLEGROUP::CreateBuffers() {
  ReleaseBuffers();
  if (SharedQuadCapacity() < 1) return;
  shared->vertices.Create(true, ParticleVertex::kFlags, 4 * shared->quadCapacity);
  CreateQuadIndices(shared->indices, shared->quadCapacity);
}

int I3DPARTICLEGROUP::SharedQuadCapacity() { return shared ? shared->quadCapacity : 0; }

int I3DPARTICLEGROUP::Draw() {
  const std::span<I3DPARTICLE> live = Particles().first(std::clamp(liveCount, 0, Capacity()));
  // This writes to the particles themselves, so they stay visible after showAll is cleared.
  if (showAll)
    for (I3DPARTICLE& particle : live) particle.visible = true;
  drawnCount = WriteQuads(live);
  if (drawnCount == 0) return 0;

  // WriteQuads has already placed the corners in world space.
  D3dSetWorld(Mat4Identity());
  D3dBindBuffers(&shared->vertices, &shared->indices);
  shared->textureBeingDrawn = texture;
  SHADER1& look = material ? *material : *shared->basicMaterial;
  const int passes = look.Begin();
  for (int pass = 0; pass < passes; ++pass) {
    look.Pass(pass);
    D3dDrawIndexed(gpu::Primitive::kTriangleList, 2 * drawnCount);
  }
  look.End();
  shared->textureBeingDrawn = nullptr;
  return drawnCount;
}

int I3DPARTICLEGROUP::WriteQuads(std::span<I3DPARTICLE> live) const {
  if (!shared->vertices.Lock(4 * static_cast<int>(live.size()))) return 0;
  ParticleVertex* next = shared->vertices.Locked<ParticleVertex>().data();
  const auto& [topRight, bottomLeft, bottomRight, topLeft] = gTransforms.corners;

  int quads = 0;
  for (const I3DPARTICLE& particle : live) {
    // Hidden particles leave no gap: of three with the middle one hidden, two quads fill the first
    // eight vertices, as the draw expects.
    if (!particle.visible) continue;
    // A frame out of range falls back to the first.
    const RECTF& uv = frames[particle.frame < kFrameCount ? particle.frame : 0];
    *next++ = {particle.position + topLeft * particle.size, particle.color, uv.left, uv.top};
    *next++ = {particle.position + topRight * particle.size, particle.color, uv.right, uv.top};
    *next++ = {particle.position + bottomRight * particle.size, particle.color, uv.right, uv.bottom};
    *next++ = {particle.position + bottomLeft * particle.size, particle.color, uv.left, uv.bottom};
    ++quads;
  }
  shared->vertices.Unlock();
  return quads;
}

/*
 * Keeps one set of shaders, INI schemas and glow particles for all models, built with the first
 * reference and destroyed with the last. The accessors use it without a test, which holds because
 * each Mdl3ExSharedRef owns a reference as long as it lives.
 */
#include "engine/render/model/mdl3ex_shared.h"

#include "engine/render/draw/particle_group.h"
#include "engine/render/model/mdl3ex_ini.h"
#include "engine/render/model/model_materials.h"

namespace {

constexpr int kGlowCapacity = 400;

std::string gParticleTexturePath = "Particles.dds";

struct Shared {
  int references = 0;
  Mdl3ExSchemas schemas;
  // The path is read when the set is built, so a later Mdl3ExInit changes the texture only for the
  // next set.
  ResRef<I3DPARTICLEGROUP> glows = I3DPARTICLEGROUP::Load(gParticleTexturePath, kGlowCapacity);
  ModelMaterials materials;
};

std::unique_ptr<Shared> gShared;

}  // namespace

void Mdl3ExInit(std::string_view particleTexturePath) {
  gParticleTexturePath = particleTexturePath;
  Mdl3LodScale = Mdl3Alpha = Mdl3Fade = 1;
  Mdl3ExAlphaRef = -1;
  Mdl3ExCloudShadows = true;
  Mdl3ExNearestLevel = false;
  Mdl3ExCloudAtVertices = false;
}

void Mdl3ExAddRefShared() {
  if (!gShared) gShared = std::make_unique<Shared>();
  ++gShared->references;
}

void Mdl3ExReleaseShared() {
  if (gShared && --gShared->references == 0) gShared.reset();
}

const ModelMaterials& Mdl3ExSharedRef::Materials() const { return gShared->materials; }
const Mdl3ExSchemas& Mdl3ExSharedRef::Schemas() const { return gShared->schemas; }
I3DPARTICLEGROUP& Mdl3ExSharedRef::Glows() const { return *gShared->glows; }

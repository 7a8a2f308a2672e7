#pragma once

#include <string_view>

class I3DPARTICLEGROUP;
class Mdl3ExSchemas;
struct ModelMaterials;

// What all models share: their materials ("Dif", "Clr", "DifEmi", "TexEnv" and others, which SHADER1::Find finds only
// while it lives), the schemas of their INI files and the particle group of their glows. It is made with the first
// reference, after the material library, and goes with the last.

void Mdl3ExAddRefShared();
void Mdl3ExReleaseShared();

// One such reference.
class Mdl3ExSharedRef {
 public:
  Mdl3ExSharedRef() { Mdl3ExAddRefShared(); }
  ~Mdl3ExSharedRef() { Mdl3ExReleaseShared(); }
  Mdl3ExSharedRef(const Mdl3ExSharedRef&) = delete;
  Mdl3ExSharedRef& operator=(const Mdl3ExSharedRef&) = delete;

  const ModelMaterials& Materials() const;
  const Mdl3ExSchemas& Schemas() const;
  I3DPARTICLEGROUP& Glows() const;
};

// Starts the static models afresh: names the texture of the glows, and resets Mdl3LodScale, Mdl3Alpha, Mdl3ExAlphaRef,
// Mdl3ExCloudShadows, Mdl3ExNearestLevel and Mdl3ExCloudAtVertices. Call it before the first reference is taken.
void Mdl3ExInit(std::string_view particleTexturePath);

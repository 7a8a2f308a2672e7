#pragma once

#include <cal3d/cal3d.h>

#include <string_view>

// Animations are shared between core models by their file's name and that of its folder, in exact letter case. cal3d
// does not tell when it destroys one, so the registry holds a reference too, and this drops those that nobody else
// does.
class AnimationRegistrySweep {
 protected:
  ~AnimationRegistrySweep();
};

// A cal3d core model that loads through the engine's files. Failures are in cal3d's last error. CalCoreModel's
// destructor is not virtual, so own it as this type. The sweep is the first base, to run once the model has let go.
class CalCoreModelEx final : private AnimationRegistrySweep, public CalCoreModel {
 public:
  CalCoreModelEx() : CalCoreModel("Generic") {}

  bool LoadSkeleton(std::string_view path);
  // These need the skeleton. Each gives the new id, or -1.
  int LoadMesh(std::string_view path);
  int LoadAnimation(std::string_view path);
  int LoadMaterial(std::string_view path);

  // Takes up the next id with an animation that has no length and never plays.
  int AddEmptyAnimation();

 private:
  bool RequireSkeleton();
};

#pragma once

#include "tools/bake/core/recipe.h"
#include "tools/bake/kit/model/material.h"
#include "tools/bake/kit/model/rig.h"
#include "tools/bake/kit/model/shapes.h"

// A skinned model is made in the engine's space like any other, facing +Z. Bones come first:
//
//   SkinnedModel duck;
//   duck.Bone("Bip01", "", {0, 0.2f, 0});
//   duck.BonePair("Wing", "Bip01", {0.08f, 0.22f, 0}, VECTOR3{0.4f, 0.22f, 0});
//   duck.Skin(body, {"Duck"}, {"Bip01"});
//   duck.SkinPair(rightWing, {"Duck"}, {"Bip01", "Wing"});
//   duck.Clip(0, 0.4f, [](Pose& pose, float phase) { pose.Roll("WingR", Swing(phase)).Roll("WingL", -Swing(phase)); });
//   duck.Zone("Bip01", {0, 0.2f, 0}, 0.3f);
//   duck.Write(out, "Models/Duck/Duck");
//
// From afar the engine draws the whole model in its first material, so give an animal one texture and use UvIn.

namespace bake {

class SkinnedModel {
 public:
  using BoneNames = std::vector<std::string>;
  using Animator = std::function<void(Pose& pose, float phase)>;

  // Joint and tip are in model space. Without a tip, a bone reaches to its first child, or else a little onwards.
  void Bone(std::string_view name, std::string_view parent, VECTOR3 joint, std::optional<VECTOR3> tip = {});
  // Adds name + "R" as given and name + "L" mirrored. A parent that is a pair is named without its letter.
  void BonePair(std::string_view name, std::string_view parent, VECTOR3 joint, std::optional<VECTOR3> tip = {});

  // Each vertex follows the nearest of the named bones, blending at their joints. One bone holds the mesh rigidly;
  // none stands for all.
  void Skin(const Mesh& mesh, const Material& material, const BoneNames& bones = {});
  // The mesh as given on the right bones and mirrored on the left ones. Pairs are named without their letter.
  void SkinPair(const Mesh& mesh, const Material& material, const BoneNames& bones);

  // The animation that the game asks for by this number; the phase runs from 0 to 1. Numbers left out stand still.
  void Clip(int id, float seconds, Animator animate);
  // The next hit zone: a sphere, given in model space at rest, that moves with the bone's joint.
  void Zone(std::string_view bone, VECTOR3 centre, float radius);

  // Writes path + ".ini", which the engine loads, and the files that it names. Each model needs a name of its own.
  void Write(Output& out, std::string_view path) const;

  struct Part {
    Material material;
    Mesh mesh;
    std::vector<std::vector<BoneWeight>> weights;  // of each vertex
  };
  struct Animation {
    float seconds = 1;
    Animator animate = [](Pose&, float) {};
  };

 private:
  std::string OnSide(std::string_view name, char side) const;

  Rig rig;
  std::vector<Part> parts;
  std::vector<Animation> clips;
  int zoneCount = 0;
  std::string zoneKeys;
};

}  // namespace bake

#pragma once

#include "engine/render/model/mdl3ex_shared.h"
#include "engine/render/skinned/hyp_model.h"

class CALNEWMIXER;
class CalBone;
class CalModel;

enum AnimDrawResult {
  kAnimOutOfView = 0,
  kAnimTooFar = 1,
  kAnimDrawnSkinned = 2,
  kAnimDrawnAtRest = 3,
  kAnimCannotDraw = 4,
};

// One animated instance of a skinned model. All its animations loop.
class ANIMMODEL {
 public:
  explicit ANIMMODEL(HYPMODEL2& source);
  ~ANIMMODEL();

  // Fades an animation to a weight over `delay` seconds. Those that play together keep in step. All three give 0, and
  // ignore an animation that the model lacks.
  int BlendCycle(int id, float weight, float delay);
  // The same from a random moment and on a clock of its own, so that a herd does not move as one.
  int BlendCycleRandomTime(int id, float weight, float delay);
  int ClearCycle(int id, float delay);
  void Update(float deltaTime);
  // Asks the cache for the bones that the next Update poses. A herd of hundreds has no room for its skeletons in the
  // core's own cache, and posing one waits for each of its bones in turn, so an owner calls this before its other work
  // of the frame and the fetch overlaps that work.
  void PrefetchPose() const;
  // Makes it again what a new instance of its model is: no cycle, at rest, and the settings below as they start. False
  // for a model whose meshes move of themselves, as their springs keep a state that only a new instance lacks.
  bool Reset();

  // The world matrix must be set, with kHypAxisConversion in front.
  AnimDrawResult Draw();

  const HYPMODEL2& Model() const { return *model; }
  // At rest, with z up.
  const BOX3& GetBounds() const { return model->bindPose.bounds; }

  // By its exact name; -1 when there is none.
  int FindBone(std::string_view name) const;
  // A bone as it is posed now, in the entity's model space, with y up. Zero and the identity for no such bone.
  VECTOR3 GetBonePos(int boneId) const;
  MAT4 GetBoneMatrix(int boneId) const;

  // Both are compared with the clip z of the model's origin. Reset puts back these starting values.
  float skinnedDistance = 20;  // from here on it is drawn at rest
  float farDistance = 80;
  float alpha = 1;
  float colorScale = 1;
  float specularScale = 0.5f;
  int meshIndex = 0;                    // the owner's own
  ResRef<I3DTEXTURE2> textureOverride;  // replaces every texture

  // As the last draw found them.
  bool visible = true;
  bool skinned = true;

 private:
  CalBone* Bone(int boneId) const;
  bool DrawSkinned();
  void DrawTriangles(const HYPSUBMESH& look, int firstIndex, int triangleCount) const;

  Mdl3ExSharedRef sharedMaterials;
  ResRef<HYPMODEL2> model;
  std::unique_ptr<CalModel> instance;
  CALNEWMIXER* mixer = nullptr;  // the instance owns it
  bool meshesMove = false;       // by morph targets or springs, so that the update must run them
};

// Null for no model. The instance keeps its model alive, and destroying it is all that there is to letting go of it.
std::unique_ptr<ANIMMODEL> AnimModelCreate(HYPMODEL2* model);

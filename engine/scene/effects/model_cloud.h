#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/entity/ent_typical.h"
#include "engine/render/model/mdl3ex.h"
#include "engine/scene/props/model_batch.h"

// Small models that tumble through a round slab of air, which can follow an entity. One that leaves it is born again
// at its top. Unseen, the cloud stands still.
class ENTMODELCLOUD : public ENTTYPICAL {
  ENT_CLASS(ENTMODELCLOUD, ENTTYPICAL, "ModelCloud");

 public:
  struct Instance {
    MAT4 Matrix() const;

    bool alive = true;  // a dead one stays where it is, and is still drawn
    VECTOR3 scale;
    VECTOR3 position;
    VECTOR3 velocity;
    VECTOR3 rotation;
    VECTOR3 rotationVelocity;
  };

  int Init() override;
  int Start() override;
  int Recalc() override;
  int Update(float dt) override;
  int Draw() override;
  int DrawDev() override;

  void RandomizeAll();
  std::span<const Instance> Instances() const { return instances; }

 private:
  static void RegisterProperties(PropertyList<ENTMODELCLOUD>& props);
  void SwitchBirths(float dt);
  void Move(Instance& instance, float dt);
  void Scatter(Instance& instance, bool atTop);
  MDL3EX* ModelOf(size_t index) const { return models[index % models.size()]; }
  void FillBatch();
  void DrawBatch() const;

  float radius = 0;
  float height = 0;
  std::string entFollowName;
  int num = 0;
  float visFactor = 1;
  bool drawBatched = false;  // all in the texture of the first model
  std::array<std::string, 4> modelFile;
  VECTOR3 scaleMin, scaleMax;
  VECTOR3 rotVelMin, rotVelMax;
  VECTOR3 velMin, velMax;
  VECTOR3 gravity;
  bool intermittent = false;
  float onDurMin = 0, onDurMax = 0;
  float offDurMin = 0, offDurMax = 0;

  std::array<ResRef<MDL3EX>, 4> models;
  std::vector<Instance> instances;
  EntRef<ENTBASE> followed;
  bool birthsOn = false;
  float birthTimer = 0;
  std::optional<MAT4> lastViewProjection;  // by the time of an update, the renderer's own is the screen's
  std::vector<ModelBatch::Placement> placements;
  ModelBatch batch;
};

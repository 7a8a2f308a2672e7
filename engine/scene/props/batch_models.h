#pragma once

#include <optional>

#include "engine/entity/ent_typical.h"
#include "engine/scene/props/model_batch.h"

class MDL3EX;

// Draws the static objects that are its children as one mesh, in the first one's first material. It follows a child
// that the editor changes, but no other change.
class BATCHMODELS : public ENTTYPICAL {
  ENT_CLASS(BATCHMODELS, ENTTYPICAL, "BatchModels");

 public:
  int Init() override;
  int Draw() override;
  int OnEntityChanged(ENTBASE& other) override;

  bool drawIndividual = false;

 private:
  static void RegisterProperties(PropertyList<BATCHMODELS>& props);
  void Build();
  const MDL3EX* FirstModel() const;

  std::optional<ModelBatch> batch;
};

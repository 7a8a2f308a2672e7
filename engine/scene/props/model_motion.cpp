/*
 * Lends a shared model a matrix for one draw: FindIn looks up the part by name, Attach passes the
 * address of the owner's matrix, and Detach withdraws it.
 */
#include "engine/scene/props/model_motion.h"

#include "engine/render/model/mdl3ex.h"

void SpinningNode::FindIn(const MDL3EX* model) { node = model && !name.empty() ? model->FindNode(name) : nullptr; }

void SpinningNode::Attach() {
  if (!node) return;
  matrix = axis == 0 ? Mat4RotationX(angle) : axis == 1 ? Mat4RotationY(angle) : Mat4RotationZ(angle);
  Mdl3NodeSetMatrixPtr(node, &matrix);
}

void SpinningNode::Detach() const {
  if (node) Mdl3NodeClearMatrixPtr(node);
}

void ScrollingMaterial::FindIn(const MDL3EX* model) {
  material = model && !name.empty() ? Mdl3FindMaterial(model->model, name) : nullptr;
}

void ScrollingMaterial::Attach() {
  if (!material) return;
  // This row is the shift: u = 0.25 moves the texture by a quarter.
  matrix.SetRow(2, {u, v, 1});
  Mdl3MtrlSetTexMatrix(material, &matrix);
}

void ScrollingMaterial::Detach() const {
  if (material) Mdl3MtrlSetTexMatrix(material, nullptr);
}

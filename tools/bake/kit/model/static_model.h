#pragma once

#include <list>

#include "tools/bake/core/recipe.h"
#include "tools/bake/kit/model/material.h"
#include "tools/bake/kit/model/shapes.h"

// A static model is a tree of nodes, each with one mesh and one material:
//
//   StaticModel hut;
//   hut.Add(BoxBetween({-2, 0, -2}, {2, 2.5f, 2}).UvBoxed(2), {"Planks"});
//   hut.Add("Door", BoxBetween({-0.5f, 0, -2.1f}, {0.5f, 2, -2}), {.color = 0x604020}).HingedAt({-0.5f, 0, -2});
//   hut.Glow({0, 2.2f, -2.2f}, 0xFFFFC060, 0.4f);
//   hut.Write(out, "Models/Hut");
//
// Each node costs a draw call, so merge what shares a material. The engine stops drawing a model at 20 times its
// diagonal. Batches and foliage take a model's vertices as they are and its first material: give theirs one mesh.

namespace bake {

class ModelNode {
 public:
  // Each adds a child, whose mesh is in its own space, and returns it.
  ModelNode& Add(std::string_view name, Mesh mesh, Material material);
  ModelNode& Add(Mesh mesh, Material material) { return Add("Mesh", std::move(mesh), std::move(material)); }
  // A child that only marks a place, such as "Muzzle".
  ModelNode& Marker(std::string_view name, VECTOR3 position);

  // Places the node, with all that it holds, in its parent.
  ModelNode& Placed(const MAT4& inParent);
  ModelNode& At(VECTOR3 position) { return Placed(Mat4Translation(position)); }
  // Makes a point of the mesh the origin that the game turns the node about. Nothing moves.
  ModelNode& HingedAt(VECTOR3 point);

  // Drawn only between these distances from the eye; 0 is no limit.
  ModelNode& SeenBetween(float nearest, float farthest);
  // Shots pass through it.
  ModelNode& Intangible();
  // Not drawn, but still hit.
  ModelNode& Hidden();

 private:
  friend class Mdl3Writer;

  std::string name = "Root";
  Mesh mesh;
  Material material;
  MAT4 matrix = Mat4Identity();
  float minDist = 0, maxDist = 0;
  bool visible = true, solid = true;
  std::list<ModelNode> children;
};

class StaticModel : public ModelNode {
 public:
  // A glowing sprite. Bit i of the mask lights it in frame i of every 32.
  void Glow(VECTOR3 position, uint32_t argb, float radius, uint32_t flashMask = ~0u);
  // The next of the nodes "Attach00", "Attach01" and so on.
  void AttachPoint(VECTOR3 position, float yaw = 0);
  void Geom(int type, VECTOR3 scale, VECTOR3 offset);

  Bytes Mdl3() const;
  // The companion file; empty when there is nothing to say in it.
  std::string Ini() const;
  // The path has no extension. Models are shared by their file name across all folders.
  void Write(Output& out, std::string_view path) const;

 private:
  int glowCount = 0, attachCount = 0, geomCount = 0;
  std::string attachKeys, sections;
};

}  // namespace bake

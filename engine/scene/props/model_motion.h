#pragma once

#include <string>

#include "engine/platform/math/matrix.h"

class MDL3EX;
struct MDL3MTRL;
struct MDL3NODE;

// Steady motion within a static model. The model is shared, so each is attached just before its owner draws the model,
// and detached right after. Without the part that it names, it only keeps count.

// A node that turns about one of its own axes.
class SpinningNode {
 public:
  // The model may be null. Call it again whenever the owner's model changes.
  void FindIn(const MDL3EX* model);
  void Update(float dt) { angle += dt * rate; }
  void Attach();
  void Detach() const;

  std::string name;
  int axis = 0;    // 0 is X, 1 Y, and any other Z
  float rate = 0;  // radians a second
  float angle = 0;

 private:
  MDL3NODE* node = nullptr;
  MAT4 matrix;
};

// A material whose texture drifts.
class ScrollingMaterial {
 public:
  void FindIn(const MDL3EX* model);
  void Update(float dt) { u += dt * uRate, v += dt * vRate; }
  void Attach();
  void Detach() const;

  std::string name;
  float uRate = 1;  // textures a second
  float vRate = 1;
  float u = 0;
  float v = 0;

 private:
  MDL3MTRL* material = nullptr;
  MAT4 matrix = Mat4Identity();
};

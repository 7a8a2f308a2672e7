#pragma once

#include <memory>

#include "tools/bake/core/recipe.h"
#include "tools/bake/kit/model/mesh.h"
#include "tools/bake/kit/paint/canvas.h"

// Pictures of models, drawn in software under studio lights.

namespace bake {

// A part of what sits for a portrait.
struct Surface {
  Mesh mesh;
  Color color = kWhite;
  float gloss = 0.3f;  // from 0 to 1
  Color glow = kBlack;
  std::shared_ptr<const Canvas> texture;  // may be null
};
using Subject = std::vector<Surface>;

// What a baked static model shows from afar, with the textures that lie beside it, for a derived recipe. Nodes with one
// of those names are left out, and so is all that they hold.
Subject ReadSubject(Output& out, std::string_view modelFile, const std::vector<std::string>& withoutNodes = {});

Subject Transformed(Subject subject, const MAT4& matrix);

// As someone far away sees it who looks along +Z, and as large as fits. The rest of the picture is clear.
Canvas Portrait(const Subject& subject, int width, int height);

}  // namespace bake

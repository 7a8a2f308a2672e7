#pragma once

#include "tools/bake/kit/model/mesh.h"
#include "tools/bake/kit/paint/canvas.h"

namespace bake {

// Each flat card of the mesh (a quad of its own, over a rectangle of the texture) cut down to the part of its
// rectangle where the texture's alpha reaches `clearBelow`, and a margin: each pixel it still covers shows the same
// texel, and fewer clear pixels are drawn. The margin, to a whole number of 16 texels, keeps what filtering and the
// first five mip levels show of the part. The normals of the new corners are those the card had there. Other
// triangles, and cards with nothing to show, stay as they are.
Mesh TrimmedToPicture(const Mesh& mesh, const Canvas& texture, float clearBelow);

}  // namespace bake

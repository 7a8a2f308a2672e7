#pragma once

#include "engine/entity/ent_queries.h"

// The steps that viewports and scene views have in common.

// Sets the viewport of a view that is placed from the corner of the render surface, or from its centre.
void ViewSetRectangle(int x, int y, int width, int height, bool fromCentre, float minZ = 0, float maxZ = 1);
void ViewUseCamera(const ENTVIEWINFO& camera, float nearZ, float farZ);
void ViewPlaceListener(const ENTVIEWINFO& camera);
// One unit to a pixel from the top left corner, for overlays: no world or view matrix, and 200 units of depth.
void ViewUsePixelSpace(float width, float height);

// Makes the world, view and projection matrices the identity, so that (-1, -1) to (1, 1) is the viewport. The view and
// the projection come back at the end of the scope.
class ClipSpaceScope {
 public:
  ClipSpaceScope();
  ~ClipSpaceScope();
  ClipSpaceScope(const ClipSpaceScope&) = delete;
  ClipSpaceScope& operator=(const ClipSpaceScope&) = delete;

 private:
  MAT4 view;
  MAT4 projection;
};

class SHADER1;

// Both take "ColorUnlit". The mask is magenta wherever nothing is nearer than that depth, and leaves the matrices the
// identity. The fader is black, and draws nothing unless its alpha is above 0.
void ViewDrawWorldMask(SHADER1* material, float depth);
void ViewDrawFader(SHADER1* material, float alpha);

// Walks the subtree unless `walking` says that this walk is under way: the subtree may hold the view itself.
void ViewWalk(void (*walk)(ENTBASE*), ENTBASE* root, bool& walking);

// Models farther than this from the camera are not drawn.
inline constexpr float kModelCullDistance = 4000;

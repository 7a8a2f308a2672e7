#pragma once

#include <memory>

#include "engine/render/kernel/mesh_buffer.h"

// Small meshes built in code. Unless it says otherwise, a shape fills the cube of side 1 around the origin and faces
// outwards. Counts must keep the vertices within 16-bit indices.

std::unique_ptr<MESHBUFFER> D3dMeshBox();
// In the XZ plane, facing up.
std::unique_ptr<MESHBUFFER> D3dMeshPlane();
std::unique_ptr<MESHBUFFER> D3dMeshGrid(int columns, int rows);
// In the XY plane. It faces -Z, although its normals point along +Z.
std::unique_ptr<MESHBUFFER> D3dMeshQuadXY();
// Its vertices are the top centre, five rings from the top cap's to the bottom cap's, and the bottom centre.
std::unique_ptr<MESHBUFFER> D3dMeshCylinder(int slices);
// A base of radius 1 at y 0 and the apex at y 1.
std::unique_ptr<MESHBUFFER> D3dMeshCone(int slices);
// Radius 0.5, from y -1 to 1. Each rounded end has that many stacks.
std::unique_ptr<MESHBUFFER> D3dMeshCapsule(int stacks, int slices);
// A tube around a circle of radius 0.5 in the XZ plane.
std::unique_ptr<MESHBUFFER> D3dMeshTorus(int rings, int sides, float tubeDiameter);
// An arrowhead that points along +Z.
std::unique_ptr<MESHBUFFER> D3dMeshArrowMarker();

// A gauge: the share of a textured rectangle that a hand has swept, clockwise from the top left corner.
std::unique_ptr<MESHBUFFER> D3dMeshClockWipeCreate(int x, int y);
// Gives the number of triangles to draw, from the first. A negative fill changes nothing and gives 0.
int D3dMeshClockWipeSet(MESHBUFFER& mesh, int x, int y, int width, int height, float fill);

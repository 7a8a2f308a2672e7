#pragma once

#include <cstdint>
#include <memory>

#include "engine/render/kernel/mesh_buffer.h"

// Primitive shapes. Counts too small to make the shape are raised to the least that does.

// A diameter of 1 on each axis, unless a size is given.
std::unique_ptr<MESHBUFFER> D3dMeshSphere(int stacks, int slices, VECTOR3 size = {1, 1, 1});
// A prism that points along +Z and fills a cube of side 1.
std::unique_ptr<MESHBUFFER> D3dMeshArrow();
// A disc of radius 1 in the XZ plane. DrawFan fills it and DrawLineStripRange(1, segments) draws its rim.
std::unique_ptr<MESHBUFFER> D3dMeshCircle(int segments);
// A sector of that disc, from +Z towards +X. DrawLineStripRange(0, segments + 2) draws its outline.
std::unique_ptr<MESHBUFFER> D3dMeshArc(int segments, float angle);

// The shared debug shapes, which exist until each init has had its free. They use the current matrices and states.
void D3dShapesInit();
void D3dShapesFree();
// Radius 1.
void D3dShapeDrawSphere();
// Flat in the XZ plane, pointing along +Z.
void D3dShapeDrawArrow();
// Where an entity has no shape to show.
inline void D3dShapeDrawStub(uint32_t outlineColor, uint32_t fillColor) {}

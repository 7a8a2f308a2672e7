#pragma once

#include <cstdint>

#include "engine/platform/math/matrix.h"
#include "engine/platform/math/rect.h"

class MESHBUFFER;

// Marker shapes for developers and the editor, drawn at once. Most are a translucent fill under an outline, and leave
// the world matrix set to the shape's. All but DevDrawLine draw nothing outside DevDrawInit and DevDrawShutdown.

inline constexpr uint32_t kDevFillColor = 0x1F00FF00;
inline constexpr uint32_t kDevLineColor = 0xAF00FF00;

// Needs the material library. Later calls do nothing.
void DevDrawInit();
void DevDrawShutdown();

// Level.
void DevDrawDiscColored(VECTOR3 centre, float radius, uint32_t fill, uint32_t line);
void DevDrawDisc(VECTOR3 centre, float radius);

// Upright.
void DevDrawColumnColored(VECTOR3 centre, float radius, float height, uint32_t fill, uint32_t line);
void DevDrawColumn(VECTOR3 centre, float radius, float height);

// A flat sector that opens by the angle, half to each side of the rotation's forward axis.
void DevDrawArcColored(VECTOR3 position, float radius, float angle, const MAT4& rotation, uint32_t fill, uint32_t line);
void DevDrawArc(VECTOR3 position, float radius, float angle, const MAT4& rotation);

// An arrow 6 long.
void DevDrawDirectionColored(VECTOR3 position, VECTOR3 direction, uint32_t color);
void DevDrawDirection(VECTOR3 position, VECTOR3 direction);

// With a matrix, the corners are in that model's space.
void DevDrawBoxColored(VECTOR3 min, VECTOR3 max, const MAT4* matrix, uint32_t fill, uint32_t line);
void DevDrawBox(VECTOR3 min, VECTOR3 max, const MAT4* matrix = nullptr);
void DevDrawCube(VECTOR3 centre, float edge);

void DevDrawSphereColored(VECTOR3 centre, float diameter, uint32_t fill, uint32_t line);
void DevDrawSphere(VECTOR3 centre, float diameter);

// From start to start + direction * length. It uses no material and leaves its states set, but for the fog.
void DevDrawLine(VECTOR3 start, VECTOR3 direction, int length, uint32_t color);

// The rest use the current world matrix.

// Of diameter 1.
void DevDrawSphereMesh(uint32_t fill, uint32_t line);
// The Catmull-Rom segment from p1 to p2, as a fence of triangles of that height.
void DevDrawCurve(VECTOR3 p0, VECTOR3 p1, VECTOR3 p2, VECTOR3 p3, int segments, float height, uint32_t color);
// The outline and one diagonal, at z 0 and without depth test.
void DevDrawRect(float left, float top, float right, float bottom, uint32_t color);
void DevDrawRectR(const RECTF& rect, uint32_t color);
// Nothing for null.
void DevDrawWireframe(const MESHBUFFER* mesh);

#pragma once

#include <cstddef>
#include <cstdint>

// The layout of a static model file. It has no magic number: a header gives the count and the offset of the materials,
// the nodes (in pre-order), the vertices and the 16-bit indices.

inline constexpr size_t kMdl3HeaderSize = 96;
inline constexpr size_t kMdl3NodeSize = 420;
inline constexpr size_t kMdl3MaterialSize = 276;
inline constexpr size_t kMdl3VertexSize = 40;
inline constexpr size_t kMdl3NameSize = 32;
inline constexpr size_t kMdl3MaxVertices = 65536;

// The kind of file whose node flags and bounds are valid. For any other the loader works them out.
inline constexpr int kMdl3KindPrepared = 2;

// Where the runs of fields start in a node record; the gaps are unused.
inline constexpr size_t kMdl3NodeChildCountAt = 48;      // then minVertIdx, maxVertIdx, firstIdx
inline constexpr size_t kMdl3NodeFlagsAt = 72;           // then the matrix
inline constexpr size_t kMdl3NodeTriangleCountAt = 252;  // then the box
inline constexpr size_t kMdl3NodeMaterialAt = 284;
inline constexpr size_t kMdl3NodeSphereAt = 304;  // then maxDist, fadeRange, minDist

// Node flags.
inline constexpr uint32_t VISIBLE = 0x01;         // its own triangles are drawn
inline constexpr uint32_t EXTERNALMATRIX = 0x02;  // run time only
inline constexpr uint32_t NODETRANSFORM = 0x04;   // its matrix is not the identity
inline constexpr uint32_t CASTSHADOW = 0x08;
inline constexpr uint32_t RECEIVESHADOWS = 0x10;
inline constexpr uint32_t MOTIONBLUR = 0x20;
inline constexpr uint32_t COLLISION = 0x40;    // picks test its triangles
inline constexpr uint32_t INFINITEVIS = 0x80;  // no distance limits
inline constexpr uint32_t SKIPDRAW = 0x100;    // run time only: neither it nor its subtree is drawn

/*
 * Makes new meshes out of old ones: moved, copied, reshaped, shaded or with other texture
 * coordinates. The methods leave their own mesh alone, apart from +=, and many just copy it and
 * run a function over the vertices. Moving a mesh goes through Transformed, which keeps winding
 * and normals in agreement, while free changes of shape go through Warped, which works the normals
 * out afresh. Vertices stay split where normals or texture coordinates differ, so Reshaded,
 * Displaced and Smoothed find those in one place by rounded keys rather than by number.
 */
#include "tools/bake/kit/model/mesh.h"

#include <algorithm>
#include <limits>
#include <map>

namespace bake {
namespace {

// Vectors with the same key count as one.
using WeldKey = std::array<long, 3>;
// In metres, so where long has 32 bits a key reaches about 21 km from the origin.
constexpr float kPositionStep = 1e-5f;
constexpr float kNormalStep = 1e-3f;

// Rounds to the nearest step: 0.300004 and 0.299997 both give 30000 at a step of 1e-5. Two values
// on either side of a rounding limit get different keys, however close they are.
WeldKey KeyOf(VECTOR3 v, float step) {
  return {std::lround(v.x / step), std::lround(v.y / step), std::lround(v.z / step)};
}
WeldKey PlaceOf(const Vertex& vertex) { return KeyOf(vertex.position, kPositionStep); }

Mesh EachVertex(Mesh mesh, const std::function<void(Vertex&)>& change) {
  for (Vertex& vertex : mesh.vertices) change(vertex);
  return mesh;
}

// Swapping two corners turns the winding round. The normals stay as they are, so a caller has to
// turn them as well.
Mesh Rewound(Mesh mesh) {
  for (Triangle& triangle : mesh.triangles) std::swap(triangle[1], triangle[2]);
  return mesh;
}

// The face's normal weighted by its angle at the corner, so that the way a surface is cut into triangles does not show.
VECTOR3 CornerNormal(const Mesh& mesh, const Triangle& triangle, int corner) {
  // The unit direction from this corner to the one that lies so many steps further round the
  // triangle.
  const auto edge = [&](int steps) {
    return Vec3Normalize(mesh.vertices[triangle[(corner + steps) % 3]].position -
                         mesh.vertices[triangle[corner]].position);
  };
  // Rounding can take the dot product just past 1, where acos gives NaN, hence the clamp. As for
  // the weight: a square's corner counts 90 degrees, whether one triangle fills it or two with 45
  // each.
  return Vec3Normalize(mesh.AreaNormal(triangle)) * std::acos(FltClamp(Vec3Dot(edge(1), edge(2)), -1, 1));
}

// Gives a mesh whose vertices have moved new normals, shared by those vertices that shared one before.
Mesh Reshaded(Mesh moved, const Mesh& before) {
  // The groups come from the old mesh, since its places and normals tell which vertices were
  // smooth together. At a sharp edge the normals differ, which makes two groups in one place. Both
  // meshes must therefore number their vertices alike.
  const auto groupOf = [&](size_t i) {
    return std::pair(PlaceOf(before.vertices[i]), KeyOf(before.vertices[i].normal, kNormalStep));
  };
  std::map<std::pair<WeldKey, WeldKey>, VECTOR3> sums;
  for (const Triangle& triangle : moved.triangles)
    for (int corner = 0; corner < 3; ++corner) sums[groupOf(triangle[corner])] += CornerNormal(moved, triangle, corner);
  for (size_t i = 0; i < moved.vertices.size(); ++i) moved.vertices[i].normal = Vec3Normalize(sums[groupOf(i)]);
  return moved;
}

Vertex Midway(const Vertex& a, const Vertex& b) {
  return {(a.position + b.position) / 2,
          Vec3Normalize(a.normal + b.normal),
          {(a.uv.u + b.uv.u) / 2, (a.uv.v + b.uv.v) / 2}};
}

// Maps positions to 0..1 over the mesh's extent along an axis.
auto ShareAlong(const Mesh& mesh, VECTOR3 axis) {
  float low = std::numeric_limits<float>::max(), high = -low;
  for (const Vertex& vertex : mesh.vertices) {
    low = std::min(low, Vec3Dot(vertex.position, axis));
    high = std::max(high, Vec3Dot(vertex.position, axis));
  }
  // A mesh without extent along the axis gives 0 instead of a division by zero. The axis need not
  // have unit length, as its length cancels out.
  return [=](VECTOR3 position) { return high > low ? (Vec3Dot(position, axis) - low) / (high - low) : 0; };
}

}  // namespace

// The margin is taken off on all four sides. Column 1 of 4 with a margin of 0.02 runs from 1.02 /
// 4 = 0.255 to 1.98 / 4 = 0.495.
UvRect AtlasCell(int column, int row, int columns, int rows, float margin) {
  return {(column + margin) / columns, (row + margin) / rows, (column + 1 - margin) / columns,
          (row + 1 - margin) / rows};
}

Mesh& Mesh::operator+=(const Mesh& other) {
  // Adding a mesh to itself needs a copy, because a vector cannot insert a range of its own
  // elements.
  if (&other == this) return *this += Mesh(other);
  const int first = static_cast<int>(vertices.size());
  vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
  // The added triangles count from their own first vertex. Behind 4 existing vertices, {0, 1, 2}
  // becomes {4, 5, 6}.
  for (const auto& [a, b, c] : other.triangles) triangles.push_back({first + a, first + b, first + c});
  return *this;
}

Mesh operator+(Mesh a, const Mesh& b) {
  a += b;
  return a;
}

Mesh Merged(int count, const std::function<Mesh(int)>& part) {
  Mesh whole;
  for (int i = 0; i < count; ++i) whole += part(i);
  return whole;
}

BOX3 Mesh::Bounds() const {
  // Starting from a vertex keeps the origin out of the box of a mesh that lies elsewhere.
  BOX3 box = vertices.empty() ? BOX3{} : BoxSetPoint(vertices[0].position);
  for (const Vertex& vertex : vertices) BoxAddPoint(box, vertex.position);
  return box;
}

// For the corners (0,0,0), (0,1,0), (1,0,0), which run clockwise when seen from -Z, this gives
// (0,0,-1): towards the viewer, and 1 long for an area of a half.
VECTOR3 Mesh::AreaNormal(const Triangle& triangle) const {
  const VECTOR3 a = vertices[triangle[0]].position;
  return Vec3Cross(vertices[triangle[1]].position - a, vertices[triangle[2]].position - a);
}

Mesh Mesh::Transformed(const MAT4& matrix) const {
  const bool mirrors = Mat4Determinant(matrix) < 0;
  // The transposed adjugate is the inverse transpose times the determinant. It keeps normals
  // upright under uneven scaling and needs no division. For a mirroring the determinant's sign
  // would turn the normals inwards, so they are negated beforehand, and the winding is reversed
  // too.
  const MAT4 forNormals = Mat4Transpose(Mat4Adjugate(matrix));
  return EachVertex(mirrors ? Rewound(*this) : *this, [&](Vertex& vertex) {
    vertex.position = Vec3TransformPoint(vertex.position, matrix);
    vertex.normal = Vec3Normalize(Vec3TransformDir(mirrors ? -vertex.normal : vertex.normal, forNormals));
  });
}

Mesh Mesh::Planted(VECTOR3 base, VECTOR3 direction) const {
  // Leans +Y towards +Z first, then swings it round to the direction's heading. For (1,0,0) both
  // angles are 90 degrees: +Y goes to +Z and from there to +X. The translation comes last, or the
  // turns would carry the base away.
  const float lean = std::acos(FltClamp(Vec3Normalize(direction).y, -1, 1));
  return Transformed(Mat4RotationX(lean) * Mat4RotationY(std::atan2(direction.x, direction.z)) * Mat4Translation(base));
}

Mesh Mesh::Symmetric() const { return *this + Mirrored(); }

Mesh Mesh::Around(int count) const {
  return Merged(count, [&](int i) { return TurnedY(kTwoPi * i / count); });
}

Mesh Mesh::InRow(int count, VECTOR3 step) const {
  return Merged(count, [&](int i) { return Moved(step * i); });
}

Mesh Mesh::InsideOut() const {
  return EachVertex(Rewound(*this), [](Vertex& vertex) { vertex.normal = -vertex.normal; });
}

Mesh Mesh::WithBack() const { return *this + InsideOut(); }

Mesh Mesh::Warped(const std::function<VECTOR3(VECTOR3)>& newPosition) const {
  return Reshaded(EachVertex(*this, [&](Vertex& vertex) { vertex.position = newPosition(vertex.position); }), *this);
}

// The distance is asked for once per vertex, so it must depend on the position alone, or a seam
// opens between vertices in one place.
Mesh Mesh::Displaced(const std::function<float(VECTOR3)>& distanceOutwards) const {
  // Vertices in one place move together, or sharp edges would tear open.
  std::map<WeldKey, VECTOR3> outwards;
  // At a box's corner the three face normals add up to the diagonal, and all three vertices move
  // along it by the given distance.
  for (const Vertex& vertex : vertices) outwards[PlaceOf(vertex)] += vertex.normal;
  return Warped([&](VECTOR3 position) {
    return position + Vec3Normalize(outwards[KeyOf(position, kPositionStep)]) * distanceOutwards(position);
  });
}

Mesh Mesh::Subdivided(int times) const {
  if (times <= 0) return *this;
  Mesh finer{vertices, {}};
  // Keyed by the edge's two vertex numbers in ascending order, so that neighbouring triangles,
  // which run along the edge in opposite directions, share its middle. Old vertices keep their
  // numbers, and new ones follow them.
  std::map<std::pair<int, int>, int> middles;
  const auto middle = [&](int a, int b) {
    const auto [entry, isNew] = middles.emplace(std::minmax(a, b), static_cast<int>(finer.vertices.size()));
    if (isNew) finer.vertices.push_back(Midway(vertices[a], vertices[b]));
    return entry->second;
  };
  for (const auto& [a, b, c] : triangles) {
    const int ab = middle(a, b), bc = middle(b, c), ca = middle(c, a);
    finer.triangles.insert(finer.triangles.end(), {{a, ab, ca}, {ab, b, bc}, {ca, bc, c}, {ab, bc, ca}});
  }
  return finer.Subdivided(times - 1);
}

Mesh Mesh::Smoothed(float creaseAngle) const {
  std::map<WeldKey, std::vector<VECTOR3>> facesAt;
  for (const Triangle& triangle : triangles)
    for (int corner = 0; corner < 3; ++corner)
      facesAt[PlaceOf(vertices[triangle[corner]])].push_back(CornerNormal(*this, triangle, corner));

  // Compared with the cosine between two face normals. A crease angle of 60 degrees gives 0.5, so
  // the faces of a box, with a cosine of 0, stay sharp.
  const float leastAgreement = std::cos(creaseAngle);
  const auto normalAt = [&](const Vertex& vertex, VECTOR3 faceNormal) {
    VECTOR3 sum;
    for (const VECTOR3 neighbour : facesAt[PlaceOf(vertex)])
      if (Vec3Dot(Vec3Normalize(neighbour), faceNormal) >= leastAgreement) sum += neighbour;
    return Vec3Normalize(sum);
  };

  Mesh shaded{{}, triangles};
  // A vertex is split only where its corners end up with different normals. The old number is part
  // of the key so that vertices in one place with different texture coordinates stay apart.
  // Vertices that no triangle uses are dropped.
  std::map<std::pair<int, WeldKey>, int> copies;
  for (Triangle& triangle : shaded.triangles) {
    const VECTOR3 faceNormal = Vec3Normalize(AreaNormal(triangle));
    for (int& index : triangle) {
      Vertex vertex = vertices[index];
      vertex.normal = normalAt(vertex, faceNormal);
      const auto [copy, isNew] =
          copies.emplace(std::pair(index, KeyOf(vertex.normal, kNormalStep)), static_cast<int>(shaded.vertices.size()));
      if (isNew) shaded.vertices.push_back(vertex);
      index = copy->second;
    }
  }
  return shaded;
}

Mesh Mesh::WithNormals(const std::function<VECTOR3(VECTOR3)>& direction) const {
  return EachVertex(*this, [&](Vertex& vertex) { vertex.normal = Vec3Normalize(direction(vertex.position)); });
}

Mesh Mesh::WithUvs(const std::function<Uv(const Vertex&)>& uv) const {
  return EachVertex(*this, [&](Vertex& vertex) { vertex.uv = uv(vertex); });
}

Mesh Mesh::UvIn(UvRect region) const {
  return WithUvs([&](const Vertex& vertex) {
    return Uv{FltLerp(region.left, region.right, vertex.uv.u), FltLerp(region.top, region.bottom, vertex.uv.v)};
  });
}

Mesh Mesh::UvProjected(VECTOR3 right, VECTOR3 up) const {
  // Texture coordinates run downwards, hence the share along -up.
  const auto across = ShareAlong(*this, right), down = ShareAlong(*this, -up);
  return WithUvs([&](const Vertex& vertex) { return Uv{across(vertex.position), down(vertex.position)}; });
}

// With 2 metres, a wall 4 metres long spans 2 in u, so the texture has to repeat outside 0 to 1.
Mesh Mesh::UvBoxed(float metres) const {
  return WithUvs([&](const Vertex& vertex) {
    const VECTOR3 p = vertex.position / metres, n = vertex.normal;
    // Faces count as floor or ceiling only if they lean to Y more than to either other axis; one
    // at exactly 45 degrees is treated as a wall. On walls the sign of u follows the side that the
    // face looks to, so that the texture is not mirrored.
    if (std::abs(n.y) > std::max(std::abs(n.x), std::abs(n.z))) return Uv{p.x, -p.z};
    if (std::abs(n.x) > std::abs(n.z)) return Uv{n.x > 0 ? p.z : -p.z, -p.y};
    return Uv{n.z > 0 ? -p.x : p.x, -p.y};
  });
}

}  // namespace bake

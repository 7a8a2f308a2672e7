/*
 * Builds a tree of nodes and writes it as one binary model file, with an ini beside it when there
 * are lights, geoms or attach points. The writer walks the tree depth first, appends each node's
 * record and pools all meshes and distinct materials, to which the records refer by position.
 * Vertices stay in their node's own space, and the matrix in the record places them. Lights, geoms
 * and yaws are turned into ini text as they are added, while the place of an attach point becomes
 * a node of the tree.
 */
#include "tools/bake/kit/model/static_model.h"

#include <algorithm>

#include "engine/host/text.h"
#include "engine/render/model/mdl3_format.h"
#include "tools/bake/kit/model/ini_keys.h"

namespace bake {
namespace {

void WriteVector(ByteWriter& to, VECTOR3 v) {
  for (const float component : {v.x, v.y, v.z}) to.F32(component);
}

void WriteColor(ByteWriter& to, uint32_t rgb, float alpha) {
  for (const int shift : {16, 8, 0}) to.F32((rgb >> shift & 0xFF) / 255.0f);
  to.F32(alpha);
}

void WriteName(ByteWriter& to, const std::string& name) {
  // A name that fills the whole field is refused too, so there is room left for a closing zero.
  if (name.size() >= kMdl3NameSize) Fail("the name \"" + name + "\" is too long for a model file");
  to.Text(name, kMdl3NameSize);
}

void WriteMaterial(ByteWriter& to, const Material& material) {
  constexpr float kShininess = 10;
  // The record has a fixed size: its end is worked out first, and what the fields leave over is
  // filled with zeros.
  const size_t end = to.Position() + kMdl3MaterialSize;
  WriteName(to, material.name.empty() ? material.texture : material.name);
  WriteColor(to, material.color, material.opacity);
  WriteColor(to, material.color, material.opacity);
  WriteColor(to, material.specular, 1);
  WriteColor(to, material.emissive, 1);
  to.F32(kShininess);
  to.I32(material.twoSided);
  // There are three map slots, and the middle one stays empty.
  for (const std::string& map : {material.texture, std::string(), material.detail}) {
    WriteName(to, map);
    to.Zeros(4);
  }
  to.F32(material.detailTile.u);
  to.F32(material.detailTile.v);
  to.Zeros(end - to.Position());
}

void WriteVertex(ByteWriter& to, const Vertex& vertex) {
  WriteVector(to, vertex.position);
  WriteVector(to, vertex.normal);
  for (const float value : {vertex.uv.u, vertex.uv.v, 0.0f, 0.0f}) to.F32(value);
}

}  // namespace

// Lays a node tree out as the four blocks of a model file.
class Mdl3Writer {
 public:
  explicit Mdl3Writer(const ModelNode& root) {
    // Only the root's box covers the whole tree, with all matrices applied. Every other node gets
    // the box of its own mesh in its own space.
    AddNode(root, Flattened(root).Bounds());
    if (geometry.vertices.size() > kMdl3MaxVertices) Fail("a model has too many vertices");
  }

  // The blocks are built before the header, which needs their sizes: each offset is the one before
  // it plus the length of the block between.
  Bytes File() const {
    ByteWriter materialBlock, vertexBlock, indexBlock;
    for (const Material& material : materials) WriteMaterial(materialBlock, material);
    for (const Vertex& vertex : geometry.vertices) WriteVertex(vertexBlock, vertex);
    for (const Triangle& triangle : geometry.triangles)
      for (const int index : triangle) indexBlock.U16(index);

    ByteWriter file;
    file.Zeros(kMdl3NameSize);
    file.I32(kMdl3KindPrepared);
    const size_t materialsAt = kMdl3HeaderSize + nodeBlock.Position();
    const size_t verticesAt = materialsAt + materialBlock.Position();
    // Pairs of count and offset for materials, nodes, vertices and indices. The nodes follow the
    // header directly.
    for (const size_t field :
         {materials.size(), materialsAt, nodeBlock.Position() / kMdl3NodeSize, kMdl3HeaderSize,
          geometry.vertices.size(), verticesAt, 3 * geometry.triangles.size(), verticesAt + vertexBlock.Position()})
      file.U32(field);
    file.Zeros(kMdl3HeaderSize - file.Position());
    for (const ByteWriter& block : {nodeBlock, materialBlock, vertexBlock, indexBlock}) file.Append(block.Written());
    return file.Written();
  }

 private:
  // The meshes of a subtree in the space of its parent.
  static Mesh Flattened(const ModelNode& node) {
    Mesh all = node.mesh;
    for (const ModelNode& child : node.children) all += Flattened(child);
    // The children have already been brought into this node's space by their own matrices, so one
    // more step takes everything to the parent.
    return all.Transformed(node.matrix);
  }

  static uint32_t FlagsOf(const ModelNode& node) {
    const bool hasTriangles = !node.mesh.triangles.empty();
    // A node without triangles, such as a marker, is never flagged visible, whatever its setting.
    return (hasTriangles && node.visible ? VISIBLE : 0) | (node.solid ? COLLISION : 0) |
           (Mat4IsIdentity(node.matrix) ? 0 : NODETRANSFORM);
  }

  int MaterialIdOf(const ModelNode& node) {
    if (node.mesh.triangles.empty()) return -1;
    // If nothing equal is found, the id is the current size, which is the very place that
    // push_back then fills. Nodes without triangles have -1 and add no material.
    const int id = std::find(materials.begin(), materials.end(), node.material) - materials.begin();
    if (id == std::ssize(materials)) materials.push_back(node.material);
    return id;
  }

  void AddNode(const ModelNode& node, const BOX3& box) {
    const size_t start = nodeBlock.Position();
    // Fills with zeros up to an offset within this record. Offsets must be asked for in rising
    // order, since the unsigned difference would wrap if the writer were already past one.
    const auto field = [&](size_t offset) -> ByteWriter& {
      nodeBlock.Zeros(start + offset - nodeBlock.Position());
      return nodeBlock;
    };
    WriteName(nodeBlock, node.name);
    field(kMdl3NodeChildCountAt).I32(node.children.size());
    // The ranges must be taken before this mesh joins the pool. After 100 vertices and 50
    // triangles, a mesh of 24 vertices has the range 100 to 123 and starts at index 150. The max
    // keeps an empty mesh from ending before it starts.
    nodeBlock.I32(geometry.vertices.size());
    nodeBlock.I32(geometry.vertices.size() + std::max<size_t>(node.mesh.vertices.size(), 1) - 1);
    nodeBlock.I32(3 * geometry.triangles.size());
    field(kMdl3NodeFlagsAt).U32(FlagsOf(node));
    for (const auto& row : node.matrix.m)
      for (const float element : row) nodeBlock.F32(element);
    field(kMdl3NodeTriangleCountAt).I32(node.mesh.triangles.size());
    WriteVector(nodeBlock, box.min);
    WriteVector(nodeBlock, box.max);
    field(kMdl3NodeMaterialAt).I32(MaterialIdOf(node));
    WriteVector(field(kMdl3NodeSphereAt), BoxCenter(box));
    // The radius is half the box's diagonal: a box of 2 by 4 by 4 gives 3. The farthest distance
    // goes before the nearest.
    for (const float value : {Vec3Length(box.Size()) / 2, node.maxDist, 0.0f, node.minDist}) nodeBlock.F32(value);
    // Pads the record to its full size, as File counts the nodes by dividing the block's length.
    field(kMdl3NodeSize);

    geometry += node.mesh;
    for (const ModelNode& child : node.children) AddNode(child, child.mesh.Bounds());
  }

  ByteWriter nodeBlock;
  std::vector<Material> materials;
  Mesh geometry;
};

ModelNode& ModelNode::Add(std::string_view childName, Mesh childMesh, Material childMaterial) {
  // A list leaves its elements where they are, so the returned reference stays good when more
  // children are added.
  ModelNode& child = children.emplace_back();
  child.name = childName;
  child.mesh = std::move(childMesh);
  child.material = std::move(childMaterial);
  return child;
}

ModelNode& ModelNode::Marker(std::string_view childName, VECTOR3 position) {
  return Add(childName, {}, {}).At(position);
}

ModelNode& ModelNode::Placed(const MAT4& inParent) {
  // The new matrix applies after those already there, so chained calls take effect in the order
  // written.
  matrix *= inParent;
  return *this;
}

// The mesh and the present children move by -point, and a translation put in front of the matrix
// takes them back. With a hinge at {-0.5, 0, -2}, the corner {0.5, 2, -2} is stored as {1, 2, 0}.
// The point is in the node's space, and children added later are placed from the new origin.
ModelNode& ModelNode::HingedAt(VECTOR3 point) {
  mesh = mesh.Moved(-point);
  for (ModelNode& child : children) child.At(-point);
  matrix = Mat4Translation(point) * matrix;
  return *this;
}

ModelNode& ModelNode::SeenBetween(float nearest, float farthest) {
  minDist = nearest;
  maxDist = farthest;
  return *this;
}

ModelNode& ModelNode::Intangible() {
  solid = false;
  return *this;
}

ModelNode& ModelNode::Hidden() {
  visible = false;
  return *this;
}

void StaticModel::Glow(VECTOR3 position, uint32_t argb, float radius, uint32_t flashMask) {
  sections += Format("\n[PointLights%04i]\n", glowCount++) + VectorKeys("pos", position) +
              Format("color.a=%u\ncolor.r=%u\ncolor.g=%u\ncolor.b=%u\n", argb >> 24, argb >> 16 & 0xFF,
                     argb >> 8 & 0xFF, argb & 0xFF) +
              Format("radius=%f\nflashMask=0x%X\n", radius, flashMask);
}

void StaticModel::AttachPoint(VECTOR3 position, float yaw) {
  Marker(Format("Attach%02i", attachCount), position);
  // The count goes up only here, so the marker and its yaw share a number.
  attachKeys += Format("attachYaw%02i=%f\n", attachCount++, yaw);
}

void StaticModel::Geom(int type, VECTOR3 scale, VECTOR3 offset) {
  sections +=
      Format("\n[Geom%02i]\ntype=%i\n", geomCount++, type) + VectorKeys("scale", scale) + VectorKeys("offset", offset);
}

Bytes StaticModel::Mdl3() const { return Mdl3Writer(*this).File(); }

std::string StaticModel::Ini() const {
  if (attachKeys.empty() && sections.empty()) return {};
  // The yaws belong to [ModelInfo], so they must precede the sections, which open with headers of
  // their own.
  return Format("[ModelInfo]\nnumPointLights=%i\nnumGeoms=%i\n", glowCount, geomCount) + attachKeys + sections;
}

void StaticModel::Write(Output& out, std::string_view path) const {
  out.Write(std::string(path) + ".md3", Mdl3());
  if (const std::string ini = Ini(); !ini.empty()) out.Write(std::string(path) + ".ini", ini);
}

}  // namespace bake

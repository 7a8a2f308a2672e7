/*
 * Turns the bytes of a model file into an MDL3 and checks counts, links and indices before other
 * code relies on them. Four blocks are read in the order of the header, then the nodes are linked
 * into a tree and given their materials, and last the triangle ranges are tested. Only then may
 * Mdl3PrepareNodes walk the model. A failure can leave the model partly filled, so the caller must
 * discard it.
 */
#include "engine/render/model/mdl3_file.h"

#include <algorithm>

#include "engine/render/model/mdl3.h"
#include "engine/render/model/mdl3_bounds.h"

namespace {

// Every walk of the tree is recursive.
constexpr int kMaxTreeDepth = 256;

// In diagonals of the model's box.
constexpr float kSeenUpTo = 20;
constexpr float kFadesOver = 2;

// Braces evaluate their elements from left to right, which keeps the reads in file order.
VECTOR3 ReadVector(ByteReader& from) { return {from.F32(), from.F32(), from.F32()}; }
VECTOR4 ReadColor(ByteReader& from) { return {from.F32(), from.F32(), from.F32(), from.F32()}; }

bool ReadName(ByteReader& from, std::string& name) {
  name = from.Text(kMdl3NameSize);
  // A name that fills all 32 bytes has no terminator and fails the file; 31 characters is the
  // longest.
  return name.size() < kMdl3NameSize;
}

bool ReadRecord(ByteReader& from, MDL3MTRL& material) {
  bool terminated = ReadName(from, material.name);
  for (VECTOR4* color : {&material.ambient, &material.diffuse, &material.specular, &material.emissive})
    *color = ReadColor(from);
  material.shininess = from.F32();
  material.doubleSided = from.I32() != 0;
  for (std::string* map : {&material.diffuseMap, &material.bumpMap, &material.detailMap}) {
    // Does not short-circuit: the name must be read even after a bad one, or the fields behind it
    // would shift.
    terminated &= ReadName(from, *map);
    from.Skip(4);
  }
  material.detailTileU = from.F32();
  material.detailTileV = from.F32();
  material.reflective = from.I32() != 0;
  from.Skip(4);
  material.bumpTileU = from.F32();
  material.bumpTileV = from.F32();
  return terminated;
}

bool ReadRecord(ByteReader& from, MDL3NODE& node) {
  const bool terminated = ReadName(from, node.name);
  from.Seek(kMdl3NodeChildCountAt);
  for (int* field : {&node.numChildren, &node.minVertIdx, &node.maxVertIdx, &node.firstIdx}) *field = from.I32();
  from.Seek(kMdl3NodeFlagsAt);
  // A flag from the file would come without a matrix to point at, or would hide the subtree.
  node.flags = from.U32() & ~(EXTERNALMATRIX | SKIPDRAW);
  for (auto& row : node.matrix.m)
    for (float& element : row) element = from.F32();
  from.Seek(kMdl3NodeTriangleCountAt);
  node.numTris = from.I32();
  // The range check passes over nodes without triangles, so their firstIdx must be 0 for IndicesOf
  // to give a valid empty span.
  if (node.numTris <= 0) node.numTris = node.firstIdx = 0;
  node.box = {ReadVector(from), ReadVector(from)};
  from.Seek(kMdl3NodeMaterialAt);
  node.materialId = from.I32();
  from.Seek(kMdl3NodeSphereAt);
  node.sphereCenter = ReadVector(from);
  for (float* field : {&node.sphereRadius, &node.maxDist, &node.fadeRange, &node.minDist}) *field = from.F32();
  return terminated;
}

bool ReadRecord(ByteReader& from, MDL3VERTEX& vertex) {
  vertex = {ReadVector(from), ReadVector(from), from.F32(), from.F32()};
  return true;
}

bool ReadRecord(ByteReader& from, uint16_t& index) {
  index = from.U16();
  return true;
}

// Reads the block whose count and offset come next in the header.
template <class Record>
bool ReadBlock(ByteSpan file, ByteReader& header, size_t recordSize, std::vector<Record>& records) {
  const int count = header.I32();
  ByteReader block(file);
  // The offset is read even for an empty block, since the header must move on to the next pair.
  block.Seek(header.U32());
  if (count == 0) return true;
  // Tested before the resize, so a count that the file cannot back allocates nothing.
  if (!block.Holds(count, recordSize)) return false;
  records.resize(count);
  return std::all_of(records.begin(), records.end(), [&](Record& record) {
    ByteReader from(block.Take(recordSize));
    return ReadRecord(from, record);
  });
}

// Links the subtree whose root is nodes[next], and moves `next` past it.
bool LinkSubtree(std::vector<MDL3NODE>& nodes, size_t& next, int depth) {
  MDL3NODE& node = nodes[next++];
  MDL3NODE* previous = nullptr;
  // In pre-order a child's whole subtree comes before its next sibling. With child counts 2, 1, 0,
  // 0, node 0 gets nodes 1 and 3, node 1 gets node 2, and `next` ends at 4.
  for (int i = 0; i < node.numChildren; ++i) {
    if (next == nodes.size() || depth == kMaxTreeDepth) return false;
    MDL3NODE& child = nodes[next];
    child.parent = &node;
    child.previousSibling = previous;
    (previous ? previous->nextSibling : node.firstChild) = &child;
    previous = &child;
    if (!LinkSubtree(nodes, next, depth + 1)) return false;
  }
  // A negative count skips the loop and is refused here.
  return node.numChildren >= 0;
}

bool LinkNodes(MDL3& model) {
  size_t treeSize = 0;
  if (model.nodes.empty() || !LinkSubtree(model.nodes, treeSize, 0)) return false;
  // Drops records that the root's tree does not reach. This can only shrink the list, so the
  // pointers just linked stay valid.
  model.nodes.resize(treeSize);
  for (MDL3NODE& node : model.nodes) {
    if (node.materialId >= std::ssize(model.materials)) return false;
    // A negative id leaves the node without a material.
    if (node.materialId >= 0) node.material = &model.materials[node.materialId];
  }
  return true;
}

bool TrianglesAreValid(const MDL3& model) {
  const auto isVertex = [&](int index) { return index >= 0 && index < std::ssize(model.vertices); };
  const auto hasValidRange = [&](const MDL3NODE& node) {
    // The sum is in 64 bits: a billion triangles would need three billion indices, more than an
    // int holds.
    return node.numTris == 0 ||
           (node.firstIdx >= 0 && node.firstIdx + int64_t{3} * node.numTris <= std::ssize(model.indices) &&
            isVertex(node.minVertIdx) && isVertex(node.maxVertIdx));
  };
  return model.vertices.size() <= kMdl3MaxVertices &&
         std::all_of(model.indices.begin(), model.indices.end(), isVertex) &&
         std::all_of(model.nodes.begin(), model.nodes.end(), hasValidRange);
}

}  // namespace

bool Mdl3Parse(ByteSpan file, MDL3& model) {
  if (file.size() < kMdl3HeaderSize) return false;
  ByteReader header(file);
  header.Skip(kMdl3NameSize);
  const int kind = header.I32();
  const bool read = ReadBlock(file, header, kMdl3MaterialSize, model.materials) &&
                    ReadBlock(file, header, kMdl3NodeSize, model.nodes) &&
                    ReadBlock(file, header, kMdl3VertexSize, model.vertices) &&
                    ReadBlock(file, header, sizeof(uint16_t), model.indices);
  if (!read || !LinkNodes(model) || !TrianglesAreValid(model)) return false;

  // Comes before the distances, which depend on the root's box that it works out.
  if (kind != kMdl3KindPrepared) Mdl3PrepareNodes(model);
  MDL3NODE& root = model.Root();
  const float diagonal = Vec3Length(root.box.Size());
  // Replaces what the file gave: a diagonal of 5 is seen up to 100 and fades over 10.
  root.maxDist = kSeenUpTo * diagonal;
  root.fadeRange = kFadesOver * diagonal;
  return true;
}

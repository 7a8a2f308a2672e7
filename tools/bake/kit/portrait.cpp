/*
 * Turns a model file into a list of coloured meshes and draws such a list into a picture without a
 * graphics card. SubjectReader walks the node tree and yields a Surface for each node that is
 * wanted, with its mesh already in the model's space. Portrait fits the subject to an enlarged
 * canvas, has Rasteriser fill the triangles against a depth buffer with colours from Lit, and
 * shrinks the result.
 */
#include "tools/bake/kit/portrait.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/render/model/mdl3_format.h"
#include "tools/bake/kit/paint/dds_reader.h"
#include "tools/bake/kit/paint/filters.h"

namespace bake {
namespace {

// A portrait of 100 by 50 is drawn at 300 by 150, nine samples to a pixel, and softened when it is
// shrunk.
constexpr int kSamplesAcross = 3;  // to a pixel

// Takes a model file apart into the surfaces of its nodes.
class SubjectReader {
 public:
  // Does all the reading. The folder keeps its last slash, and is empty for a path without one,
  // because rfind's npos plus 1 wraps to 0.
  SubjectReader(Output& out, const std::string& path, const std::vector<std::string>& withoutNodes)
      : out(out),
        folder(path.substr(0, path.rfind('/') + 1)),
        withoutNodes(withoutNodes),
        contents(out.Read(path)),
        file(AsBytes(contents)) {
    file.Seek(kMdl3NameSize + sizeof(int32_t));
    // The header lists a count and an offset for each table, in this order. The counts are not
    // needed: the tree and the indices say what to read.
    for (size_t* offset : {&materialsAt, &nextNodeAt, &verticesAt, &indicesAt}) {
      file.Skip(sizeof(uint32_t));  // the count
      *offset = file.U32();
    }
    ReadNode(Mat4Identity(), true);
    // One check after the whole walk covers the reads before it.
    if (!file.Ok()) Fail(path + " is no model");
  }

  Subject subject;

 private:
  ByteReader& At(size_t offset) {
    file.Seek(offset);
    return file;
  }
  // Braces evaluate their parts from left to right, which these reads depend on; the arguments of
  // a plain call could be read in another order.
  VECTOR3 ReadVector() { return {file.F32(), file.F32(), file.F32()}; }
  Color ReadColor() { return {file.F32(), file.F32(), file.F32(), file.F32()}; }

  void ReadNode(const MAT4& parent, bool wanted) {
    // Nodes lie in the file depth first, each parent ahead of its children, so one shared cursor
    // finds the next. Unwanted nodes must be walked as well, or the cursor would fall behind for
    // their siblings.
    const size_t node = std::exchange(nextNodeAt, nextNodeAt + kMdl3NodeSize);
    // Being left out passes down to the children.
    wanted = wanted && std::ranges::count(withoutNodes, At(node).Text(kMdl3NameSize)) == 0;
    const int childCount = At(node + kMdl3NodeChildCountAt).I32();
    file.Skip(2 * sizeof(int32_t));  // the range of its vertices
    const int firstIndex = file.I32();
    const uint32_t flags = At(node + kMdl3NodeFlagsAt).U32();
    MAT4 matrix;
    // The matrix follows straight after the flags, so no other read may come between.
    for (auto& row : matrix.m)
      for (float& element : row) element = file.F32();
    // Own matrix first, then the parent's, which takes vertices all the way to the model's space.
    matrix *= parent;

    const float seenWithin = At(node + kMdl3NodeSphereAt + 4 * sizeof(float)).F32();
    // A node that fails the last two tests is skipped alone; its children are still judged for
    // themselves.
    if (wanted && (flags & VISIBLE) && seenWithin == 0) {
      Surface surface = ReadMaterial(At(node + kMdl3NodeMaterialAt).I32());
      surface.mesh = ReadMesh(firstIndex, At(node + kMdl3NodeTriangleCountAt).I32()).Transformed(matrix);
      subject.push_back(std::move(surface));
    }
    // Stopping on a failed read keeps a damaged child count from running on.
    for (int child = 0; child < childCount && file.Ok(); ++child) ReadNode(matrix, wanted);
  }

  Surface ReadMaterial(int index) {
    Surface surface;
    file.Seek(materialsAt + index * kMdl3MaterialSize + kMdl3NameSize);
    ReadColor();  // the baker writes the ambient and the diffuse colour alike
    surface.color = ReadColor();
    // The default gloss is a lower limit: a highlight colour of brightness 0.1 still gives 0.3.
    surface.gloss = std::max(surface.gloss, ReadColor().Brightness());
    surface.glow = ReadColor();
    file.Skip(sizeof(float) + sizeof(int32_t));  // the shininess, and whether it has two sides
    if (const std::string name = file.Text(kMdl3NameSize); !name.empty()) surface.texture = TextureNamed(name);
    return surface;
  }

  Mesh ReadMesh(int firstIndex, int triangleCount) {
    Mesh mesh;
    // Every corner gets a vertex of its own, even where the file shares them, so triangle 2 is
    // simply vertices 6, 7 and 8.
    for (int corner = 0; corner < 3 * triangleCount; ++corner) {
      // The index is read in full before the outer Seek moves the same reader on to the vertex.
      file.Seek(verticesAt + At(indicesAt + sizeof(uint16_t) * (firstIndex + corner)).U16() * kMdl3VertexSize);
      mesh.vertices.push_back({ReadVector(), ReadVector(), {file.F32(), file.F32()}});
      if (corner % 3 == 0) mesh.triangles.push_back({corner, corner + 1, corner + 2});
    }
    return mesh;
  }

  std::shared_ptr<const Canvas> TextureNamed(const std::string& name) {
    // A reference to the map's slot, so filling it below also stores it. Surfaces that name the
    // same texture share one canvas, and its file is read once.
    std::shared_ptr<const Canvas>& texture = textures[name];
    if (!texture) texture = std::make_shared<Canvas>(ReadDds(AsBytes(out.Read(folder + name + ".dds"))).front());
    return texture;
  }

  Output& out;
  std::string folder;
  const std::vector<std::string>& withoutNodes;
  // Must stay declared before the reader, which is built on these bytes.
  std::string contents;
  ByteReader file;
  size_t materialsAt = 0, nextNodeAt = 0, verticesAt = 0, indicesAt = 0;
  std::map<std::string, std::shared_ptr<const Canvas>> textures;
};

// A warm key light from the upper left, a cool fill from the lower right, and a rim that parts dark steel from a dark
// ground.
Color Lit(const Surface& surface, VECTOR3 normal, Uv uv) {
  static const VECTOR3 kKey = Vec3Normalize({-0.35f, 0.7f, -0.62f});
  static const VECTOR3 kFill = Vec3Normalize({0.6f, -0.4f, -0.7f});
  // The viewer looks along +Z and so lies towards -Z; this is the direction midway between viewer
  // and key light, where highlights peak.
  static const VECTOR3 kHalfway = Vec3Normalize(kKey - kAxisZ);
  // Normals that point away are turned round, so both sides of a surface are lit. From here on z
  // is at most 0.
  normal = Vec3Normalize(normal.z > 0 ? -normal : normal);
  const float key = Saturate(Vec3Dot(normal, kKey)), fill = Saturate(Vec3Dot(normal, kFill));
  // The second term is the rim: 0 where the surface faces the viewer (z = -1), strongest where it
  // is edge-on (z = 0), and gone where the normal points down by 0.4 or more.
  const float shine = surface.gloss * std::pow(Saturate(Vec3Dot(normal, kHalfway)), 24.0f) * 0.7f +
                      0.22f * std::pow(1 + normal.z, 2.0f) * Saturate(normal.y + 0.4f);

  // Only the fraction of each coordinate counts, so textures repeat.
  const Color texel = surface.texture ? surface.texture->Sample({Fraction(uv.u), Fraction(uv.v)}) : kWhite;
  const Color base = surface.color * texel;
  const auto channel = [&](float Color::*of, float warmth) {
    // Warmth strengthens the key and weakens the fill. Blue, at 0.9, gets up to 0.765 from the key
    // and 0.278 from the fill; red, at 1.05, gets 0.893 and 0.238.
    const float light = 0.42f + 0.85f * key * warmth + 0.25f * fill / warmth;
    return Saturate(base.*of * light + surface.glow.*of * texel.*of + shine);
  };
  return {channel(&Color::r, 1.05f), channel(&Color::g, 1), channel(&Color::b, 0.9f), base.a};
}

// Draws triangles whose x and y are in pixels.
class Rasteriser {
 public:
  Rasteriser(int width, int height)
      : picture(width, height), depths(picture.Pixels().size(), std::numeric_limits<float>::max()) {}

  void Draw(const Surface& surface, const Vertex& a, const Vertex& b, const Vertex& c) {
    const float area = TwiceArea(a.position, b.position, c.position);
    // Seen edge-on there is nothing to fill, and the weights below would divide by 0.
    if (area == 0) return;
    // Keeps the loops from starting left of or above the picture; their conditions stop them at
    // the far sides.
    const VECTOR3 low = Vec3Max(Vec3Min(Vec3Min(a.position, b.position), c.position), {});
    const VECTOR3 high = Vec3Max(Vec3Max(a.position, b.position), c.position);
    for (int y = static_cast<int>(low.y); y <= high.y && y < picture.Height(); ++y)
      for (int x = static_cast<int>(low.x); x <= high.x && x < picture.Width(); ++x) {
        const VECTOR3 at{x + 0.5f, y + 0.5f, 0};
        // Each weight is the share of the triangle opposite its corner, and they add up to 1.
        // Dividing by the signed area makes them positive inside for either winding, so no
        // triangle is dropped for facing away.
        const VECTOR3 weights = VECTOR3{TwiceArea(at, b.position, c.position), TwiceArea(a.position, at, c.position),
                                        TwiceArea(a.position, b.position, at)} /
                                area;
        if (weights.x < 0 || weights.y < 0 || weights.z < 0) continue;
        const auto mixed = [&](auto ofA, auto ofB, auto ofC) {
          return ofA * weights.x + ofB * weights.y + ofC * weights.z;
        };
        const float depth = mixed(a.position.z, b.position.z, c.position.z);
        // Smaller is nearer. At equal depth the surface drawn first stays.
        if (depth >= DepthAt(x, y)) continue;
        const Uv uv{mixed(a.uv.u, b.uv.u, c.uv.u), mixed(a.uv.v, b.uv.v, c.uv.v)};
        Plot(x, y, depth, Lit(surface, mixed(a.normal, b.normal, c.normal), uv));
      }
  }

  Canvas picture;

 private:
  static float TwiceArea(VECTOR3 a, VECTOR3 b, VECTOR3 c) { return Vec3Cross(b - a, c - a).z; }
  float& DepthAt(int x, int y) { return depths[static_cast<size_t>(y) * picture.Width() + x]; }

  // What is more than half clear counts as a hole.
  void Plot(int x, int y, float depth, Color color) {
    // Returning before the depth is written lets whatever lies behind show through the hole.
    if (color.a < 0.5f) return;
    DepthAt(x, y) = depth;
    picture.At(x, y) = color.WithAlpha(1);
  }

  std::vector<float> depths;
};

// From the subject's space to the pixels of a picture.
MAT4 Framing(const Subject& subject, const Area& picture) {
  // Needs at least one surface; Portrait returns early for an empty subject.
  BOX3 bounds = subject.front().mesh.Bounds();
  for (const Surface& surface : subject) BoxAddBox(bounds, surface.mesh.Bounds());
  // The smaller ratio makes both sides fit: a model 2 wide and 3 high in 300 by 150 gets min(150,
  // 50) = 50 and covers 100 by 150.
  const float scale = std::min(picture.right / bounds.Size().x, picture.bottom / bounds.Size().y);
  // Centres the subject on the origin, scales it, then moves it to the middle of the picture. The
  // y scale is negative because models have y up and pictures have it down.
  return Mat4Translation(-BoxCenter(bounds)) * Mat4Scaling({scale, -scale, scale}) *
         Mat4Translation({picture.Centre().x, picture.Centre().y, 0});
}

}  // namespace

Subject ReadSubject(Output& out, std::string_view modelFile, const std::vector<std::string>& withoutNodes) {
  std::string path(modelFile);
  // The reader looks for the folder by its forward slash.
  std::ranges::replace(path, '\\', '/');
  return SubjectReader(out, path, withoutNodes).subject;
}

Subject Transformed(Subject subject, const MAT4& matrix) {
  for (Surface& surface : subject) surface.mesh = surface.mesh.Transformed(matrix);
  return subject;
}

Canvas Portrait(const Subject& subject, int width, int height) {
  if (subject.empty()) return Canvas(width, height);
  Rasteriser rasteriser(width * kSamplesAcross, height * kSamplesAcross);
  const MAT4 framing = Framing(subject, rasteriser.picture.Bounds());
  for (const Surface& surface : subject) {
    std::vector<Vertex> placed = surface.mesh.vertices;
    // Only positions go to pixel space. Normals stay as they were, since the lights in Lit are set
    // with y up.
    for (Vertex& vertex : placed) vertex.position = Vec3TransformPoint(vertex.position, framing);
    for (const auto& [a, b, c] : surface.mesh.triangles) rasteriser.Draw(surface, placed[a], placed[b], placed[c]);
  }
  return Resized(rasteriser.picture, width, height);
}

}  // namespace bake

/*
 * Builds plants from curved sheets for wood and flat cards for leaves, and turns whole trees into
 * pictures for the distance. Painted moves the texture coordinates of wood and cards into one
 * atlas cell, and rounded normals hide how flat the cards are. Portrait draws a finished tree with
 * the atlas, so the leaf and bark cells must be filled before it runs. FarTree puts that picture
 * on crossed cards; both measure the tree through PortraitFrame and so must get the same tree.
 */
#include "tools/bake/recipes/plants/plant_meshes.h"

#include "tools/bake/kit/model/shapes.h"
#include "tools/bake/kit/paint/filters.h"

namespace bake::plants {
namespace {

constexpr float kGoldenAngle = 2.39996f;

// Expects coordinates from 0 to 1 and squeezes them into the cell, so a mesh may pass through here
// just once.
Mesh Painted(const Mesh& mesh, Cell cell) {
  return mesh.UvIn(AtlasCell(ColumnOf(cell), RowOf(cell), kAtlasCells, kAtlasCells));
}

VECTOR3 Level(float angle) { return {std::cos(angle), 0, std::sin(angle)}; }

// The bark repeats on each length between two points.
Mesh Limb(const std::vector<VECTOR3>& path, float startRadius, float endRadius, int sides, Cell bark) {
  const int lengths = static_cast<int>(path.size()) - 1;
  return Merged(lengths, [&](int i) {
    const auto skin = [&](float u, float v) {
      // The power thins the limb fastest near its start: halfway along, 0.5^0.7 is 0.62, which
      // takes a trunk from 0.48 towards 0.03 down to 0.2. Neighbouring lengths compute the same
      // point and radius where they meet, so no gap opens.
      const float radius = Mix(startRadius, endRadius, std::pow((i + 1 - v) / lengths, 0.7f));
      return Vec3Lerp(path[i + 1], path[i], v) + Level(u * kTurn) * radius;
    };
    return Painted(Sheet(sides, 1, skin), bark);
  });
}

Mesh Trunk(float height, float radius, float crook, Detail detail, Cell bark) {
  const int lengths = detail == Detail::kNear ? 6 : 3;
  std::vector<VECTOR3> path;
  for (int i = 0; i <= lengths; ++i) {
    const float up = static_cast<float>(i) / lengths;
    path.push_back({crook * std::sin(5 * up), Mix(-0.4f, height, up), crook * std::sin(3 * up)});
  }
  return Limb(path, radius, 0.03f, detail == Detail::kNear ? 7 : 4, bark);
}

// A card that leaves the origin along +X, rising and then bowing down. It is rolled about its length.
Mesh Arch(float length, float width, float rise, float droop, float roll, int rows) {
  return Sheet(1, rows, [&](float u, float v) {
    // The stem is at v = 1, as the pictures grow from their lower edge. The card is highest at out
    // = rise / (2 * droop), or 0.58 for rise 1.5 and droop 1.3; a negative rise makes it sink from
    // the start.
    const float out = 1 - v, across = (u - 0.5f) * width;
    return VECTOR3{out * length, length * out * (rise - droop * out) + across * std::sin(roll),
                   across * std::cos(roll)};
  });
}

// Lit as one rounded body, in place of card by card.
Mesh LitAround(const Mesh& cards, VECTOR3 heart, float upwards) {
  return cards.WithNormals([&](VECTOR3 at) { return Vec3Normalize(Vec3Normalize(at - heart) + kUp * upwards); });
}

struct Crown {
  VECTOR3 heart;
  VECTOR3 radii;
  int clusters = 0;
  float clusterSize = 0;
  Cell leaves = Cell::kOakLeaves;
};

// Evenly over all but the underside of the crown, and unevenly deep in it.
VECTOR3 ClusterPlace(const Crown& crown, int index, Dice& dice) {
  // Equal steps in height cut equal areas from a sphere, which spreads the clusters evenly. y
  // stays inside -1 to 1, as the root needs.
  const float y = Mix(0.97f, -0.75f, (index + 0.5f) / crown.clusters);
  const VECTOR3 direction = Level(index * kGoldenAngle) * std::sqrt(1 - y * y) + kUp * y;
  return crown.heart + Vec3MulComponents(direction, crown.radii) * dice.Between(0.55f, 1);
}

Mesh Clusters(const Crown& crown, uint32_t seed) {
  // Each cluster takes four throws in a fixed order, so adding or moving one reshapes the crown.
  Dice dice(seed);
  const Mesh cards = Merged(crown.clusters, [&](int index) {
    const VECTOR3 place = ClusterPlace(crown, index, dice);
    const float size = crown.clusterSize * dice.Between(0.85f, 1.15f);
    const Mesh card = Card(size, size).Moved({0, -size / 2, 0}).TurnedX(dice.Between(-0.7f, 0.7f));
    return card.TurnedY(dice.Between(0, kTurn)).Moved(place);
  });
  return LitAround(Painted(cards, crown.leaves), crown.heart, 0.75f);
}

Tree Broadleaf(Crown crown, float girth, Cell bark, Detail detail, uint32_t seed) {
  Tree tree{Trunk(crown.heart.y + 0.6f * crown.radii.y, girth, 0.18f, detail, bark), {}};
  Dice dice(seed);
  const int limbs = detail == Detail::kNear ? 7 : 3;
  for (int limb = 0; limb < limbs; ++limb) {
    const VECTOR3 fork = kUp * (crown.heart.y - crown.radii.y * Mix(0.95f, 0.1f, static_cast<float>(limb) / limbs));
    const VECTOR3 out = Level(limb * kGoldenAngle) * crown.radii.x * 0.8f;
    const float rise = crown.radii.y * dice.Between(0.6f, 0.9f);
    tree.wood +=
        Limb({fork, fork + out * 0.55f + kUp * rise * 0.4f, fork + out + kUp * rise}, girth * 0.4f, 0.02f, 4, bark);
  }
  // Fewer but larger cards: the oak goes from 64 of 3.7 m to 25 of 5.18 m. They reach further out,
  // so the radii shrink to hold the outline, after the limbs were built to the full ones.
  if (detail == Detail::kMiddle) {
    crown.clusters = crown.clusters * 2 / 5;
    crown.clusterSize *= 1.4f;
    crown.radii *= 0.88f;
  }
  tree.crown = Clusters(crown, seed);
  return tree;
}

// Draws a mesh from the front, with a depth test.
class PortraitPainter {
 public:
  PortraitPainter(const Canvas& atlas, Point frame, int width, int height)
      : picture(width, height), atlas(atlas), frame(frame), depths(static_cast<size_t>(width) * height, frame.x * 2) {}

  void Paint(const Mesh& mesh) {
    for (const Triangle& corners : mesh.triangles)
      PaintTriangle(mesh.vertices[corners[0]], mesh.vertices[corners[1]], mesh.vertices[corners[2]]);
  }

  Canvas picture;

 private:
  // Looks along +Z without perspective: y = 0 falls on the lower edge, and x = 0 in the middle.
  Point PixelOf(const Vertex& vertex) const {
    return {(vertex.position.x / frame.x + 1) / 2 * picture.Width(),
            (1 - vertex.position.y / frame.y) * picture.Height()};
  }

  void PaintTriangle(const Vertex& a, const Vertex& b, const Vertex& c) {
    const auto cross = [](Point p, Point q) { return p.x * q.y - p.y * q.x; };
    const Point pa = PixelOf(a), pb = PixelOf(b), pc = PixelOf(c);
    const float area = cross(pb - pa, pc - pa);
    if (area == 0) return;
    const auto [left, right] = std::minmax({pa.x, pb.x, pc.x});
    const auto [top, bottom] = std::minmax({pa.y, pb.y, pc.y});
    for (int y = std::max(0, static_cast<int>(top)); y < std::min<float>(bottom, picture.Height()); ++y) {
      for (int x = std::max(0, static_cast<int>(left)); x < std::min<float>(right, picture.Width()); ++x) {
        const Point p = Point{x + 0.5f, y + 0.5f} - pa;
        // Dividing by the signed area makes the weights positive inside for either winding, so
        // cards show from both sides.
        const float wb = cross(p, pc - pa) / area, wc = cross(pb - pa, p) / area, wa = 1 - wb - wc;
        if (std::min({wa, wb, wc}) < 0) continue;
        Plot(x, y, a.position * wa + b.position * wb + c.position * wc,
             {a.uv.u * wa + b.uv.u * wb + c.uv.u * wc, a.uv.v * wa + b.uv.v * wb + c.uv.v * wc});
      }
    }
  }

  void Plot(int x, int y, VECTOR3 position, Point uv) {
    float& depth = depths[static_cast<size_t>(y) * picture.Width() + x];
    if (position.z >= depth) return;
    const Color color = atlas.Sample(uv);
    // Clear texels must leave before the depth is set, or the empty parts of a card would hide the
    // leaves behind it.
    if (color.a < 0.5f) return;
    depth = position.z;
    // Runs from 0 at the back to 1 at the front. Level with the trunk and halfway up, the two
    // factors are 0.875 and 0.925.
    const float inFront = SmoothStep(0.6f, -0.6f, position.z / frame.x);
    picture.At(x, y) = color.WithAlpha(1) * Mix(0.7f, 1.05f, inFront) * Mix(0.75f, 1.1f, position.y / frame.y);
  }

  const Canvas& atlas;
  Point frame;
  std::vector<float> depths;
};

}  // namespace

Tree Spruce(Detail detail) {
  constexpr float kHeight = 15, kLowestBough = 2.6f, kLongestBough = 3.5f;
  const bool near = detail == Detail::kNear;
  const int count = near ? 100 : 58;
  Dice dice(4);
  Mesh boughs = Merged(count, [&](int index) {
    // Packs the boughs closer towards the top: half of them start above 0.57 of the way.
    const float up = std::pow(static_cast<float>(index) / count, 0.8f);
    const float length = Mix(kLongestBough, 0.6f, up) * dice.Between(0.8f, 1.1f);
    const float roll = (index % 2 ? 1 : -1) * dice.Between(0.5f, near ? 1.1f : 1.3f);
    const Mesh bough =
        Arch(length, (length * 0.7f + 0.35f) * (near ? 1 : 1.4f), Mix(-0.25f, -0.4f, up), 0.25f, roll, near ? 2 : 1);
    return bough.TurnedY(index * kGoldenAngle).Moved(kUp * Mix(kLowestBough + 1, kHeight - 0.4f, up));
  });
  boughs += CrossedCards(0.7f, 2).Moved(kUp * (kHeight - 1.5f));
  const auto outwards = [](VECTOR3 at) {
    // At 3 m from the trunk this leans 3 out to 2.2 up, and on the axis straight up, where the 0.4
    // keeps the vector from being zero.
    return Vec3Normalize(Vec3Flat(at) + kUp * (0.4f + 0.6f * Vec3Length(Vec3Flat(at))));
  };
  return {Trunk(kHeight - 1, 0.3f, 0, detail, Cell::kBark), Painted(boughs, Cell::kBough).WithNormals(outwards)};
}

Tree Oak(Detail detail) {
  return Broadleaf({{0, 7, 0}, {4.2f, 3.6f, 4.2f}, 64, 3.7f, Cell::kOakLeaves}, 0.48f, Cell::kBark, detail, 5);
}

Tree Birch(Detail detail) {
  return Broadleaf({{0, 7.8f, 0}, {2, 4.2f, 2}, 44, 2.6f, Cell::kBirchLeaves}, 0.2f, Cell::kBirchBark, detail, 6);
}

Mesh Bush() { return Clusters({{0, 0.55f, 0}, {0.65f, 0.45f, 0.65f}, 8, 1.45f, Cell::kBushLeaves}, 7); }

Mesh Fern() {
  Dice dice(8);
  return Merged(6, [&](int index) {
    const Mesh frond = Arch(0.75f, 0.4f, dice.Between(1.5f, 2.2f), 1.3f, 0.3f, 2);
    return Painted(frond, Cell::kFern).TurnedY(index * kGoldenAngle);
  });
}

Mesh ReedClump() { return Painted(CrossedCards(1.5f, 1.6f), Cell::kReeds); }

Point PortraitFrame(const Tree& tree) {
  const BOX3 box = tree.crown.Bounds();
  // The wider side counts for both, which keeps the trunk in the middle of the picture. Later
  // steps divide by both numbers, so the crown must have width and height.
  return {std::max(-box.min.x, box.max.x), box.max.y};
}

Canvas Portrait(const Tree& tree, const Canvas& atlas, int width, int height) {
  constexpr int kOversampling = 2;
  PortraitPainter painter(atlas, PortraitFrame(tree), width * kOversampling, height * kOversampling);
  painter.Paint(tree.crown + tree.wood);
  return Resized(painter.picture, width, height);
}

Mesh FarTree(const Tree& tree, UvRect portrait, float topWidth) {
  const Point frame = PortraitFrame(tree);
  const auto outline = [&](float u, float v) {
    return VECTOR3{(2 * u - 1) * frame.x * Mix(topWidth, 1, v), (1 - v) * frame.y, 0};
  };
  // Takes u from the position, so a narrow top cuts off the picture's corners in place of
  // squeezing it: with topWidth 0.3 the upper edge shows u from 0.35 to 0.65.
  const auto onPortrait = [&](const Vertex& at) { return Uv{(at.position.x / frame.x + 1) / 2, at.uv.v}; };
  const Mesh card = Sheet(1, 1, outline).WithUvs(onPortrait).UvIn(portrait).Moved(kDown * 0.3f);
  return LitAround(card + card.TurnedY(kTurn / 4), kUp * frame.y * 0.3f, 1.1f);
}

}  // namespace bake::plants

#include "tools/bake/kit/trimmed_cards.h"

#include <gmock/gmock.h>

#include "tools/bake/kit/model/shapes.h"

namespace bake {
namespace {

using testing::ElementsAre;
using testing::FloatEq;

// 64 x 32 texels, clear but for one opaque block.
Canvas ClearBut(int left, int top, int right, int bottom) {
  Canvas texture(64, 32, Grey(1, 0));
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x) texture.At(x, y) = Grey(1, 1);
  return texture;
}

std::vector<float> PositionsAndUvs(const Mesh& mesh) {
  std::vector<float> values;
  for (const Vertex& vertex : mesh.vertices)
    values.insert(values.end(), {vertex.position.x, vertex.position.y, vertex.uv.u, vertex.uv.v});
  return values;
}

TEST(TrimmedCards, ACardShrinksToItsPictureWithAnAlignedMargin) {
  // Texels 20 to 27 across and 8 to 11 down, widened to 16 to 32 and 0 to 16: a quarter across, half down. The card
  // spans x from -2 to 2 and y from 2 down to 0.
  const Mesh card = Card(4, 2);
  const Mesh trimmed = TrimmedToPicture(card, ClearBut(20, 8, 27, 11), 0.2f);
  std::vector<float> expected;
  for (const Vertex& vertex : card.vertices) {
    const float u = vertex.uv.u == 0 ? 0.25f : 0.5f, v = vertex.uv.v == 0 ? 0 : 0.5f;
    expected.insert(expected.end(), {(u - 0.5f) * 4, (1 - v) * 2, u, v});
  }
  EXPECT_THAT(PositionsAndUvs(trimmed), testing::Pointwise(FloatEq(), expected));
  EXPECT_EQ(trimmed.triangles, card.triangles);
  for (const Vertex& vertex : trimmed.vertices) EXPECT_NEAR(vertex.normal.z, card.vertices[0].normal.z, 1e-5f);
}

TEST(TrimmedCards, LeaveWhatIsNoCardOrHasNothingToShow) {
  const Canvas block = ClearBut(20, 8, 27, 11);
  const Mesh trapezoid = Card(4, 2).Warped([](VECTOR3 at) { return VECTOR3{at.x * (at.y + 1) / 3, at.y, at.z}; });
  const struct {
    const char* what;
    Mesh mesh;
    Canvas texture;
  } cases[] = {
      {"a card with a clear picture", Card(4, 2), ClearBut(0, 0, -1, -1)},
      {"a card whose picture is fainter than the limit", Card(4, 2), Canvas(64, 32, Grey(1, 0.1f))},
      {"a card of two rows, whose vertices are shared", Card(4, 2, 2), block},
      {"a card that narrows", trapezoid, block},
  };
  for (const auto& c : cases)
    EXPECT_EQ(PositionsAndUvs(TrimmedToPicture(c.mesh, c.texture, 0.2f)), PositionsAndUvs(c.mesh)) << c.what;
}

TEST(TrimmedCards, EachCardOfAClumpIsCutToItsOwnRectangle) {
  // The block lies in the left half: the left card shrinks, the right one has nothing to show.
  const Mesh clump = Card(2, 2).UvIn({0, 0, 0.5f, 1}) + Card(2, 2).UvIn({0.5f, 0, 1, 1}).Moved({5, 0, 0});
  const Mesh trimmed = TrimmedToPicture(clump, ClearBut(20, 8, 27, 11), 0.2f);
  std::vector<float> lefts, rights;
  for (int i = 0; i < 4; ++i) lefts.push_back(trimmed.vertices[i].uv.u);
  for (int i = 4; i < 8; ++i) rights.push_back(trimmed.vertices[i].uv.u);
  EXPECT_THAT(lefts, testing::UnorderedElementsAre(0.25f, 0.25f, 0.5f, 0.5f));
  EXPECT_THAT(rights, testing::UnorderedElementsAre(0.5f, 0.5f, 1, 1));
}

}  // namespace
}  // namespace bake

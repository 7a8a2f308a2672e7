/*
 * Checks where plants are sown and how they are drawn into a density map.
 */
#include "tools/bake/kit/vegetation.h"

#include <gmock/gmock.h>

using namespace bake;
using namespace testing;

TEST(Vegetation, SowsOnePlantToEachFertileSquare) {
  Plants plants;
  // The area has 4 x 2 squares, but only x below 4 is fertile, which leaves two columns, listed
  // row by row.
  Sow(plants, {.type = 3, .area = {0, 0, 8, 4}, .spacing = 2}, [](Point place) { return place.x < 4 ? 1.0f : 0.0f; });
  std::vector<std::pair<int, int>> squares;
  for (const Plant& plant : plants) squares.emplace_back(plant.place.x / 2, plant.place.y / 2);
  EXPECT_THAT(squares, ElementsAre(Pair(0, 0), Pair(1, 0), Pair(0, 1), Pair(1, 1)));
}

TEST(Vegetation, MarksOneTypeInADensityMapThatStartsAtTheOrigin) {
  const Plant plants[] = {{1, {1.5f, 0.5f}}, {2, {0.5f, 1.5f}}};
  // Type 1 stands in column 1 of row 0; the plant of type 2 must leave no mark.
  const Bytes file = DensityMap(plants, 1, 2);
  constexpr int kHeader = 18;
  EXPECT_THAT(Bytes(file.begin() + kHeader, file.begin() + kHeader + 4), ElementsAre(0, 255, 0, 0));
}

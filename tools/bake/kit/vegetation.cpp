/*
 * Scatters plants over an area and writes the lists out in the forms a world needs. Sow fills a
 * Plants list, VaryType and SplitByDistance may then retype or divide it, and the other functions
 * turn it into binary records, a density picture, entity text or shadow casters. Those records,
 * entities and casters keep the order of the list, so sorting belongs before writing. The random
 * draws come from a Dice started with the caller's seed.
 */
#include "tools/bake/kit/vegetation.h"

#include <algorithm>

#include "engine/host/text.h"
#include "tools/bake/kit/paint/image_files.h"

namespace bake {
namespace {

// A share of the square kept free on each side: at a spacing of 10, a plant stands 1 to 9 metres
// in, and plants in neighbouring columns are at least 2 metres apart.
constexpr float kSquareMargin = 0.1f;

// Sunk a little, so that no trunk hovers on a slope. The flags add the reflection to the usual ones.
constexpr char kTreeKeys[] =
    "aglOffset=-0.15\nlod1Dist=32\nlod2Dist=75\nvisFactor=3\nalphaRef=165\n"
    "XShearMag=0.012\nXShearRate=0.9\nZShearMag=0.008\nZShearRate=1.3\nflags=3825\n";

}  // namespace

void Sow(Plants& plants, const Sowing& sowing, const Fertility& fertility) {
  Dice dice(sowing.seed);
  const auto inSquare = [&] { return sowing.spacing * dice.Between(kSquareMargin, 1 - kSquareMargin); };
  // Only whole squares are sown: 25 metres at a spacing of 10 hold two rows, and the last 5 metres
  // stay bare. The spacing must be above 0, as both loops step by it.
  for (float z = sowing.area.top; z + sowing.spacing <= sowing.area.bottom; z += sowing.spacing) {
    for (float x = sowing.area.left; x + sowing.spacing <= sowing.area.right; x += sowing.spacing) {
      // Braces evaluate from left to right, which fixes the order of the draws: x, z, yaw, size. A
      // square that stays empty makes these draws as well.
      const Plant plant{sowing.type,
                        {x + inSquare(), z + inSquare()},
                        dice.Between(0, kTurn),
                        dice.Between(sowing.smallest, sowing.largest)};
      if (dice.Chance(fertility(plant.place))) plants.push_back(plant);
    }
  }
}

Bytes PlantFile(std::span<const Plant> plants, const HeightField& ground) {
  // Clamped before the cast, since a float outside the range of uint16_t has no defined result.
  // Ground at or below 0 is written as 1.
  const auto steps = [](float count) { return static_cast<uint16_t>(std::clamp(count, 1.0f, 65535.0f)); };
  ByteWriter file;
  for (const Plant& plant : plants) {
    file.U8(static_cast<uint8_t>(plant.type));
    // 256 steps to the turn, so a quarter turn is 64. Wrap brings a full turn back to 0 and keeps
    // the value within the byte.
    file.U8(static_cast<uint8_t>(Wrap(static_cast<int>(plant.yaw / kTurn * 256), 256)));
    file.Zeros(2);  // upright
    file.F32(plant.place.x);
    file.F32(plant.place.y);
    // Heights are in steps of 1/32 metre, which reach just under 2048 metres, and sizes in steps
    // of 1/256: 1.5 becomes 384. A record takes 16 bytes.
    file.U16(steps(ground.At(plant.place) * 32));
    file.U16(steps(plant.size * 256));
  }
  return file.Written();
}

Bytes GrassFile(std::span<const Plant> plants) {
  ByteWriter file;
  for (const Plant& plant : plants) {
    file.U8(static_cast<uint8_t>(plant.type));
    // Fills up the type's byte to four, so that the floats start on a multiple of four in a record
    // of 20 bytes.
    file.Zeros(3);
    for (const float field : {plant.place.x, plant.place.y, plant.size}) file.F32(field);
    file.I32(-1);
  }
  return file.Written();
}

Bytes DensityMap(std::span<const Plant> plants, int type, int side) {
  Canvas map(side, side, kBlack);
  // The top row is the largest z: with a side of 8, a plant at z = 2.7 marks row 8 - 1 - 2 = 5.
  // Places must lie from 0 to below the side, as nothing clamps them here.
  for (const Plant& plant : plants)
    if (plant.type == type)
      map.At(static_cast<int>(plant.place.x), side - 1 - static_cast<int>(plant.place.y)) = kWhite;
  return GreyTga(map);
}

NearAndFar SplitByDistance(std::span<const Plant> trees, const std::function<float(Point place)>& distance,
                           float nearer) {
  NearAndFar split;
  // A tree at exactly `nearer` goes with the far ones.
  for (const Plant& tree : trees) (distance(tree.place) < nearer ? split.near : split.far).push_back(tree);
  for (Plants* part : {&split.near, &split.far})
    std::stable_sort(part->begin(), part->end(),
                     [&](const Plant& a, const Plant& b) { return distance(a.place) < distance(b.place); });
  return split;
}

void VaryType(Plants& trees, int from, std::span<const int> types, uint32_t seed) {
  // The list must not be empty. It may name `from` itself, which leaves some trees as they were,
  // or name a type twice to raise its odds.
  Dice dice(seed);
  for (Plant& tree : trees)
    if (tree.type == from) tree.type = types[dice.Below(static_cast<int>(types.size()))];
}

std::string TreeEntities(std::span<const Plant> trees, std::span<const std::string> models, const std::string& parent) {
  // Two strings grow in one pass because the whole list has to stand before the first section. The
  // shared name ties an entry to its section.
  std::string list = "[Entities]\n", sections;
  int number = 0;
  for (const Plant& tree : trees) {
    // Under the parent "Wood" the names run Wood000, Wood001 and so on. Three digits are the
    // least, so the thousandth tree after the first is Wood1000 and names stay distinct.
    const std::string name = Format("%s%03i", parent.c_str(), number++);
    // The type is used as an index unchecked, so it must be below the number of models.
    const char* model = models[tree.type].c_str();
    list += Format("%s Tree1 %s\n", name.c_str(), parent.c_str());
    sections +=
        Format("\n[%s]\npos.x=%.2f\npos.z=%.2f\nyaw=%.2f\n", name.c_str(), tree.place.x, tree.place.y, tree.yaw);
    for (const char axis : {'x', 'y', 'z'}) sections += Format("scale.%c=%.2f\n", axis, tree.size);
    sections += Format("modelFile=%s0.md3\nmodelFile1=%s1.md3\nmodelFile2=%s2.md3\n", model, model, model) + kTreeKeys;
  }
  return list + sections;
}

std::vector<ShadowCaster> TreeShadows(std::span<const Plant> trees, std::span<const CrownBall> crowns,
                                      float footDarkness) {
  std::vector<ShadowCaster> casters;
  for (const Plant& tree : trees) {
    // At height 0 the sun's direction doesn't shift the shadow, so it stays around the trunk: 3.3
    // metres in radius for a size of 1.5. A type without balls casts this one alone.
    casters.push_back({tree.place, 0, 2.2f * tree.size, footDarkness});
    for (const CrownBall& ball : crowns)
      if (ball.type == tree.type)
        casters.push_back({tree.place, ball.height * tree.size, ball.radius * tree.size, ball.darkness});
  }
  return casters;
}

}  // namespace bake

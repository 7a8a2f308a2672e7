// The plants of each season, in Models\Plants:
//
//   Spruce<Season>0 to 2, Oak<Season>0 to 2, Birch<Season>0 to 2   trees by level of detail; 2 is for foliage too
//   SpruceSlim<Season>2, SpruceBroad<Season>2                      far spruces of other builds, for foliage
//   Bush<Season>, Fern<Season>, Reeds<Season>                      for foliage
//   Plants<Season>.dds                                             the texture of all those
//   Tufts<Season>.dds                                              for grass: lush and dry above, two flowers below

#include "tools/bake/kit/model.h"
#include "tools/bake/kit/paint.h"
#include "tools/bake/kit/trimmed_cards.h"
#include "tools/bake/recipes/plants/leaves.h"
#include "tools/bake/recipes/plants/plant_meshes.h"

namespace bake::plants {
namespace {

constexpr int kAtlasPixels = kAtlasCells * kCardPixels;
constexpr int kPortraitMargin = 8;
// Below this alpha the atlas is made clear once the cards are cut.
constexpr float kClearBelow = 0.2f;

struct Species {
  const char* name = "";
  Tree (*grow)(Detail) = nullptr;
  int column = 0;  // the cells of its portrait
  int columns = 1;
  float topWidth = 1;
};

constexpr Species kSpecies[] = {{"Spruce", Spruce, 0, 1, 0.3f}, {"Birch", Birch, 1, 1, 1}, {"Oak", Oak, 2, 2, 1}};

// A hillside of one picture looks stamped, so far spruces also come mirrored and of other builds.
struct Build {
  const char* name = "";
  float width = 1;
  float height = 1;
  bool mirrored = false;
};
constexpr Build kSpruceBuilds[] = {{"SpruceSlim", 0.78f, 1.12f, true}, {"SpruceBroad", 1.22f, 0.86f, false}};

Ramp Tones(uint32_t shade, uint32_t middle, uint32_t sunlit) {
  return {{0, Rgb(shade)}, {0.5f, Rgb(middle)}, {1, Rgb(sunlit)}};
}

std::string PathOf(const char* name, const Season& season) {
  return std::string("Models/Plants/") + name + season.name;
}

Canvas CardAtlas(const Season& season) {
  Canvas atlas(kAtlasPixels, kAtlasPixels);
  const auto put = [&](Cell cell, const Canvas& card) {
    atlas.Draw(card, ColumnOf(cell) * kCardPixels, RowOf(cell) * kCardPixels);
  };
  put(Cell::kBough, SpruceBough(season));
  put(Cell::kOakLeaves, LeafCluster(season.oakLeaves, 12, season.leafiness, 1));
  put(Cell::kBirchLeaves, LeafCluster(season.birchLeaves, 10, 0.6f * season.leafiness, 2));
  put(Cell::kBushLeaves, LeafCluster(season.undergrowth, 15, season.leafiness, 3));
  put(Cell::kFern, FernFrond(season.undergrowth));
  put(Cell::kReeds, Reeds(season.grass));
  put(Cell::kBark, FurrowedBark());
  put(Cell::kBirchBark, BirchBark());
  return atlas;
}

// Also paints the tree's portrait into the atlas.
void WriteTree(Output& out, const Species& species, const Season& season, const Material& material, Canvas& atlas) {
  const std::string path = PathOf(species.name, season);
  for (const Detail detail : {Detail::kNear, Detail::kMiddle}) {
    const Tree tree = species.grow(detail);
    StaticModel model;
    model.Add("Crown", TrimmedToPicture(tree.crown, atlas, kClearBelow), material).Intangible();
    model.Add("Wood", tree.wood, material);
    model.Write(out, path + std::to_string(static_cast<int>(detail)));
  }

  const Tree tree = species.grow(Detail::kNear);
  const int left = species.column * kCardPixels + kPortraitMargin;
  const int width = species.columns * kCardPixels - 2 * kPortraitMargin;
  const int height = 2 * kCardPixels - 2 * kPortraitMargin;
  atlas.Draw(Portrait(tree, atlas, width, height), left, kPortraitMargin);

  constexpr float kTexel = 1.0f / kAtlasPixels;
  const UvRect portrait{left * kTexel, kPortraitMargin * kTexel, (left + width) * kTexel,
                        (kPortraitMargin + height) * kTexel};
  const Mesh card = TrimmedToPicture(FarTree(tree, portrait, species.topWidth), atlas, kClearBelow);
  StaticModel far;
  far.Add(card, material);
  far.Write(out, path + "2");
  if (species.grow != Spruce) return;
  for (const Build& build : kSpruceBuilds) {
    const Mesh built = card.Stretched({build.width, build.height, build.width});
    StaticModel other;
    other.Add(build.mirrored ? built.Mirrored() : built, material);
    other.Write(out, PathOf(build.name, season) + "2");
  }
}

void WriteTufts(Output& out, const Season& season) {
  const Ramp dry(Mix(season.grass(0.3f), Rgb(0x55562A), 0.6f), Mix(season.grass(1), Rgb(0x9C9455), 0.6f));
  Canvas tufts(2 * kCardPixels, kCardPixels);
  tufts.Draw(GrassTuft(season.grass, kClear, 1));
  tufts.Draw(GrassTuft(dry, kClear, 2), kCardPixels);
  tufts.Draw(GrassTuft(season.grass, Rgb(0xF4F1E4), 3), 0, kCardPixels / 2);
  tufts.Draw(GrassTuft(season.grass, Rgb(0x9C7FD6), 4), kCardPixels, kCardPixels / 2);
  out.Write(PathOf("Tufts", season) + ".dds", Dds(tufts, {.alphaTest = 0.99f}));
}

void WritePlants(Output& out, const Season& season) {
  const Material material{.texture = "Plants" + season.name, .twoSided = true};
  Canvas atlas = CardAtlas(season);
  for (const Species& species : kSpecies) WriteTree(out, species, season, material, atlas);
  for (const auto& [name, mesh] : {std::pair{"Bush", Bush()}, {"Fern", Fern()}, {"Reeds", ReedClump()}}) {
    StaticModel model;
    model.Add(TrimmedToPicture(mesh, atlas, kClearBelow), material);
    model.Write(out, PathOf(name, season));
  }
  // Cards are blended too, and what is half clear lets the sky through whatever stands behind.
  atlas.Shade([](Point, Color color) { return color.WithAlpha(LinearStep(kClearBelow, 0.6f, color.a)); });
  out.Write(PathOf("Plants", season) + ".dds", Dds(atlas, {.alphaTest = 0.63f}));
  WriteTufts(out, season);
}

const Ramp kSpruceGreen = Tones(0x182B18, 0x3C5C2E, 0x7C9848);

BAKE_RECIPE(SummerPlants) {
  WritePlants(out, {"Summer", kSpruceGreen, Tones(0x1E3314, 0x466826, 0x8CA849), Tones(0x33501C, 0x66892F, 0xB0C25C),
                    Tones(0x1F3817, 0x44692A, 0x86A64A), Tones(0x344D1D, 0x516F2B, 0x7F9646)});
}

BAKE_RECIPE(AutumnPlants) {
  WritePlants(out, {"Autumn", kSpruceGreen, Tones(0x4A2410, 0xA5501C, 0xE09A38), Tones(0x6B5416, 0xC49A26, 0xF0D560),
                    Tones(0x43261A, 0x8A4A26, 0xBF8A3E), Tones(0x5A5226, 0x978440, 0xCDB36C), 0.8f});
}

BAKE_RECIPE(WinterPlants) {
  const Ramp frost = Tones(0x77787A, 0xBFC6CE, 0xF2F5FA);
  WritePlants(out, {"Winter", kSpruceGreen, frost, frost, frost, Tones(0x6E634A, 0xA2967A, 0xDAD6C8), 0.07f, 0.55f});
}

}  // namespace
}  // namespace bake::plants

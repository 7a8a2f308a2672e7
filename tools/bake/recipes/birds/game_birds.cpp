#include "tools/bake/recipes/birds/game_bird_model.h"
#include "tools/bake/recipes/birds/plumage.h"

using namespace bake;

namespace {

constexpr BirdShape kDuck = {.size = 0.21f};
constexpr BirdShape kGoose = {.size = 0.32f,
                              .neckLength = 1.1f,
                              .neckRadius = 0.115f,
                              .headRadius = 0.15f,
                              .billLength = 0.2f,
                              .billWidth = 0.06f,
                              .billTaper = 0.45f,
                              .tailLength = 0.35f,
                              .tailTaper = 0.65f,
                              .tailLift = 0.1f,
                              .handLength = 1.55f};
constexpr BirdShape kPheasant = {.size = 0.21f,
                                 .neckLength = 0.72f,
                                 .neckRadius = 0.14f,
                                 .headRadius = 0.17f,
                                 .billLength = 0.14f,
                                 .billWidth = 0.05f,
                                 .billTaper = 0.15f,
                                 .tailLength = 2.1f,
                                 .tailWidth = 0.17f,
                                 .tailTaper = 0.1f,
                                 .legLength = 0.55f,
                                 .webbed = false,
                                 .armLength = 0.85f,
                                 .handLength = 1.1f,
                                 .chord = 0.82f,
                                 .wingTip = 0.4f};

BirdShape Partridge() {
  BirdShape shape = kPheasant;
  shape.size = 0.16f;
  shape.girth = 0.58f;
  shape.neckLength = 0.56f;
  shape.neckRadius = shape.headRadius = 0.2f;
  shape.tailLength = 0.4f;
  shape.tailWidth = 0.26f;
  shape.tailTaper = 1.1f;
  shape.tailLift = -0.15f;
  shape.legLength = 0.36f;
  return shape;
}

// A part whose front differs from its middle and its end.
Ramp Banded(uint32_t front, uint32_t middle, uint32_t end, float frontUntil = 0.3f, float endFrom = 0.84f) {
  return {
      {frontUntil, Rgb(front)}, {frontUntil + 0.06f, Rgb(middle)}, {endFrom - 0.05f, Rgb(middle)}, {endFrom, Rgb(end)}};
}

void WriteBird(Output& out, const std::string& name, const BirdShape& shape, float beat, const Plumage& plumage) {
  const std::string path = "Models/Birds/" + name;
  out.Write(path + "Plumage.dds", Dds(PaintPlumage(plumage, 256), {.texels = Texels::kDxt1}));
  GameBirdModel(shape, {name + "Plumage"}, beat).Write(out, path);
}

}  // namespace

BAKE_RECIPE(BirdMallard) {
  WriteBird(out, "Mallard", kDuck, 0.26f,
            {.belly = Banded(0x7C442C, 0xD8D5CC, 0x1C1D1E),
             .flank = Banded(0x7C442C, 0xC4C2BA, 0x1C1D1E),
             .back = Banded(0x7C442C, 0x7A6C5C, 0x18201C),
             .spots = 0.08f,
             .neck = Banded(0x7C442C, 0xF4F2EA, 0x1C7C48, 0.54f, 0.7f),
             .head = Rgb(0x1C7C48),
             .coverts = Rgb(0x958876),
             .flightFeathers = Rgb(0x6A5F54),
             .wingLining = Rgb(0xF0ECE2),
             .speculum = Rgb(0x3346B8),
             .tail = Banded(0x1C1D1E, 0xE8E6DE, 0xF4F2EA),
             .bill = Rgb(0xDCC23E),
             .legs = Rgb(0xE87A24)});
}

BAKE_RECIPE(BirdGoldenDuck) {
  WriteBird(out, "GoldenDuck", kDuck, 0.26f,
            {.belly = Banded(0xB8781E, 0xF0D890, 0x5A3414),
             .flank = Banded(0xB8781E, 0xE8B54A, 0x5A3414),
             .back = Banded(0xB8781E, 0xC88E2C, 0x5A3414),
             .spots = 0.2f,
             .neck = Banded(0xB8781E, 0xFFF6DC, 0xD89A28, 0.54f, 0.7f),
             .head = Rgb(0xD89A28),
             .cheek = Rgb(0xFFF6DC),
             .cheekReach = 0.7f,
             .cheekAt = 0.8f,
             .coverts = Rgb(0xE0AA40),
             .flightFeathers = Rgb(0x9A6420),
             .wingLining = Rgb(0xFCEEC0),
             .speculum = Rgb(0x1E8C84),
             .tail = Banded(0x5A3414, 0xE8B54A, 0xFFF6DC),
             .bill = Rgb(0x50555E),
             .legs = Rgb(0x6A6258)});
}

BAKE_RECIPE(BirdGoose) {
  WriteBird(out, "Goose", kGoose, 0.4f,
            {.belly = Banded(0xD8D0BE, 0xBDB19C, 0xF6F4EE, 0.3f, 0.7f),
             .flank = Banded(0xD0C6B2, 0x93826A, 0xF6F4EE, 0.3f, 0.8f),
             .back = Banded(0x9A8A72, 0x70604C, 0x222020),
             .spots = 0.22f,
             .neck = Banded(0xD0C6B2, 0x1E1D1E, 0x1E1D1E, 0.27f),
             .head = Rgb(0x1E1D1E),
             .cheek = Rgb(0xF6F4EE),
             .cheekReach = 0.66f,
             .coverts = Rgb(0x85735A),
             .flightFeathers = Rgb(0x4A4038),
             .wingLining = Rgb(0x9A9084),
             .tail = Banded(0xF6F4EE, 0x222020, 0x222020, 0.42f),
             .bill = Rgb(0x2A292A),
             .legs = Rgb(0x2E2C2C)});
}

BAKE_RECIPE(BirdPheasant) {
  WriteBird(out, "Pheasant", kPheasant, 0.2f,
            {.belly = Banded(0x8A3A20, 0x4A2A1E, 0x5A3420),
             .flank = Banded(0x9C4020, 0xD08430, 0x9A5A28),
             .back = Banded(0xC0742A, 0xA04E24, 0x86948A, 0.3f, 0.7f),
             .spots = 0.55f,
             .neck = Banded(0x9C4020, 0xF6F4EE, 0x164A48, 0.48f, 0.66f),
             .head = Rgb(0x164A48),
             .cheek = Rgb(0xD42420),
             .cheekReach = 0.78f,
             .cheekAt = 0.62f,
             .coverts = Rgb(0xB89A72),
             .flightFeathers = Rgb(0x8E7450),
             .wingLining = Rgb(0xDCCEB2),
             .tail = Ramp(Rgb(0xB88A48), Rgb(0xA8844E)),
             .tailBars = 0.7f,
             .bill = Rgb(0xE0D6A8),
             .legs = Rgb(0x8A8072)});
}

BAKE_RECIPE(BirdPartridge) {
  WriteBird(out, "Partridge", Partridge(), 0.17f,
            {.belly = Banded(0xA0A09C, 0x5A3422, 0xD8CCB4, 0.4f, 0.7f),
             .flank = Banded(0xA0A09C, 0xAA8866, 0x9A7A54),
             .back = Banded(0x928E84, 0x8A7050, 0x7E6444),
             .spots = 0.35f,
             .neck = Ramp(Rgb(0xA0A09C), Rgb(0x94928A)),
             .head = Rgb(0x86704E),
             .cheek = Rgb(0xD4823A),
             .cheekReach = 0.8f,
             .cheekAt = 0.7f,
             .coverts = Rgb(0x9C7E56),
             .flightFeathers = Rgb(0x75604A),
             .wingLining = Rgb(0xDCD4C2),
             .tail = Ramp(Rgb(0x8A7050), Rgb(0xB05A28)),
             .tailBars = 0.2f,
             .bill = Rgb(0xB8B8A0),
             .legs = Rgb(0x9A9078)});
}

/*
 * Holds the measures and colours of four-legged animals as constants and passes them to one
 * writer, which turns a description into a model. Related species are copies of a constant with
 * some fields changed, and the two sexes of a species come from one description. Lengths are
 * relative to the shoulder, so a new height rescales an animal and keeps its proportions. Colours
 * left out of a coat are filled in from its other colours when the coat is made; a later change to
 * one field does not reach those taken from it.
 */
#include "tools/bake/core/recipe.h"
#include "tools/bake/recipes/animals/quadruped.h"

using namespace bake;

namespace {

// clang-format off
constexpr Quadruped kBuck = {
    .height = 1.05f, .neckRadius = 0.078f, .headLength = 0.28f, .muzzle = 0.038f, .headgear = Headgear::kAntlers, .headgearSize = 0.42f,
    .coat = {.back = 0x7C5634, .flank = 0xA87A4C, .belly = 0xEEE6D6, .legs = 0x96704A, .neck = 0x987250,
             .face = 0x9A7A58, .muzzle = 0xB8A488, .throat = 0xEEE6D6, .rump = 0xE6DCC8, .tailTip = 0xF4F0E6,
             .mask = 0xB09878}};

// From hip to shoulder this is 0.8 * 1.45 = 1.16 m. The throat is not given and so takes the dark
// neck colour, while muzzle and mask take that of the face.
constexpr Quadruped kElk = {
    .height = 1.45f, .length = 0.8f, .depth = 0.235f, .width = 0.175f, .waist = 0.92f, .hump = 0.03f, .legs = 0.027f,
    .neckAngle = 0.7f, .neckRadius = 0.1f, .headLength = 0.34f, .muzzle = 0.04f, .earLength = 0.14f, .earWidth = 0.034f,
    .tailLength = 0.1f, .tailRadius = 0.025f, .headgear = Headgear::kAntlers, .headgearSize = 0.75f,
    .coat = {.back = 0xA07C50, .flank = 0xB8966A, .belly = 0x54402C, .legs = 0x54402C, .neck = 0x5A402A,
             .face = 0x6A4E34, .rump = 0xE6D4A8, .tailTip = 0xE6D4A8}};

// No headgear size is given, so the palms use the default of 0.4. Neck and rump take the flank's
// colour, and the throat follows the neck.
constexpr Quadruped kMoose = {
    .height = 1.85f, .length = 0.7f, .depth = 0.225f, .width = 0.165f, .waist = 0.9f, .rumpRise = -0.02f, .hump = 0.09f,
    .legs = 0.026f, .neckLength = 0.34f, .neckAngle = 0.45f, .neckRadius = 0.095f, .headLength = 0.38f, .muzzle = 0.055f,
    .headDroop = 0.55f, .earLength = 0.13f, .earWidth = 0.032f, .tailLength = 0.06f, .tailRadius = 0.02f,
    .headgear = Headgear::kPalms,
    .coat = {.back = 0x54402E, .flank = 0x423226, .belly = 0x30261E, .legs = 0x988A76, .face = 0x5A4634}};

// Depth and width are halves, so the chest is 2 * 0.31 * 0.85 = 0.53 m deep. The neck is thicker,
// at 0.38 across, than it is long.
constexpr Quadruped kBoar = {
    .height = 0.85f, .length = 0.8f, .depth = 0.31f, .width = 0.22f, .waist = 0.93f, .rumpRise = -0.05f, .hump = 0.07f,
    .legs = 0.036f, .neckLength = 0.24f, .neckAngle = 0, .neckRadius = 0.19f, .headLength = 0.54f, .skull = 0.18f,
    .muzzle = 0.06f, .headDroop = 0.5f, .earLength = 0.19f, .earWidth = 0.062f, .earSplay = 0.5f, .tailLength = 0.32f,
    .tailRadius = 0.02f, .headgear = Headgear::kTusks, .headgearSize = 0.13f,
    .coat = {.back = 0x3E342C, .flank = 0x66584A, .belly = 0x443A32, .legs = 0x302822, .face = 0x74685A,
             .muzzle = 0x443A36, .grizzle = 0.7f}};

// Also the base of the musk ox, which keeps what its recipe does not override, such as the low
// neck and the drooping head. A change to those fields alters both animals.
constexpr Quadruped kBison = {
    .height = 1.6f, .length = 0.85f, .depth = 0.3f, .width = 0.22f, .waist = 0.8f, .rumpRise = -0.04f, .hump = 0.2f,
    .legs = 0.04f, .neckLength = 0.3f, .neckAngle = -0.05f, .neckRadius = 0.18f, .headLength = 0.34f, .skull = 0.14f,
    .muzzle = 0.07f, .snout = 0.4f, .headDroop = 0.9f, .earLength = 0.08f, .earWidth = 0.03f, .earSplay = 1.5f,
    .tailLength = 0.35f, .tailRadius = 0.02f, .headgear = Headgear::kHorns, .headgearSize = 0.19f,
    .coat = {.back = 0x6A4C30, .flank = 0x503A28, .belly = 0x30241A, .legs = 0x30241A, .neck = 0x64462A,
             .face = 0x34281E, .throat = 0x281E16, .grizzle = 0.6f}};

// The black bear is copied from this one, and the wolverine from the black bear, so a new value
// here can reach three animals.
constexpr Quadruped kGrizzly = {
    .height = 1.15f, .length = 0.85f, .depth = 0.3f, .width = 0.26f, .waist = 0.98f, .hump = 0.08f, .legs = 0.074f,
    .paws = true, .neckLength = 0.36f, .neckAngle = 0.12f, .neckRadius = 0.16f, .headLength = 0.36f, .skull = 0.155f,
    .muzzle = 0.058f, .snout = 0.42f, .headDroop = 0.25f, .earLength = 0.11f, .earWidth = 0.052f, .earSplay = 0.6f,
    .tailLength = 0.09f,
    .coat = {.back = 0x8E6C46, .flank = 0x6C4C30, .belly = 0x44301E, .legs = 0x44301E, .face = 0x7C5A38,
             .muzzle = 0xA88860, .grizzle = 0.55f}};

constexpr Quadruped kWolf = {
    .height = 0.8f, .length = 0.8f, .depth = 0.225f, .width = 0.15f, .waist = 0.72f, .rumpRise = -0.02f, .hump = 0.02f,
    .legs = 0.033f, .paws = true, .neckLength = 0.38f, .neckAngle = 0.7f, .neckRadius = 0.125f, .headLength = 0.31f,
    .skull = 0.112f, .muzzle = 0.046f, .snout = 0.55f, .headDroop = 0.2f, .earLength = 0.15f, .earWidth = 0.048f,
    .earSplay = 0.25f, .tailLength = 0.6f, .tailRadius = 0.08f,
    .coat = {.back = 0x48423A, .flank = 0x887A68, .belly = 0xDCD6C8, .legs = 0xB8AA92, .muzzle = 0xCCC4B4,
             .throat = 0xE0DACC, .tailTip = 0x242220, .grizzle = 0.6f}};

// The legs have no colour of their own and take the flank's. The lynx starts from this shape.
constexpr Quadruped kCougar = {
    .height = 0.72f, .length = 1.1f, .depth = 0.22f, .width = 0.16f, .waist = 0.85f, .rumpRise = 0.03f, .legs = 0.048f,
    .paws = true, .neckLength = 0.36f, .neckAngle = 0.35f, .neckRadius = 0.1f, .headLength = 0.24f, .skull = 0.115f,
    .muzzle = 0.056f, .snout = 0.3f, .headDroop = 0.15f, .earLength = 0.1f, .earWidth = 0.044f, .earSplay = 0.5f,
    .tailLength = 0.9f,
    .coat = {.back = 0x9C7444, .flank = 0xBC9460, .belly = 0xE8DCC4, .muzzle = 0xE8DCC4, .throat = 0xE8DCC4,
             .tailTip = 0x30261C, .grizzle = 0.2f}};

// The dark mask has to be given, since it would otherwise take the pale colour of the face. A
// waist above 1 makes the body fuller there than at the chest.
constexpr Quadruped kRaccoon = {
    .height = 0.32f, .length = 0.85f, .depth = 0.31f, .width = 0.28f, .waist = 1.05f, .rumpRise = 0.08f, .legs = 0.05f,
    .paws = true, .neckLength = 0.32f, .neckAngle = 0.1f, .neckRadius = 0.16f, .headLength = 0.36f, .skull = 0.17f,
    .muzzle = 0.042f, .snout = 0.4f, .earLength = 0.16f, .earWidth = 0.065f, .earSplay = 0.5f, .tailLength = 0.75f,
    .tailRadius = 0.11f,
    .coat = {.back = 0x58524A, .flank = 0x847C70, .belly = 0x9C9488, .legs = 0x3C3834, .face = 0xC8C4B8,
             .muzzle = 0xE8E4DC, .tailTip = 0x201C18, .mask = 0x141210, .grizzle = 0.7f}};

// With three colours given, the rest follow from them: legs, neck, face and rump are the flank's,
// muzzle and mask come through the face, the throat through the neck, and the tail's tip is the
// back's.
constexpr Quadruped kHare = {
    .height = 0.3f, .length = 0.5f, .depth = 0.38f, .width = 0.29f, .waist = 1.1f, .rumpRise = -0.08f, .legs = 0.055f,
    .paws = true, .neckLength = 0.45f, .neckAngle = 0.95f, .neckRadius = 0.16f, .headLength = 0.36f, .skull = 0.17f,
    .muzzle = 0.08f, .snout = 0.35f, .earLength = 0.62f, .earWidth = 0.11f, .earSplay = 0.3f, .tailLength = 0.18f,
    .tailRadius = 0.1f, .coat = {.back = 0xD8D6D0, .flank = 0xECEAE4, .belly = 0xF8F8F4, .grizzle = 0.15f}};
// clang-format on

Quadruped Variant(Quadruped animal, float height, const Coat& coat) {
  // The animal is a copy, so the constant that it came from stays as it was.
  animal.height = height;
  // The coat is replaced as a whole, not merged. A colour left out comes from the new coat's own
  // defaults: the caribou names no tail tip and gets its back's 0x64564A, not the elk's 0xE6D4A8.
  animal.coat = coat;
  return animal;
}

// The male is written first, as described; the same copy is then changed into the female, so the
// order matters. A buck of 1.05 m gives a doe of 0.92 m.
void WriteBothSexes(Output& out, std::string_view maleName, std::string_view femaleName, Quadruped animal) {
  WriteQuadruped(out, maleName, animal);
  animal.height *= 0.88f;
  // This comes on top of the smaller height: in metres her neck has 0.88 * 0.78 = 0.69 of his
  // radius.
  animal.neckRadius *= 0.78f;
  animal.headgearSize *= 0.7f;
  // Horns stay, at the smaller size set above; other headgear is dropped. Of the animals passed in
  // here, the musk ox is the one that this spares.
  if (animal.headgear != Headgear::kHorns) animal.headgear = Headgear::kNone;
  WriteQuadruped(out, femaleName, animal);
}

}  // namespace

BAKE_RECIPE(AnimalDeer) {
  WriteBothSexes(out, "Deer", "Doe", kBuck);
  Quadruped blacktail = kBuck;
  blacktail.coat.back = 0x5C4C3C;
  // The neck was given its own colour in the buck's coat and does not follow the flank, so both
  // are set. Face, throat and rump stay the buck's.
  blacktail.coat.flank = blacktail.coat.neck = 0x887258;
  blacktail.coat.tailTip = 0x1C1814;
  WriteBothSexes(out, "BlacktailBuck", "BlacktailDoe", blacktail);
}

BAKE_RECIPE(AnimalElk) {
  WriteBothSexes(out, "Elk", "ElkCow", kElk);
  WriteBothSexes(out, "Caribou", "CaribouCow",
                 Variant(kElk, 1.2f,
                         {.back = 0x64564A,
                          .flank = 0x7C6E5E,
                          .belly = 0xD8D2C4,
                          .legs = 0x4C4036,
                          .neck = 0xD8D2C4,
                          .face = 0x64564A,
                          .rump = 0xE6E2D6}));
  // Written once, with its palms, and so without a cow.
  WriteQuadruped(out, "Moose", kMoose);
}

BAKE_RECIPE(AnimalBoarAndOxen) {
  WriteQuadruped(out, "Boar", kBoar);
  WriteQuadruped(out, "Bison", kBison);
  Quadruped ox = Variant(
      kBison, 1.3f,
      {.back = 0x7C6A50, .flank = 0x3E3026, .belly = 0x2A201A, .legs = 0xC0B49C, .muzzle = 0xA89C88, .grizzle = 0.7f});
  // These replace the bison's proportions and must be set before both sexes are written from them.
  // The hump, for one, drops from 0.2 * 1.6 = 0.32 m to 0.1 * 1.3 = 0.13 m.
  ox.depth = 0.36f;
  ox.waist = 1;
  ox.hump = 0.1f;
  ox.headgearSize = 0.27f;
  WriteBothSexes(out, "MuskOx", "MuskOxCow", ox);
}

BAKE_RECIPE(AnimalBears) {
  WriteQuadruped(out, "Grizzly", kGrizzly);
  Quadruped black = Variant(
      kGrizzly, 0.95f, {.back = 0x3A3634, .flank = 0x2C2826, .belly = 0x201C1A, .muzzle = 0x9C7C58, .grizzle = 0.5f});
  // Cleared before the wolverine is copied from this bear, so that it has no hump either.
  black.hump = 0;
  WriteQuadruped(out, "Bear", black);
  Quadruped wolverine = Variant(black, 0.42f,
                                {.back = 0x30241C,
                                 .flank = 0x80603C,
                                 .belly = 0x281E18,
                                 .legs = 0x281E18,
                                 .neck = 0x443426,
                                 .face = 0x645240,
                                 .muzzle = 0x281E18});
  // Longer for its height than the bear, but still just 1.1 * 0.42 = 0.46 m from hip to shoulder.
  wolverine.length = 1.1f;
  wolverine.tailLength = 0.55f;
  wolverine.tailRadius = 0.1f;
  WriteQuadruped(out, "Wolverine", wolverine);
}

BAKE_RECIPE(AnimalDogsAndCats) {
  WriteQuadruped(out, "Wolf", kWolf);
  WriteQuadruped(out, "Coyote",
                 Variant(kWolf, 0.58f,
                         {.back = 0x6C5C48,
                          .flank = 0xAC9470,
                          .belly = 0xE0D4BC,
                          .legs = 0xB48450,
                          .throat = 0xE0D4BC,
                          .tailTip = 0x28221C,
                          .grizzle = 0.5f}));
  WriteQuadruped(out, "Cougar", kCougar);
  // The coat names no muzzle, so the cougar's pale one is not carried over: it takes the flank's
  // colour by way of the face.
  Quadruped lynx = Variant(kCougar, 0.58f,
                           {.back = 0x887864,
                            .flank = 0xB0A088,
                            .belly = 0xE4DCCC,
                            .throat = 0xE4DCCC,
                            .tailTip = 0x181410,
                            .grizzle = 0.7f});
  lynx.length = 0.8f;
  lynx.earLength = 0.18f;
  lynx.earSplay = 0.25f;
  // At 0.2 * 0.58 = 0.12 m this is a stub beside the cougar's 0.65 m.
  lynx.tailLength = 0.2f;
  WriteQuadruped(out, "Lynx", lynx);
}

BAKE_RECIPE(AnimalSmallGame) {
  WriteQuadruped(out, "Raccoon", kRaccoon);
  WriteQuadruped(out, "Hare", kHare);
  Quadruped jackalope =
      Variant(kHare, 0.36f, {.back = 0x7C6444, .flank = 0xA88C64, .belly = 0xE8E0D0, .tailTip = 0xF4F0E8});
  jackalope.earSplay = 0.8f;
  // The hare has no headgear, so both the kind and the size are set here.
  jackalope.headgear = Headgear::kAntlers;
  jackalope.headgearSize = 0.55f;
  WriteQuadruped(out, "Jackalope", jackalope);
}

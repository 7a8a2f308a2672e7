// The buttons, badges and panels of the shops that show no goods.

#include "engine/host/text.h"
#include "tools/bake/recipes/shop/shop_look.h"

using namespace bake;
using namespace bake::menu;
using namespace bake::shop;

namespace {

constexpr Color kLeaf = Rgb(0x4E8A3C);
constexpr Color kRust = Rgb(0xA8402C);
constexpr Size kSlot = {280, 164};

// The prefix is both folder and start of the file name: Sale becomes Shop/ShopSale.
void WriteShopArt(Output& out, const std::string& name, const Canvas& picture) {
  WriteMenuArt(out, "Shop/Shop" + name, picture);
}

void WriteCardArt(Output& out, const std::string& name, const Canvas& picture) {
  WriteMenuArt(out, "ItemCards/" + name, picture);
}

Canvas WithShadow(const Canvas& badge) { return Shadowed(badge, {1, 2}, 2, Grey(0, 0.7f)); }

Shape Padlock(Point centre, float size) {
  const Area body{centre.x - 0.42f * size, centre.y - 0.1f * size, centre.x + 0.42f * size, centre.y + 0.5f * size};
  // The shackle is a whole ring whose lower part disappears into the body. The keyhole is cut from
  // the joined shape, so it goes through both.
  const Shape shackle = Circle(centre - Point{0, 0.2f * size}, 0.25f * size).Outline(0.13f * size);
  return (shackle | RoundedBox(body, 0.1f * size)) - Circle(body.Centre(), 0.1f * size);
}

Shape Tick(Point centre, float size) {
  const float half = size / 2;
  // Size is the width of the tick before the thickness of its stroke. For 20, the points lie at
  // (-10, 0), (-3, 7) and (10, -7) from the centre, with y running down.
  return Stroke({centre - Point{half, 0}, centre + Point{-0.3f, 0.7f} * half, centre + Point{half, -0.7f * half}},
                0.22f * size);
}

// A rounded label with a sign before its word.
Canvas Tag(Output& out, Size size, const Area& area, Color color, Shape (*sign)(Point, float), std::string_view word) {
  Canvas tag(size.width, size.height);
  // Sign and word are scaled from the height of the label. An area of {3, 3, 127, 35} is 32 high,
  // so the sign is centred at x = 23.8 and the word starts at 38.2, about 20 high.
  const float height = area.bottom - area.top, middle = area.Centre().y;
  const Shape plate = RoundedBox(area, height / 2);
  tag.Fill(plate, LinearGradient({0, area.top}, {0, area.bottom}, {color * 1.15f, color * 0.7f}));
  tag.Fill(plate.Outline(1.5f), kParchment);
  tag.Fill(sign({area.left + 0.65f * height, middle}, 0.5f * height), kParchment);
  Letter(out, tag, word, {area.left + 1.1f * height, middle}, 0.64f * height, kParchment, Align::kLeft);
  return WithShadow(tag);
}

Canvas Seal(Size size, Point centre, float radius, Color color) {
  Canvas seal(size.width, size.height);
  seal.Fill(Star(centre, 18, radius, 0.88f * radius), RadialGradient(centre, radius, {color * 1.15f, color * 0.85f}));
  seal.Fill(Circle(centre, 0.78f * radius).Outline(1), kParchment.WithAlpha(0.7f));
  // The shadow is laid before the callers add their words, so the words cast none of their own.
  return WithShadow(seal);
}

// The screen writes the rank on the band.
Canvas LockedBand() {
  Canvas badge(kCardTexture.width, kCardTexture.height);
  // The corner radius is half the height of 44, which makes the ends round. The padlock keeps to
  // the left end and leaves the rest of the band free.
  const Shape band = RoundedBox({72, 70, 262, 114}, 22);
  badge.Fill(band, kForest.WithAlpha(0.92f)).Fill(band.Outline(1.5f), kAmber).Fill(Padlock({99, 91}, 26), kAmber);
  return badge;
}

// The screen writes the price at its right end.
Canvas PriceButton(Output& out, std::string_view label, const Canvas& coin) {
  // Strip calls this painter with the state to draw, so anything that differs between states has
  // to be chosen inside it.
  return Strip([&](State state) {
    Canvas plate = ButtonPlate(288, 48, state);
    // The coin has colors of its own that Ink does not reach, so it is faded here when the button
    // is disabled. At 32 pixels high it sits centred in the plate of 48.
    plate.Draw(coin, 10, 8, Blend::kOver, state == State::kDisabled ? 0.4f : 1);
    Letter(out, plate, label, {50, 24}, 20, Ink(state), Align::kLeft);
    return plate;
  });
}

// The screen lays a thumbnail under the label.
Canvas SlotButton(Output& out, std::string_view label, Size size = kSlot) {
  return Strip([&](State state) {
    Canvas plate = ButtonPlate(size.width, size.height, state);
    Letter(out, plate, label, {16, 23}, 22, Ink(state), Align::kLeft);
    return plate;
  });
}

Canvas Showcase(Size size) {
  Canvas panel = Panel(size.width, size.height, kHeaderHeight);
  // The backdrop is made to the size of this window because Inlay copies pixels without scaling.
  const Area window = {12, kHeaderHeight + 8, size.width - 12.0f, size.height - 12.0f};
  Inlay(panel, window, Backdrop(SizeOf(window)));
  return panel;
}

Canvas Crossed(Size size, Point centre, float radius) {
  Canvas picture = Backdrop(size);
  const Point arm = Polar(kTurn / 8, radius);
  // Ring and bar are joined before the fill. The paint is translucent, and two fills would show
  // darker where they cross.
  return picture.Fill(Circle(centre, radius).Outline(radius / 5) | Stroke({centre - arm, centre + arm}, radius / 5),
                      kForest.WithAlpha(0.6f));
}

Canvas CamouflageCard(Output& out, uint32_t seed) {
  Canvas cloth = Picture(kItemCard.width, kItemCard.height, [=](Point uv) {
    Color color = Rgb(0x6B7348);
    // The counter starts afresh for each pixel, so a patch has the same noise all over the card. A
    // seed of 10 uses 11, 12 and 13 for the three patches.
    uint32_t layer = seed;
    // Later patches cover earlier ones. The narrow step from 0.55 to 0.56 gives them the hard
    // edges of printed cloth.
    for (const uint32_t patch : {0x9A8F62, 0x4E3F2A, 0x26331F})
      color = Mix(color, Rgb(patch), SmoothStep(0.55f, 0.56f, FractalNoise(uv, {6, 4}, 3, ++layer)));
    return color;
  });
  DrawGiltText(out, cloth, "CAMO", cloth.Bounds().Centre(), 60);
  return Canvas(kCardTexture.width, kCardTexture.height).Draw(Framed(cloth));
}

}  // namespace

BAKE_RECIPE(ShopButtons) {
  using enum Emphasis;
  // The name goes into the file name and the label onto the button, so a label can be reworded
  // without touching the path.
  constexpr struct {
    const char* name;
    const char* label;
    Emphasis emphasis;
  } kButtons[] = {{"Cancel", "CANCEL", kPlain},
                  {"Ok", "OK", kPrimary},
                  {"Done", "DONE", kPlain},
                  {"Convert", "CONVERT", kPrimary},
                  {"GetZelcoins", "GET ZELCOINS", kPlain},
                  {"PayZelcoins", "ZELCOINS", kPrimary},
                  {"PayGlintcoins", "GLINTCOINS", kPrimary},
                  {"Share", "SHARE", kPlain},
                  {"PlayAnyway", "PLAY ANYWAY", kPlain},
                  {"ProShop", "PRO SHOP", kPrimary},
                  {"NoThanks", "NO THANKS", kPlain},
                  {"ReadMore", "READ MORE", kPlain},
                  {"TheMaker", "THE MAKER", kPlain},
                  {"ShowMe", "SHOW ME", kPrimary}};
  for (const auto& button : kButtons)
    WriteShopArt(out, button.name, LabelledButton(out, button.label, 192, 48, button.emphasis));
  WriteShopArt(out, "Leaderboard", LabelledButton(out, "LEADERBOARD", 224, 48));
  WriteShopArt(out, "More", ArrowButton(128, 56, 0));
  // The same arrow turned by half a turn, so the pair stays alike.
  WriteShopArt(out, "Less", ArrowButton(128, 56, kTurn / 2));
  // The coin is drawn at 32 pixels to suit the place that PriceButton leaves for it, between x =
  // 10 and the label at 50.
  WriteShopArt(out, "BuyZelcoins", PriceButton(out, "BUY  Zelcoins", EmblemPicture(out, Emblem::kZelcoin, 32)));
  WriteShopArt(out, "BuyGlintcoins", PriceButton(out, "BUY  Glintcoins", EmblemPicture(out, Emblem::kGlintcoin, 32)));
}

BAKE_RECIPE(ShopSlots) {
  // The names are turned into strings here because they are both joined to the prefix and put in
  // capitals for the label.
  for (const std::string name : {"Sights", "Rests", "Stabilizers", "Quivers", "Arrows", "Ammo", "Finish"})
    WriteShopArt(out, "Slot" + name, SlotButton(out, UpperCase(name)));
  WriteShopArt(out, "SlotRearSights", SlotButton(out, "REAR SIGHTS"));
  // This slot is too small for a word and gets an empty label.
  WriteShopArt(out, "SlotColors", SlotButton(out, "", {132, 64}));
  Canvas advice = Panel(kSlot.width, kSlot.height);
  Letter(out, advice, "RANGE NOTES", {18, 30}, 22, kAmber, Align::kLeft);
  // The width of 244 is the slot's 280 less the margin of 18 on both sides.
  DrawParagraph(out, advice, "Every event asks for some ammunition. What you do not fire stays yours for the next.",
                {18, 64}, 244);
  WriteShopArt(out, "PanelAdvice", advice);

  // Raised by 10 before each card, giving 10, 20 and 30. CamouflageCard goes only three past its
  // seed, so the cards share no noise.
  uint32_t seed = 0;
  for (const char* name : {"BowColors/Kvt1PanelBowColorCamoThumb", "RifleColors/Kvt1PanelRifleColorCamoThumb",
                           "ShotgunColors/Kvt1PanelShotColorCamoThumb"})
    WriteCardArt(out, name, CamouflageCard(out, seed += 10));
}

BAKE_RECIPE(ShopBadges) {
  WriteShopArt(out, "Locked", Tag(out, {132, 40}, {3, 3, 127, 35}, kRust, Padlock, "LOCKED"));
  WriteShopArt(out, "Owned", Tag(out, {132, 40}, {3, 3, 127, 35}, kLeaf, Tick, "OWNED"));
  // Drawn on a canvas of the whole card texture, so the label's place on the card is fixed by the
  // picture itself.
  WriteCardArt(out, "Kvt1CardPurchased", Tag(out, kCardTexture, {32, 16, 136, 42}, kLeaf, Tick, "OWNED"));
  WriteCardArt(out, "Kvt1CardLocked", LockedBand());
  WriteCardArt(out, "Kvt1EventCardsLocked", LockedBand());

  Canvas buyNow = Seal({117, 94}, {42, 54}, 35, kAmber);
  // The two lines stand 9 pixels above and below the centre of the seal.
  Letter(out, buyNow, "BUY", {42, 45}, 19, kForest);
  Letter(out, buyNow, "NOW", {42, 63}, 19, kForest);
  WriteCardArt(out, "Kvt1CardBuyNow", buyNow);

  Canvas amount(129, 129);
  const Shape plate = RoundedBox({36, 36, 84, 64}, 14);
  // Fill paints on amount itself and hands it back, which is why the chain can go straight into
  // WithShadow.
  WriteCardArt(out, "Kvt1OwnedAmtOverlay", WithShadow(amount.Fill(plate, kForest).Fill(plate.Outline(2), kAmber)));

  Canvas sale = Seal({80, 80}, {40, 40}, 35, kRust);
  Letter(out, sale, "SALE", {40, 40}, 20, kParchment);
  WriteShopArt(out, "Sale", sale);
  const Paint glow = RadialGradient({56, 56}, 54, {kWhite, kAmber.WithAlpha(0.6f)});
  WriteShopArt(out, "Starburst", Canvas(112, 112).Fill(Star({56, 56}, 9, 54, 28), glow));
  WriteShopArt(out, "Zelcoin", EmblemPicture(out, Emblem::kZelcoin, 40));
  WriteShopArt(out, "Glintcoin", EmblemPicture(out, Emblem::kGlintcoin, 40));
}

BAKE_RECIPE(ShopPanels) {
  const Size picture = SizeOf(kPanelPicture);
  // Pixels within the picture, not the panel. They must stay inside 592 by 240, with room for the
  // 16 pixel radius of the flags.
  const Points stations = {{70, 180}, {180, 84}, {290, 160}, {400, 96}, {500, 180}};
  WriteShopArt(out, "PanelEvents", InfoPanel(out, "", CourseMap(out, picture, stations, 11), ""));
  WriteShopArt(out, "PanelEmpty", InfoPanel(out, "SOLD OUT", Backdrop(picture), "The shelf is empty."));
  WriteShopArt(out, "PanelBow", Showcase({592, 520}));
  WriteShopArt(out, "PanelGun", Showcase({888, 520}));
  WriteShopArt(out, "PanelBuy", Panel(880, 380, kHeaderHeight));
  WriteShopArt(out, "PanelChoose", TitledPanel(out, "BUY THIS ITEM", 880, 460));
  WriteShopArt(out, "PanelBought", TitledPanel(out, "PURCHASE COMPLETE", 880, 460));

  Canvas warning = TitledPanel(out, "LOW ON AMMUNITION", 560, 360);
  // The emblem is 112 wide about x = 100 and so ends near 156, clear of the text at 184.
  DrawEmblem(out, warning, Emblem::kWarning, {100, 166}, 112);
  DrawParagraph(out, warning,
                "You carry less ammunition than this event calls for, and may run out before the last station. The pro "
                "shop has more.",
                {184, 120}, 340, 24);
  WriteShopArt(out, "PanelAmmoWarn", warning);

  Canvas convert = TitledPanel(out, "THE EXCHANGE", 800, 480);
  const auto drawPurse = [&](int left, std::string_view name, const Canvas& coin) {
    // A coin of 80 in a well of 264 needs 92 on either side, and the name is centred at half the
    // well, 132.
    convert.Draw(Well(264, 210), left, 124).Draw(coin, left + 92, 140);
    Letter(out, convert, name, {left + 132.0f, 242}, 22, kParchment);
  };
  drawPurse(40, "ZELCOINS", EmblemPicture(out, Emblem::kZelcoin, 80));
  // The second well ends at 760, which leaves the same margin of 40 as on the left of the 800 wide
  // panel.
  drawPurse(496, "GLINTCOINS", EmblemPicture(out, Emblem::kGlintcoin, 80));
  WriteShopArt(out, "PanelConvert", convert);
}

// What stands for an accessory that is not fitted.
BAKE_RECIPE(ShopNothing) {
  constexpr struct {
    const char* file;
    const char* name;
  } kKinds[] = {{"Bowsights/Kvt1PanelSightNone", "No Sight"},
                {"Rests/Kvt1PanelRestNone", "No Rest"},
                {"Quivers/Kvt1PanelQuiverNone", "No Quiver"},
                {"Stabilizers/Kvt1PanelNoStabilizer", "No Stabilizer"},
                {"Rearsights/Kvt1PanelRearSightNone", "No Rear Sight"}};
  // Centred across the card, but lowered to the middle of what the name band leaves free. The
  // large one has no band over it and sits in the true centre.
  const Canvas small = Crossed(kItemCard, {182, 94}, 34);
  const Canvas large = Crossed(SizeOf(kPanelPicture), {296, 120}, 70);
  WriteCardArt(out, "Kvt1PanelNoneDetail", CardTexture(out, small, "None"));
  for (const auto& [file, name] : kKinds) {
    // A kind gets two pictures: the panel under its own file name and the card under that name
    // with Thumb added.
    WriteCardArt(out, file, InfoPanel(out, name, large, "Select this card to shoot without one."));
    WriteCardArt(out, file + std::string("Thumb"), CardTexture(out, small, name));
  }
}

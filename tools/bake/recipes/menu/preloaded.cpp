// The art that the game keeps loaded from its start on, where no screen's own recipe makes it.

#include "tools/bake/kit/model.h"
#include "tools/bake/recipes/menu/illustration.h"

using namespace bake;
using namespace bake::menu;

namespace {

// The pad and the landscapes share this size, so one can be laid over the other at 0, 0 without
// scaling.
constexpr int kWidth = 256;
constexpr int kHeight = 144;

// The picture comes in by value, so the caller's own stays without words: PreloadedPictures
// captions dusk for the loading screen and still writes it plain as the menu background.
Canvas Captioned(Output& out, Canvas picture, std::string_view caption) {
  DrawGiltText(out, picture, caption, {kWidth / 2, kHeight / 2}, 30);
  return picture;
}

Canvas GamePad() {
  Canvas pad(kWidth, kHeight);
  const Shape body = RoundedBox({58, 30, 198, 90}, 26) | Oval({72, 90}, {22, 36}) | Oval({184, 90}, {22, 36});
  // The grips are centred at y 90 and reach 36 further down, so the gradient runs to 126, the
  // pad's lowest point, and not to the box's edge at 90.
  pad.Fill(body, LinearGradient({0, 30}, {0, 126}, Ramp(kMoss, kPanelGreen)));
  pad.Fill(Circle({86, 56}, 12) | Circle({148, 76}, 10) | Circle({108, 76}, 10), kForest);
  pad.Fill(Circle({172, 44}, 5) | Circle({172, 66}, 5) | Circle({161, 55}, 5) | Circle({183, 55}, 5), kAmber);
  return pad;
}

// It stands upright, with a brass base.
Canvas Cartridge(float halfWidth, float length, Color body, float noseLength) {
  Canvas thumb(64, 64);
  const float top = 60 - length;
  // Shades across the width, brightest at 35% from the left and dark at both sides, which makes
  // the flat shapes look round.
  const auto rounded = [&](Color color) {
    return LinearGradient({32 - halfWidth, 0}, {32 + halfWidth, 0},
                          Ramp({{0, color * 0.6f}, {0.35f, color}, {1, color * 0.4f}}));
  };
  // The nose goes in first, as the body then covers its lower half. Its tip is at 60 - length -
  // noseLength, so the two lengths together must stay below 60: 40 and 17 leave 3 pixels.
  thumb.Fill(Oval({32, top}, {halfWidth * 0.7f, noseLength}), rounded(Rgb(0xC8764A)));
  thumb.Fill(RoundedBox({32 - halfWidth, top, 32 + halfWidth, 60}, 2), rounded(body));
  thumb.Fill(RoundedBox({31 - halfWidth, 52, 33 + halfWidth, 60}, 1), rounded(kAmber));
  return thumb;
}

Canvas Arrow() {
  Canvas thumb(64, 64);
  thumb.Fill(Polygon({{8, 56}, {6, 46}, {22, 42}, {18, 58}}), kAmber);
  // Shaft and head lie on the diagonal where x + y is 64. The shaft ends at 52, 12, just inside
  // the head, so no gap shows between them.
  thumb.Fill(Stroke({{8, 56}, {52, 12}}, 2.5f) | Polygon({{59, 5}, {47, 11}, {53, 17}}), kParchment);
  return thumb;
}

}  // namespace

BAKE_RECIPE(CountdownDigits) {
  for (const std::string digit : {"1", "2", "3"}) {
    Canvas picture(128, 128);
    DrawGiltText(out, picture, digit, {64, 64}, 104);
    WriteMenuArt(out, "Countdown" + digit, picture);
  }
}

BAKE_RECIPE(PreloadedPictures) {
  const Canvas dusk = Landscape(kWidth, kHeight, Hour::kDusk, 31);
  Canvas withPad = dusk;
  withPad.Draw(GamePad(), 0, 0);
  WriteMenuArt(out, "Kvt1LoadingScreen", Captioned(out, dusk, "LOADING"));
  WriteMenuArt(out, "Kvt1LoadingScreenController", withPad);
  WriteMenuArt(out, "Kvt1ControllerOverlay", GamePad());
  WriteMenuArt(out, "Kvt1LogoOverlay", Captioned(out, Canvas(kWidth, kHeight), "FERNHOLLOW"));
  WriteMenuArt(out, "PreviewDefault", Framed(Landscape(kWidth, kHeight, Hour::kNoon, 32)));
  WriteMenuArt(out, "GxoStageSelectBackground", Landscape(kWidth, kHeight, Hour::kDawn, 33));
  WriteMenuArt(out, "Kvt1MenuBackground", dusk);
  WriteMenuArt(out, "Kvt1MenuMain", Panel(kWidth, kHeight));
  WriteMenuArt(out, "Kvt1StageSelectMenu", Panel(kWidth, kHeight, 28));
  WriteMenuArt(out, "Kvt1MenuBlackBar", Well(kWidth, 32));
  WriteMenuArt(out, "Kvt1Highlight", ButtonPlate(kWidth, 48, State::kFocused));
}

BAKE_RECIPE(AmmunitionThumbnails) {
  out.Write("Models/Accessories/ThumbShell300WinMag.dds", Dds(Cartridge(5, 40, kAmber, 17)));
  out.Write("Models/Accessories/ThumbShell50AE.dds", Dds(Cartridge(8, 30, kAmber, 10)));
  out.Write("Models/Accessories/ThumbShell20Gauge.dds", Dds(Cartridge(9, 50, Rgb(0xC23B2C), 1)));
  out.Write("Models/Accessories/ThumbArrow.dds", Dds(Arrow()));
}

BAKE_RECIPE(MenuGlobe) {
  // Noise up to 0.5 is sea. The stops at 0.5 and 0.53 lie close together, so the shore is a narrow
  // band before the green begins.
  const Ramp land({{0.5f, Rgb(0x2C5470)}, {0.53f, Rgb(0xB9A878)}, {0.58f, kMoss}, {0.8f, kPanelGreen}});
  out.Write("Menu/GlobeMap.dds", Dds(TilingPicture(128, 64, [&](Point uv) { return land(FractalNoise(uv, 4, 4)); })));
  StaticModel globe;
  // The texture is named without its folder; map and model are both written under Menu/.
  globe.Add(Sphere(1), {.texture = "GlobeMap"}).Intangible();
  globe.Write(out, "Menu/Kvt1Globe");
}

/*
 * Bakes the cards, panels and buttons of the pause and options menus. Each helper builds one
 * picture in memory, most of them on a titled panel, and the two recipes at the end name the
 * pictures and write them. Places that the screen fills, such as a price, are left empty, so
 * positions here have to agree with its layout.
 */
#include "tools/bake/recipes/menu/illustration.h"

using namespace bake;
using namespace bake::menu;

namespace {

constexpr float kMargin = 40;
// 640 - 2 * 40 = 560.
constexpr float kTextWidth = kInfoWidth - 2 * kMargin;

Canvas BannerPanel(Output& out, std::string_view title, Emblem emblem, Hour hour, uint32_t seed) {
  Canvas panel = TitledPanel(out, title);
  DrawBanner(out, panel, emblem, hour, seed);
  return panel;
}

Canvas PausedPanel(Output& out) {
  // The banner ends at y 236, so the text at 276 starts 40 below it.
  Canvas panel = BannerPanel(out, "Game Paused", Emblem::kFern, Hour::kDusk, 61);
  DrawParagraph(out, panel,
                "The clock has stopped, and the woods will wait for you.\n\n"
                "Running low? Turn to the ammunition card to buy more without leaving your station.\n\n"
                "Press Esc to go back to the event.",
                {kMargin, 276}, kTextWidth, 22);
  return panel;
}

Canvas VideoPanel(Output& out) {
  Canvas panel = TitledPanel(out, "Video");
  const Typeface face(out, kNarrowBoldFace, 16);
  const auto heading = [&](std::string_view text, Point at, float width) {
    DrawText(panel, face, text, at, {kAmber, Align::kLeft, 1.2f});
    // A rule one pixel high, 13 below the middle of the heading's letters.
    panel.Fill(RoundedBox({at.x, at.y + 13, at.x + width, at.y + 14}), kMoss);
  };
  heading("WATER", {kMargin, 88}, 256);
  // The two upper columns run from 40 to 296 and from 344 to 600, so together they span the same
  // width as the heading below them.
  heading("GROUND", {344, 88}, 256);
  heading("WORLD AND DISPLAY", {kMargin, 256}, kTextWidth);
  return panel;
}

Canvas ControlsPanel(Output& out) {
  Canvas panel = BannerPanel(out, "Controls", Emblem::kRifle, Hour::kNoon, 64);
  // Starting at 350 leaves more than 100 clear pixels between the banner and the text.
  DrawParagraph(out, panel, "How quickly your aim follows your hand.\nPress F1 during an event to see all the keys.",
                {kMargin, 350}, kTextWidth);
  return panel;
}

// The screen writes the price before the coin.
Canvas BuyButton(Output& out, std::string_view label, Emblem coin) {
  const Typeface face(out, kNarrowBoldFace, 20);
  // Painted once and drawn onto all four states. At 32 high on a plate of 48, a y of 8 centres it,
  // and x 236 leaves 12 at the right.
  const Canvas icon = EmblemPicture(out, coin, 32);
  return Strip([&](State state) {
    Canvas plate = ButtonPlate(280, 48, state);
    DrawText(plate, face, label, {16, 24}, {Ink(state), Align::kLeft, 0.5f});
    // The lambda's return type is deduced by value, so the caller gets its own Canvas even if Draw
    // returns a reference to the local plate.
    return plate.Draw(icon, 236, 8);
  });
}

Canvas Balances(Output& out) {
  Canvas board = Panel(400, 56);
  // The coins sit 12 from the top and bottom of the 56. Between them, x 60 to 220 stays free.
  board.Draw(EmblemPicture(out, Emblem::kZelcoin, 32), 28, 12);
  return board.Draw(EmblemPicture(out, Emblem::kGlintcoin, 32), 220, 12);
}

}  // namespace

BAKE_RECIPE(PauseMenu) {
  WriteMenuArt(out, "Kvt1CardResume", IllustratedCard(out, "Resume", Emblem::kPlay, Hour::kNoon, 60));
  WriteMenuArt(out, "Kvt1CardExitEvent", IllustratedCard(out, "Leave Event", Emblem::kDoor, Hour::kSunset, 62));
  WriteMenuArt(out, "Kvt1PanelGamePaused", PausedPanel(out));
  WriteMenuArt(out, "Round/PanelBalances", Balances(out));
  WriteMenuArt(out, "Round/BtnAmmoForZelcoins", BuyButton(out, "BUY: ZELCOINS", Emblem::kZelcoin));
  WriteMenuArt(out, "Round/BtnAmmoForGlintcoins", BuyButton(out, "BUY: GLINTCOINS", Emblem::kGlintcoin));
}

BAKE_RECIPE(OptionsMenu) {
  WriteMenuArt(out, "Kvt1CardAudio", IllustratedCard(out, "Audio", Emblem::kSpeaker, Hour::kDawn, 63));
  WriteMenuArt(out, "Kvt1CardVideo", IllustratedCard(out, "Video", Emblem::kMonitor, Hour::kSunset, 65));
  WriteMenuArt(out, "Kvt1CardControls", IllustratedCard(out, "Controls", Emblem::kRifle, Hour::kNoon, 64));
  WriteMenuArt(out, "Kvt1CardCredits", IllustratedCard(out, "Credits", Emblem::kFern, Hour::kDusk, 66));
  // The same hour and seed as the Audio card. Hills are laid out in picture heights, so this wider
  // banner shows the card's ridges and carries them on to the right. Controls pairs its card and
  // panel in the same way with 64.
  WriteMenuArt(out, "Kvt1PanelAudio", BannerPanel(out, "Audio", Emblem::kSpeaker, Hour::kDawn, 63));
  WriteMenuArt(out, "Kvt1PanelVideo", VideoPanel(out));
  WriteMenuArt(out, "Kvt1PanelControls", ControlsPanel(out));
  WriteMenuArt(out, "Kvt1PanelCredits", TitledPanel(out, "Credits"));
  WriteMenuArt(out, "Round/BtnSaveOptions", LabelledButton(out, "SAVE NOW", 192, 48));
}

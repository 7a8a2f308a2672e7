/*
 * Paints the logos, the menu's background, the dialogs and the panels for the welcome and the
 * event offer. Each recipe builds its canvases from the shared panel, banner and text helpers and
 * hands them to WriteMenuArt, mostly under Screens/. Later drawing covers earlier drawing, so the
 * order of calls within a picture is its order of layers.
 */
#include "tools/bake/recipes/menu/illustration.h"

using namespace bake;
using namespace bake::menu;

// The art of the screens from the title card to the welcome, and of the small dialogs.

namespace {

Canvas WideLogo(Output& out) {
  Canvas logo(641, 161);
  DrawEmblem(out, logo, Emblem::kFern, {76, 78}, 128);
  DrawGiltText(out, logo, "Fernhollow", {370, 74}, 88);
  DrawGiltText(out, logo, "ARCHERY  \u00B7  RIFLE  \u00B7  CLAYS", {370, 132}, 22);
  // The second shadow is cast by the logo together with its first: a tight dark edge, then a wider
  // and softer one. With no offset they surround the letters evenly.
  return Shadowed(Shadowed(logo, {0, 0}, 3, kForest), {0, 0}, 7, kForest);  // it must read against a bright sky
}

Canvas TitleLogo(Output& out) {
  Canvas logo(512, 512);
  // The gradient's centre is 30 pixels above the disc's, so the light seems to come from above.
  // The disc's foot is 162 away from it, where the radius of 160 has just run out.
  logo.Fill(Circle({256, 190}, 132), RadialGradient({256, 160}, 160, {kPanelGreen * 1.5f, kForest}));
  logo.Fill(Circle({256, 190}, 132).Outline(5), kAmber);
  DrawEmblem(out, logo, Emblem::kFern, {250, 188}, 190);
  DrawGiltText(out, logo, "Fernhollow", {256, 390}, 84);
  return logo;
}

Canvas Rays() {
  constexpr Point kMiddle = {128, 128};
  Canvas rays(257, 257);
  // The tips reach 126 from the middle at 128, which keeps them inside the canvas, and the
  // gradient ends at the same 126, so each ray is faintest at its tip.
  rays.Fill(Star(kMiddle, 14, 126, 52), RadialGradient(kMiddle, 126, {kAmber, kAmber.WithAlpha(0.1f)}));
  return rays;
}

Canvas OfferSeal(Output& out) {
  Canvas seal(129, 129);
  // Twenty points with radii as close as 62 and 54 read as a notched edge, not as a star.
  seal.Fill(Star({64, 64}, 20, 62, 54), Rgb(0xB23A26));
  seal.Fill(Circle({64, 64}, 48).Outline(2), kAmber);
  DrawGiltText(out, seal, "Special", {64, 64}, 24);
  // Done last, so that the lettering and the ring are raised along with the seal.
  return Bevelled(seal, 2);
}

}  // namespace

BAKE_RECIPE(MenuBackground) {
  Canvas background = Landscape(1280, 720, Hour::kDawn, 7);
  // Darkens the picture towards its edges. Within 0.3 of the middle nothing changes. The bottom
  // corners are 0.74 away, short of the limit of 0.8, so they keep about 0.57 of their brightness.
  // Distances are in fractions of each side, so the bright part is a wide oval.
  background.Shade([](Point uv, Color color) {
    return color * Mix(1, 0.55f, SmoothStep(0.3f, 0.8f, Length(uv - Point{0.5f, 0.45f})));
  });
  WriteMenuArt(out, "Kvt1MenuBackground1", background);
}

BAKE_RECIPE(MenuLogos) {
  WriteMenuArt(out, "Screens/LogoWide", WideLogo(out));
  WriteMenuArt(out, "Screens/LogoTitle", TitleLogo(out));
}

BAKE_RECIPE(MenuDialogs) {
  WriteMenuArt(out, "Screens/PanelSignIn", TitledPanel(out, "SIGN IN", 480, 460));
  WriteMenuArt(out, "Screens/PanelNotice", Panel(560, 180, kHeaderHeight));
  WriteMenuArt(out, "Screens/PanelHelpPage", Panel(720, 480, kHeaderHeight));
  WriteMenuArt(out, "Screens/PanelCreditsPage", TitledPanel(out, "WHO MADE IT"));
  WriteMenuArt(out, "Screens/IconWarning", EmblemPicture(out, Emblem::kWarning, 65));

  // Gives every button here the same size. The emphasis is chosen at each call: the choices that
  // go on or stay are primary, those that leave or decline are plain.
  const auto button = [&](const std::string& name, std::string_view label, Emphasis emphasis) {
    WriteMenuArt(out, "Screens/Button" + name, LabelledButton(out, label, 192, 48, emphasis));
  };
  button("SignIn", "SIGN IN", Emphasis::kPrimary);
  button("Continue", "CONTINUE", Emphasis::kPrimary);
  button("ShowMe", "SHOW ME", Emphasis::kPrimary);
  button("Stay", "STAY", Emphasis::kPrimary);
  button("Exit", "EXIT", Emphasis::kPlain);
  button("NoThanks", "NO THANKS", Emphasis::kPlain);
}

BAKE_RECIPE(WelcomePanel) {
  Canvas panel = TitledPanel(out, "WELCOME TO FERNHOLLOW", 800, 560);
  DrawBanner(out, panel, Emblem::kFern, Hour::kDawn, 70, 210);
  // The text starts 104 below the banner's last argument, 314 for 210, as on the sport boards with
  // 294 for 190. Change the two together. The width of 728 leaves 36 pixels on both sides.
  DrawParagraph(out, panel,
                "Your locker is stocked with a bow, a rifle, a shotgun and ammunition for each, so you can begin at "
                "once.\n\nPick CHOOSE EVENT on the main menu to play your first round. Good shooting earns experience "
                "and Glintcoins, and these open the way to finer equipment in the Pro Shop.\n\nEnjoy the valley!",
                {36, 314}, 728, 22);
  WriteMenuArt(out, "Kvt1PanelWelcome", panel);
}

BAKE_RECIPE(EventOffer) {
  Canvas panel = TitledPanel(out, "FEATURED EVENT", 800, 440);
  DrawBanner(out, panel, Emblem::kArchery, Hour::kSunset, 71, 200);
  DrawGiltText(out, panel, "The Woodland Trail", {400, 308}, 34);
  DrawText(panel, Typeface(out, kNarrowFace, 22), "Unmarked distances under the trees. Can you judge them by eye?",
           {400, 352}, {.paint = kParchment});
  WriteMenuArt(out, "Kvt1PanelEventOffer", panel);
  WriteMenuArt(out, "Screens/OfferRays", Rays());
  WriteMenuArt(out, "Screens/OfferSeal", OfferSeal(out));
}

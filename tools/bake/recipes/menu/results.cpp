/*
 * Paints the panels, badge, buttons and cards for results and leaderboards, and writes each under
 * its own name. Small helpers add headings, pairs of wells, gold and laurels to a canvas that the
 * caller owns, while the larger functions return a finished canvas. The recipes at the end put
 * these together and write them, mostly through Write, which adds the Round/ folder. Positions are
 * fixed pixels, so the wells, rows and headings of a panel have to be moved together.
 */
#include <numbers>

#include "tools/bake/recipes/menu/illustration.h"

using namespace bake;
using namespace bake::menu;

// The panels of the screens that follow a station and a round, of the leaderboards, and of the question before leaving.

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

void Write(Output& out, const std::string& name, const Canvas& picture) { WriteMenuArt(out, "Round/" + name, picture); }

// The panel is changed in place. The left alignment is the default, so a column of numbers has to
// ask for kRight and give its right edge as the point.
void Heading(Output& out, Canvas& panel, std::string_view text, Point at, Align align = Align::kLeft) {
  DrawText(panel, Typeface(out, kNarrowBoldFace, 16), text, at, {kAmber, align, 1.2f});
}

// Two named wells side by side, for the coins and the experience.
void AddEarnings(Output& out, Canvas& panel, int margin, int top) {
  constexpr int kGap = 20;
  // Two margins and one gap come off before halving. A panel of 400 with a margin of 22 gives
  // wells of 168, at 22 and 210, and the second ends at 378, again 22 from the edge.
  const int width = (panel.Width() - 2 * margin - kGap) / 2;
  int left = margin;
  for (const std::string_view name : {"GLINTCOINS", "EXPERIENCE"}) {
    // The names stand 12 pixels above the wells, so the caller must leave room above top.
    Heading(out, panel, name, {left + 4.0f, top - 12.0f});
    panel.Draw(Well(width, 44), left, top);
    left += width + kGap;
  }
}

// The stops are canvas positions, not fractions of the shape. Each caller passes the top and
// bottom of what it fills, or the metal would look flat.
Paint Gold(float top, float bottom) {
  return LinearGradient({0, top}, {0, bottom}, {{0, Rgb(0xFBE39A)}, {0.45f, kAmber}, {1, Rgb(0x9A6A1E)}});
}

// Two branches of leaves that rise on either side of a centre.
void AddLaurel(Canvas& canvas, Point centre, float radius) {
  constexpr int kLeaves = 9;
  const Paint gold = Gold(centre.y - radius, centre.y + 1.4f * radius);
  for (const float side : {-1.0f, 1.0f})
    for (int leaf = 0; leaf < kLeaves; ++leaf) {
      // Angles grow clockwise from the right, as y points down, so kPi / 2 is the foot of the
      // wreath. Each branch starts 0.2 from there and its ninth leaf is at 0.2 + 0.27 * 8 = 2.36,
      // which leaves the top open by about a quarter turn.
      const float angle = kPi / 2 + side * (0.2f + 0.27f * leaf);
      const Point stem = centre + Polar(angle, radius);
      for (const float spread : {-0.5f, 0.5f}) {
        // Along the branch in the direction it climbs, then 0.5 to either side, so that the leaves
        // sit in pairs.
        const float direction = angle + side * kPi / 2 + spread;
        // The middle lies half a leaf's length from the stem, so the leaf's end touches the stem
        // once it is turned.
        const Point middle = stem + Polar(direction, radius * 0.14f);
        canvas.Fill(Oval(middle, {radius * 0.14f, radius * 0.048f}).Turned(direction, middle), gold);
      }
    }
}

Canvas Trophy(Output& out, int size) {
  Canvas trophy(size, size);
  DrawEmblem(out, trophy, Emblem::kTrophy, trophy.Bounds().Centre(), size * 3 / 5);
  AddLaurel(trophy, trophy.Bounds().Centre(), size * 0.4f);
  return trophy;
}

// Its rows are written in pale, yellow and olive, all of which must show on the paper.
Canvas StationCard(Output& out) {
  constexpr int kRows = 10;
  // Its height of 308 is ten rows of 30 with 4 pixels above and below.
  constexpr Area kSheet{22, 104, 378, 412};
  Canvas panel = TitledPanel(out, "Station Results", 400, 540);
  Heading(out, panel, "TARGET", {36, 84});
  Heading(out, panel, "DISTANCE", {166, 84});
  Heading(out, panel, "POINTS", {286, 84});
  panel.Fill(RoundedBox(kSheet, 4),
             [](Point at) { return Rgb(0xB9AB80) * Mix(0.9f, 1.08f, FractalNoise(at / 512, 12, 4)); });
  // Starts at 1 because the rules go between the rows: nine of them, from y 138 to y 378.
  for (int row = 1; row < kRows; ++row) {
    const float y = kSheet.top + 4 + 30 * row;
    panel.Fill(RoundedBox({kSheet.left + 10, y, kSheet.right - 10, y + 1}), kForest.WithAlpha(0.25f));
  }
  AddEarnings(out, panel, 22, 446);
  DrawText(panel, Typeface(out, kNarrowFace, 19), "Press any key to go on", {200, 512}, {.paint = kParchment});
  return panel;
}

// Ten rows of 34 pixels from y 96 on, and a well for the player's own lines.
Canvas ScoreBoard(Output& out) {
  constexpr int kPlaces = 10;
  constexpr Color kMedals[] = {kAmber, Rgb(0xC8CFD2), Rgb(0xC07A45)};
  Canvas panel = Panel(kInfoWidth, kInfoHeight, kHeaderHeight);
  Heading(out, panel, "PLAYER", {72, 78});
  Heading(out, panel, "SCORE", {596, 78}, Align::kRight);
  for (int place = 0; place < kPlaces; ++place) {
    const float top = 96.0f + 34 * place;
    // Places 0, 2, 4 and so on get a darker band, which guides the eye from a name to its score.
    // The last row ends at 436, 12 above the well.
    if (place % 2 == 0) panel.Fill(RoundedBox({28, top, 612, top + 34}, 4), kBlack.WithAlpha(0.25f));
    // The medal table sets how many places get a star; a further colour there adds a star with no
    // other change.
    if (place < std::ssize(kMedals)) panel.Fill(Star({49, top + 18}, 5, 11, 4.8f), kMedals[place]);
  }
  return panel.Draw(Well(584, 48), 28, 448);
}

Canvas Starburst() {
  constexpr int kRays = 14;
  return Picture(512, 512, [](Point uv) {
    const Point from = uv - Point{0.5f, 0.5f};
    // The number of rays must be whole, or the pattern would break where the angle wraps round.
    // Where the cosine is below -0.1 nothing shows, so there are clear gaps between the rays.
    const float ray = SmoothStep(-0.1f, 0.5f, std::cos(kRays * AngleOf(from)));
    // The limits are given in falling order on purpose: full strength within 0.12 of the middle
    // and none from 0.5 on, so the rays fade out before the picture's edge.
    return Mix(kAmber, kParchment, 0.25f).WithAlpha(0.8f * ray * SmoothStep(0.5f, 0.12f, Length(from)));
  });
}

Canvas RankBadge(Output& out) {
  constexpr Point kCentre{140, 140};
  Canvas badge(280, 280);
  badge.Fill(Circle(kCentre, 134), RadialGradient(kCentre, 134, {kPanelGreen * 1.4f, kForest}));
  badge.Fill(Circle(kCentre, 131).Outline(9), Gold(0, 280));
  // The bevel is applied here so that it shapes the disc and its rim but leaves the finer ring,
  // laurel, star and word below flat.
  badge = Bevelled(badge, 5);
  badge.Fill(Circle(kCentre, 66).Outline(3), Gold(70, 210));
  AddLaurel(badge, kCentre, 97);
  // The star fills the gap at the top of the laurel, whose radius of 97 puts that gap at about y
  // 43.
  badge.Fill(Star({140, 46}, 5, 20, 8.5f), Gold(26, 70));
  Heading(out, badge, "RANK", {140, 104}, Align::kCentre);
  return badge;
}

}  // namespace

BAKE_RECIPE(ResultPanels) {
  Write(out, "PanelStation", StationCard(out));
  Write(out, "PanelScores", ScoreBoard(out));
  Write(out, "PanelLeaveEvent", TitledPanel(out, "Leave the Event?", 560, 280));
  Write(out, "PanelSaving", Panel(440, 150).Draw(Trophy(out, 110), 30, 20));

  // Draw hands back the canvas it drew on, which lets the trophy be added within the same
  // expression.
  Canvas totals = TitledPanel(out, "Round Complete", 560, 480).Draw(Trophy(out, 190), 34, 84);
  AddEarnings(out, totals, 40, 326);
  Write(out, "PanelRoundOver", totals);
  Write(out, "PanelThisRound", TitledPanel(out, "Your Round", 480, 520).Draw(Well(432, 56), 24, 320));
}

BAKE_RECIPE(RankUpArt) {
  Write(out, "Starburst", Starburst());
  Write(out, "RankBadge", RankBadge(out));
}

BAKE_RECIPE(ResultButtons) {
  Write(out, "BtnContinue", LabelledButton(out, "CONTINUE", 192, 48, Emphasis::kPrimary));
  Write(out, "BtnLeaveEvent", LabelledButton(out, "LEAVE", 192, 48));
  Write(out, "BtnStayInEvent", LabelledButton(out, "STAY", 192, 48, Emphasis::kPrimary));
}

BAKE_RECIPE(LeaderboardPeriods) {
  // The file is a std::string because the name is built with +, which a string_view does not
  // offer.
  const struct {
    std::string file;
    std::string_view title;
    Hour hour;
  } periods[] = {{"AllTime", "All Time", Hour::kSunset},
                 {"Day", "Today", Hour::kNoon},
                 {"Week", "This Week", Hour::kDawn},
                 {"Month", "This Month", Hour::kDusk},
                 {"Year", "This Year", Hour::kSunset}};
  // Seeds run from 70 to 74 in the order of the table, so AllTime and Year differ although both
  // show a sunset. Reordering the rows changes the pictures.
  uint32_t seed = 70;
  for (const auto& [file, title, hour] : periods)
    WriteMenuArt(out, "ItemCards/HighScores/" + file + "Thumb",
                 IllustratedCard(out, title, Emblem::kTrophy, hour, seed++));

  // A ribbon from a card's left edge.
  Canvas ribbon(256, 256);
  // The point at 164, 28 cuts the notch into the right end. The words are centred at x 84,
  // half-way between the left edge at 3 and that notch.
  const Shape band = Polygon({{3, 12}, {176, 12}, {164, 28}, {176, 44}, {3, 44}});
  ribbon.Fill(band, LinearGradient({0, 12}, {0, 44}, {Rgb(0xB8402A), Rgb(0x7E2516)})).Fill(band.Outline(1.5f), kAmber);
  DrawText(ribbon, Typeface(out, kNarrowBoldFace, 19), "COMING SOON", {84, 28}, {.paint = kParchment, .tracking = 1});
  out.Write("Menu/ItemCards/Kvt1CardComingSoon.DDS", Dds(ribbon, kScreenArt));
}

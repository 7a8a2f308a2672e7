/*
 * Draws eighteen emblems for the menus. EmblemPicture finds the painter by the enum's value, lets
 * it paint a 200 pixel sheet, then bevels, outlines and scales the result. Painters work from back
 * to front, so a later fill covers an earlier one and the order of their lines matters. Only those
 * with lettering use the output, to get a typeface.
 */
#include "tools/bake/recipes/menu/emblems.h"

#include "tools/bake/recipes/menu/look.h"

namespace bake::menu {
namespace {

// Every emblem is drawn at this size, and then scaled.
constexpr int kSheet = 200;
// The centre of the sheet; it has to follow kSheet, as do the painters' plain coordinates.
constexpr Point kMiddle = {100, 100};
constexpr Color kRed = Rgb(0xC8442E);
constexpr Color kInk = Rgb(0x26221A);

// The gradient is laid over the sheet, not over each shape, so all parts of one metal are lit as
// one piece: a part near the top is light and one near the bottom dark.
Paint Downwards(uint32_t top, uint32_t bottom) { return LinearGradient({60, 10}, {140, 190}, {Rgb(top), Rgb(bottom)}); }
Paint Gold() { return Downwards(0xFFE7A0, 0xC0821E); }
Paint Steel() { return Downwards(0xF4F7F8, 0x84939C); }
Paint Wood() { return Downwards(0xC98B4A, 0x7A4620); }

void DrawArchery(Canvas& sheet, Output&) {
  const Points limbs = SmoothPath({{28, 12}, {48, 22}, {104, 32}, {138, 62}, {168, 96}, {178, 152}, {188, 172}});
  sheet.Fill(Stroke({{36, 18}, {56, 144}, {182, 164}}, 3), kParchment);
  sheet.Fill(Stroke(limbs, 11), Wood());
  sheet.Fill(Stroke({{126, 50}, {150, 74}}, 17), Rgb(0x4A2E18));
  // The arrow follows the string, limbs and grip, so it lies across all of them.
  sheet.Fill(Stroke({{50, 150}, {172, 28}}, 5), Gold());
  sheet.Fill(Polygon({{192, 8}, {180, 42}, {158, 20}}), Steel());
  sheet.Fill(Polygon({{54, 146}, {50, 128}, {78, 106}, {86, 114}, {94, 122}, {72, 150}}), kRed);
}

void DrawRifle(Canvas& sheet, Output&) {
  // Discs and rings go on from the outside in, since each smaller disc covers the middle of the
  // one before.
  sheet.Fill(Circle(kMiddle, 80), kParchment);
  sheet.Fill(Circle(kMiddle, 62).Outline(3), kInk);
  sheet.Fill(Circle(kMiddle, 46), kInk);
  sheet.Fill(Circle(kMiddle, 32).Outline(2), kParchment);
  sheet.Fill(Circle(kMiddle, 17), kRed);
  sheet.Fill(Circle(kMiddle, 82).Outline(9), Gold());
  // Four arms cross the gold ring, from 94 to 54 off the centre, and narrow from 9 to 4 on the way
  // in.
  for (int arm = 0; arm < 4; ++arm)
    sheet.Fill(Stroke({kMiddle + Polar(arm * kTurn / 4, 94), kMiddle + Polar(arm * kTurn / 4, 54)}, 9, 4), Gold());
}

void DrawClay(Canvas& sheet, Point centre, float radius, float tilt) {
  const auto disc = [&](float share, float lift) {
    // An ellipse 0.45 as high as it is wide, raised by `lift` radii. It turns about the centre of
    // the clay and not its own, so that the stacked discs tilt together.
    return Oval(centre - Point{0, lift * radius}, {radius * share, radius * share * 0.45f}).Turned(tilt, centre);
  };
  // A negative lift lowers it: at a radius of 50 the dark underside shows 7 pixels below.
  sheet.Fill(disc(1, -0.14f), kInk);
  // The widest disc comes first and narrower ones sit higher: a share of 0.76 is raised by 0.4 *
  // 0.24 = 0.096 radii. A darker copy 0.05 radii lower gives each step its edge.
  for (const float share : {1.0f, 0.76f, 0.46f}) {
    sheet.Fill(disc(share, 0.4f * (1 - share) - 0.05f), Rgb(0x9E3A0C));
    sheet.Fill(disc(share, 0.4f * (1 - share)), Mix(Rgb(0xFFA04A), Rgb(0xEE6618), share));
  }
}

void DrawSkeet(Canvas& sheet, Output&) {
  // Both trails widen from 1 to 7 towards their clay and are drawn first, so the clays cover their
  // ends.
  sheet.Fill(Stroke(BezierPath({{10, 104}, {30, 76}, {72, 64}}), 1, 7), kParchment);
  sheet.Fill(Stroke(BezierPath({{192, 186}, {176, 162}, {142, 154}}), 1, 7), kParchment);
  DrawClay(sheet, {132, 52}, 56, -0.3f);
  DrawClay(sheet, {72, 136}, 64, 0.25f);
}

void DrawTrap(Canvas& sheet, Output&) {
  constexpr Point kHit = {132, 92};
  DrawClay(sheet, {88, 122}, 80, -0.3f);
  // The hole is cut before the splinters are drawn, or it would cut them as well.
  sheet.Fill(Star(kHit + Point{16, 0}, 7, 50, 24), kBlack, Blend::kErase);
  Dice dice(3);
  for (int piece = 0; piece < 9; ++piece) {
    // Nine splinters fan out from -2.3 to 1.06 radians; the first three fly 18 further. Each takes
    // two throws of the dice, distance and then turn, so another throw in between would change the
    // later ones.
    const Point at = kHit + Polar(-2.3f + 0.42f * piece, dice.Between(30, 58) + (piece < 3 ? 18 : 0));
    sheet.Fill(Star(at, 3, 11, 7).Turned(dice.Between(0, kTurn), at), Rgb(0xF5802C));
  }
}

// Both coins share this design and differ only in metal, stamp colour and letter.
void DrawCoin(Canvas& sheet, Output& out, const Paint& metal, Color stamp, std::string_view letter) {
  sheet.Fill(Circle(kMiddle, 92), metal);
  sheet.Fill(Circle(kMiddle, 74).Outline(5), stamp.WithAlpha(0.7f));
  DrawText(sheet, Typeface(out, kSerifBoldFace, 124), letter, kMiddle, {.paint = stamp});
}

void DrawZelcoin(Canvas& sheet, Output& out) { DrawCoin(sheet, out, Gold(), Rgb(0x7A4C0A), "Z"); }
void DrawGlintcoin(Canvas& sheet, Output& out) { DrawCoin(sheet, out, Steel(), Rgb(0x414E58), "G"); }

void DrawStar(Canvas& sheet, Output&) {
  sheet.Fill(Star({100, 104}, 5, 92, 48).Grown(3), Gold());
  sheet.Fill(Star({100, 104}, 5, 70, 38), Downwards(0x3F6A4A, 0x1C3424));
}

void DrawTrophy(Canvas& sheet, Output&) {
  // The handles go first, so the cup hides their inner halves.
  for (const float x : {46.0f, 154.0f}) sheet.Fill(Oval({x, 62}, {24, 28}).Outline(10), Gold());
  // The oval would reach from -56 to 128; the box keeps what lies below 20, which gives the cup a
  // flat rim.
  sheet.Fill((Oval({100, 36}, {56, 92}) & RoundedBox({0, 20, 200, 200})) | RoundedBox({90, 110, 110, 164}) |
                 RoundedBox({68, 152, 132, 168}, 6),
             Gold());
  sheet.Fill(RoundedBox({54, 166, 146, 190}, 4), Wood());
  sheet.Fill(Star({100, 68}, 5, 26, 11), Rgb(0x8A5810));
}

void DrawChart(Canvas& sheet, Output&) {
  // The bars stand at 24, 78 and 132, with tops at 120, 72 and 24. All end at 172, and the tallest
  // is gold.
  for (int bar = 0; bar < 3; ++bar)
    sheet.Fill(RoundedBox({24.0f + 54 * bar, 120.0f - 48 * bar, 68.0f + 54 * bar, 172}, 5),
               bar == 2 ? Gold() : Steel());
  sheet.Fill(RoundedBox({12, 176, 188, 188}, 4), Wood());
}

void DrawCog(Canvas& sheet, Output&) {
  // Each bar runs right through the centre and makes two teeth, so four bars an eighth of a turn
  // apart make eight.
  for (int tooth = 0; tooth < 4; ++tooth)
    sheet.Fill(RoundedBox({84, 12, 116, 188}, 6).Turned(tooth * kTurn / 8, kMiddle), Steel());
  sheet.Fill(Circle(kMiddle, 68), Steel());
  sheet.Fill(Circle(kMiddle, 42), Gold());
  // The bore is erased last; a disc filled after it would close it again.
  sheet.Fill(Circle(kMiddle, 28), kBlack, Blend::kErase);
}

void DrawDoor(Canvas& sheet, Output&) {
  sheet.Fill(RoundedBox({24, 20, 124, 176}, 4), kInk);
  sheet.Fill(RoundedBox({24, 20, 124, 176}, 4).Outline(9), kParchment);
  // The open leaf covers the left half of the doorway. Its free edge is 18 lower than its hinge,
  // which makes it seem to swing forward.
  sheet.Fill(Polygon({{24, 20}, {76, 38}, {76, 194}, {24, 176}}), Wood());
  sheet.Fill(Circle({64, 112}, 5), Gold());
  sheet.Fill(Polygon({{94, 86}, {148, 86}, {148, 62}, {192, 100}, {148, 138}, {148, 114}, {94, 114}}), Gold());
}

void DrawNews(Canvas& sheet, Output& out) {
  sheet.Fill(RoundedBox({20, 26, 180, 176}, 8), kParchment);
  DrawText(sheet, Typeface(out, kSerifBoldFace, 42), "NEWS", {100, 56}, {.paint = kInk});
  sheet.Fill(RoundedBox({36, 88, 94, 160}, 2), Downwards(0x8FB8C8, 0x2F6240));
  for (int line = 0; line < 5; ++line)
    sheet.Fill(RoundedBox({104, 88.0f + 16 * line, 164, 94.0f + 16 * line}, 2), kInk.WithAlpha(0.6f));
}

void DrawQuestion(Canvas& sheet, Output& out) {
  sheet.Fill(Circle(kMiddle, 88), Gold());
  // The green disc leaves a gold rim of 88 - 75 = 13 pixels.
  sheet.Fill(Circle(kMiddle, 75), Downwards(0x3F6A4A, 0x1C3424));
  DrawText(sheet, Typeface(out, kSerifBoldFace, 140), "?", kMiddle, {.paint = kParchment});
}

void DrawFern(Canvas& sheet, Output&) {
  constexpr int kPairs = 12;
  const Points stem = BezierPath({{62, 192}, {66, 110}, {100, 44}, {170, 14}});
  sheet.Fill(Stroke(stem, 6, 1.5f), Gold());
  for (int pair = 0; pair < kPairs; ++pair) {
    // Skips the first two of fourteen steps, so the foot of the stem stays bare. The last pair
    // sits at 13/14 of the way, which rounds down to a point before the end, so stem[i + 1]
    // exists. This needs a stem of at least two points.
    const size_t i = (pair + 2) * (stem.size() - 1) / (kPairs + 2);
    // Leaves shorten from 62 at the foot to 11.4 at the tip.
    const float heading = AngleOf(stem[i + 1] - stem[i]), length = 62 - 4.6f * pair;
    for (const float side : {-1.25f, 1.25f}) {
      // The leaf sets out 1.25 radians from the stem's heading, but its tip lies at 0.8 * 1.25 =
      // 1, so it bends towards the tip of the stem.
      const Points leaf = {stem[i], stem[i] + Polar(heading + side, length / 2),
                           stem[i] + Polar(heading + 0.8f * side, length)};
      sheet.Fill(Stroke(BezierPath(leaf), 4 + length / 7, 1.5f), Gold());
    }
  }
}

void DrawWarning(Canvas& sheet, Output& out) {
  sheet.Fill(Polygon({{100, 26}, {182, 170}, {18, 170}}).Grown(12), Gold());
  // Set 16 below the middle of the sheet, where the triangle is wide enough for it.
  DrawText(sheet, Typeface(out, kSansBoldFace, 130), "!", {100, 116}, {.paint = kInk});
}

void DrawPlay(Canvas& sheet, Output&) {
  sheet.Fill(Circle(kMiddle, 88), Gold());
  sheet.Fill(Circle(kMiddle, 75), Downwards(0x3F6A4A, 0x1C3424));
  sheet.Fill(Polygon({{78, 62}, {142, 100}, {78, 138}}).Grown(5), kParchment);
}

void DrawSpeaker(Canvas& sheet, Output&) {
  sheet.Fill(Polygon({{16, 76}, {50, 76}, {98, 34}, {98, 166}, {50, 124}, {16, 124}}).Grown(4), Steel());
  // Three arcs 27 apart and 12 thick leave gaps of 15 between the waves.
  for (const float radius : {36.0f, 63.0f, 90.0f})
    sheet.Fill(Stroke(ArcPath({94, 100}, radius, -0.75f, 0.75f), 12), Gold());
}

void DrawMonitor(Canvas& sheet, Output&) {
  const Shape glass = RoundedBox({24, 40, 176, 134}, 3);
  // Growing the glass by 11 gives the case an even frame; the glass is then filled over it.
  sheet.Fill(glass.Grown(11) | RoundedBox({88, 140, 112, 170}) | RoundedBox({58, 164, 142, 178}, 5), Steel());
  sheet.Fill(glass, Downwards(0x5E9CC8, 0xD8E6D8));
  sheet.Fill(Circle({146, 64}, 11), Gold());
  // The hills' corners lie outside the glass on purpose; the intersection trims them to its edge.
  sheet.Fill(glass & Polygon({{10, 134}, {70, 66}, {108, 108}, {130, 90}, {190, 140}}), Downwards(0x4F8A56, 0x1C3424));
}

// In the order of Emblem.
constexpr void (*kPainters[])(Canvas&, Output&) = {
    DrawArchery, DrawRifle, DrawSkeet, DrawTrap,     DrawZelcoin, DrawGlintcoin, DrawStar, DrawTrophy,  DrawChart,
    DrawCog,     DrawDoor,  DrawNews,  DrawQuestion, DrawFern,    DrawWarning,   DrawPlay, DrawSpeaker, DrawMonitor};

}  // namespace

Canvas EmblemPicture(Output& out, Emblem emblem, int size) {
  Canvas sheet(kSheet, kSheet);
  // The enum's value is the index, so a new emblem needs its painter at the same place in the
  // table.
  kPainters[static_cast<int>(emblem)](sheet, out);
  // Bevel and outline are added at full size and shrink with the picture: at a size of 50 the
  // outline of 2 becomes half a pixel.
  return Resized(Outlined(Bevelled(sheet, 2.5f), 2, Rgb(0x101A12)), size, size);
}

}  // namespace bake::menu

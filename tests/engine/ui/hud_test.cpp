/*
 * Puts single HUD elements into an otherwise empty world and checks how they appear, move and
 * vanish over time. HudGame gives the world one known color, so a pixel shows at once whether an
 * element covers it and how opaque it is. Elements hang under gEngine.menus and are driven by
 * direct calls or by Lua commands; the tests then step the clock and read pixels or fields. The
 * last test shows many elements together and counts allocations.
 */
#include <gmock/gmock.h>

#include "engine/entity/entity.h"
#include "engine/platform/timer.h"
#include "engine/render/font/font.h"
#include "engine/ui/hud/ammo.h"
#include "engine/ui/hud/announce.h"
#include "engine/ui/hud/idle_elements.h"
#include "engine/ui/hud/letterbox.h"
#include "engine/ui/hud/mouse_cursor.h"
#include "engine/ui/hud/objectives.h"
#include "engine/ui/hud/scope.h"
#include "engine/ui/hud/timed_text.h"
#include "engine/world/view/scene_view.h"
#include "tests/harness/harness.h"
#include "tests/render_support/allocation_counter.h"
#include "tests/render_support/color_matchers.h"

namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;
using testing::Pair;
using Phase = HUDTIMEDTEXT::Phase;

// The color that HudGame gives the scene, as bytes: 0.6 of 255 is 0x99, 0.8 is 0xCC and 1 is 0xFF.
// The two must change together. Half covered by black it becomes 0x4C6680, which several tests
// look for.
constexpr uint32_t kSky = 0x99CCFF;

// The program with a bright, empty world and no cursor.
struct HudGame : Harness {
  // Drawing is on unless a test passes its own options; those that read only fields pass
  // HarnessOptions{}. The cursor is hidden because it could cover a pixel that is read.
  explicit HudGame(HarnessOptions options = {.draw = true}) : Harness(std::move(options)) {
    Find<ENTSCENEVIEW>("Scene").color = {0.6f, 0.8f, 1};
    gCursorImage = kCursorHidden;
    Step();
  }

  // Starts the element at once, so whatever Start() needs must be set another way: create the
  // element by hand, fill it in, then start it, as AddAnnouncer does.
  template <class T>
  T& Add(std::string_view name = "?") {
    T& element = Create<T>(name, gEngine.menus);
    element.Start();
    return element;
  }

  // Goes through Lua, the way a script would. The element is found by name, so it needs one of its
  // own, and neither string may contain a single quote.
  void Command(const std::string& name, const std::string& command) {
    Lua("Entity.Command(Entity.FindName(Game.GetRootEntity(), '" + name + "'), '" + command + "')");
  }
};

HUDANNOUNCE& AddAnnouncer(HudGame& game) {
  HUDANNOUNCE& announcer = game.Create<HUDANNOUNCE>("Announcer", gEngine.menus);
  announcer.pos = {50, 170, 0};
  announcer.lineFontFile = "Fonts\\WaukeganLDOExtend12.abc";
  announcer.Start();
  return announcer;
}

// Anchored to the centre and the bottom edge, the caption stands at x 640 and y 720 - 100 = 620 in
// the usual window.
HUDCAPTION& AddCaption(HudGame& game) {
  HUDCAPTION& caption = game.Add<HUDCAPTION>();
  caption.SetScreenPos(0, -100);
  caption.hAnchor = kAnchorCentre;
  caption.vAnchor = kAnchorEnd;
  caption.SetFontName("Fonts\\MilfordCondensed_20_Outlined.abc");
  return caption;
}

// The text and y of each line that can be seen, in the order of their slots.
std::vector<std::pair<std::string, float>> VisibleLines(const HUDANNOUNCE& announcer) {
  std::vector<std::pair<std::string, float>> lines;
  // Lines that still wait for their turn are left out. The order is that of the slots and not of
  // the screen, so a new line in a reused slot can come before an older one that stands above it.
  for (const HUDPULSETEXT& line : announcer.Children<HUDPULSETEXT>())
    if (line.GetPhase() == Phase::kShowing || line.GetPhase() == Phase::kFading)
      lines.emplace_back(Narrow(line.Text()), line.pos.y);
  return lines;
}

TEST(HudCaption, ShowsInItsBoxFadesAndStartsAgain) {
  HudGame game;
  HUDCAPTION& caption = AddCaption(game);
  caption.frameColor = 0xFF000000;
  const auto boxColor = [&] { return game.Pixel(640, 617); };  // its last row: the bottom is 2 above the position
  game.Step();
  EXPECT_THAT(boxColor(), IsRgb(kSky));

  // Shown for 1 s, the box is solid at 0.9 s and half gone at 1.5 s, so the fade takes another
  // second. A new caption in the middle of the fade is solid at once. With 0.1 s of showing it is
  // gone after 1.1 s, and at 1.2 s the whole frame is sky.
  caption.ShowCaption(u"Hold", 1);
  game.StepSeconds(0.9f);
  EXPECT_THAT(boxColor(), IsRgb(0));
  EXPECT_THAT(game.Pixel(640, 618), IsRgb(kSky));
  game.StepSeconds(0.6f);
  EXPECT_THAT(boxColor(), IsRgbWithin(0x4C6680, 8));

  caption.ShowCaption(u"Again", 0.1f);
  game.Step();
  EXPECT_THAT(boxColor(), IsRgb(0));
  game.StepSeconds(1.2f);
  EXPECT_EQ(game.Frame().CountOf(kSky, 2), 1280 * 720);
}

TEST(HudAnnounce, StaggersAtDoubleSpeedAndDropsASixthLine) {
  HudGame game(HarnessOptions{});
  HUDANNOUNCE& announcer = AddAnnouncer(game);
  // Six lines are announced and five have room. At 0.2 s only the first shows and at 0.6 s exactly
  // three, so with an even stagger each starts more than 0.2 s and at most 0.3 s after the one
  // before. They stand 40 apart.
  for (const char16_t* text : {u"a", u"b", u"c", u"d", u"e", u"f"}) announcer.Announce(text);
  game.StepSeconds(0.2f);
  EXPECT_THAT(VisibleLines(announcer), ElementsAre(Pair("a", 170)));
  game.StepSeconds(0.4f);
  EXPECT_THAT(VisibleLines(announcer), ElementsAre(Pair("a", 170), Pair("b", 210), Pair("c", 250)));
  game.StepSeconds(1.8f);
  EXPECT_EQ(VisibleLines(announcer).size(), 5u);
  game.StepSeconds(1.3f);
  EXPECT_THAT(VisibleLines(announcer), IsEmpty());
}

TEST(HudAnnounce, ClosesUpWhenALineEndsAndAddsAtTheBottom) {
  HudGame game(HarnessOptions{});
  HUDANNOUNCE& announcer = AddAnnouncer(game);
  // When the first line has ended, the second moves from 210 up to 170, and the new one goes below
  // it at 210 although it is listed first.
  announcer.ShowLine(u"short", 1);
  announcer.ShowLine(u"long", 100);
  game.StepSeconds(6);
  announcer.ShowLine(u"new", 100);
  game.Step();
  EXPECT_THAT(VisibleLines(announcer), ElementsAre(Pair("new", FloatNear(210, 1)), Pair("long", FloatNear(170, 1))));
}

TEST(HudScope, TurnsBackFromWhereItsFadeIs) {
  HudGame game(HarnessOptions{});
  HUDSCOPE& scope = game.Add<HUDSCOPE>();
  scope.FadeIn();
  game.StepSeconds(0.2f);
  // Opacity changes by 2 a second, a full fade in 0.5 s. FadeOut() goes on from 0.4, giving 0.2
  // after 0.1 s; a fade from full would give 0.8. The last 0.12 s would pass zero, and there the
  // draw flag is cleared.
  EXPECT_NEAR(scope.Opacity(), 0.4f, 1e-4f);
  scope.FadeOut();
  game.StepSeconds(0.1f);
  EXPECT_NEAR(scope.Opacity(), 0.2f, 1e-4f);
  EXPECT_TRUE(scope.TestFlags(EF_DRAW));
  game.StepSeconds(0.12f);
  EXPECT_FALSE(scope.TestFlags(EF_DRAW));
}

TEST(HudScope, CentresOnAndCoversAnyWindow) {
  // Includes odd sizes and another aspect ratio. The position passed in stays 640, 360, while the
  // expected centre is half of the real window, for example 800, 450 in the second case.
  for (const auto& [width, height] : {std::pair{1280, 720}, {1601, 901}, {640, 480}}) {
    SCOPED_TRACE(width);
    HudGame game({.draw = true, .width = width, .height = height});
    HUDSCOPE& scope = game.Add<HUDSCOPE>();
    scope.SetScreenPos(640, 360);
    scope.FadeIn();
    game.StepSeconds(0.26f);
    game.Screenshot(Format("hud-scope-%i-fading", width));
    game.StepSeconds(0.26f);
    const Picture frame = game.Frame();
    const int x = width / 2, y = height / 2;
    EXPECT_THAT(frame.Rgb(x, y), IsRgbWithin(0xE8B54A, 8));
    EXPECT_THAT(frame.Rgb(x + 50, y + 50), IsRgb(kSky));
    EXPECT_THAT(frame.Rgb(0, 0), IsRgb(0x050806));
    EXPECT_THAT(frame.Rgb(width - 1, height - 1), IsRgb(0x050806));
    // Follows the cross lines from 10 to 139 pixels out on all four sides. Comparing the packed
    // colors with 0x200000 tests red alone, which is 0x99 in the sky, and the larger of the two
    // values makes one check cover both lines.
    for (int along = 10; along < 140; ++along)
      for (const int side : {-along, along})
        ASSERT_LT(std::max(frame.Rgb(x + side, y), frame.Rgb(x, y + side)), 0x200000u) << side;
    game.Screenshot(Format("hud-scope-%i", width));
  }
}

TEST(HudLetterbox, OpensOnCommandAlsoInAPauseAndAtOnceWithoutADuration) {
  HudGame game;
  HUDLETTERBOX& letterbox = game.Add<HUDLETTERBOX>("Letterbox");
  game.Command("Letterbox", "Activate");
  game.StepSeconds(0.5f);
  // After half a second the bars are half open and half opaque: rows 0 and 16 are tinted and row
  // 19 is clear. Fully open they reach 36 rows, which the check in the pause below confirms.
  for (const int y : {0, 16, 703, 719}) EXPECT_THAT(game.Pixel(640, y), IsRgb(0x4C6680)) << y;
  for (const int y : {19, 700}) EXPECT_THAT(game.Pixel(640, y), IsRgb(kSky)) << y;
  game.Screenshot("hud-letterbox");

  // With the timer paused the steps must still finish the opening.
  SlTimerPause(*gEngine.timer);
  game.Step(26);
  EXPECT_THAT(game.Pixel(1279, 35), IsRgb(0));
  EXPECT_THAT(game.Pixel(1279, 37), IsRgb(kSky));

  letterbox.duration = 0;
  game.Command("Letterbox", "DeActivate");
  game.Step();
  EXPECT_EQ(letterbox.Openness(), 0);
}

TEST(HudObjectives, SlideInAndOutByThemselvesAndKeepToTheirFivePanels) {
  HudGame game;
  HUDOBJECTIVES& objectives = game.Create<HUDOBJECTIVES>("Objectives", gEngine.menus);
  objectives.SetScreenPos(100, 100);
  objectives.texFrameFile = "Hud\\Kvt1HudGradientStrip.dds";
  // Asks for more than there are. Panels stand 50 apart, so the fifth has its edge at y 310 and a
  // sixth would be at 360, where nothing may show.
  objectives.numToShow = 9;
  objectives.autoHideTime = 2;
  objectives.Start();
  const auto hasAmberEdge = [&](int x, int y) { return RgbDistance(game.Pixel(x, y), 0xE8B54A) < 4; };

  game.Command("Objectives", "Toggle");
  game.StepSeconds(1.9f);
  EXPECT_TRUE(hasAmberEdge(101, 110) && hasAmberEdge(101, 310));
  EXPECT_FALSE(hasAmberEdge(101, 360));
  // Past the 2 s of showing, the edge is found 200 further right: the panels are sliding out.
  game.StepSeconds(1);
  EXPECT_TRUE(hasAmberEdge(301, 110));

  using namespace std::literals;
  // The return value is the text that was not taken. It ends at the zero character, which the sv
  // suffix keeps inside the view. Panel 5 does not exist, so everything comes back, and of 300
  // characters 255 fit and 45 are left.
  EXPECT_TRUE(objectives.SetPanelText(0, u"one\0two"sv) == u"two");
  EXPECT_TRUE(objectives.SetPanelText(5, u"one") == u"one");
  EXPECT_EQ(objectives.SetPanelText(1, std::u16string(300, u'x')).size(), 45u);
}

TEST(Hud, ShowsEveryElementWithoutAMissingFileOrAnAllocation) {
  HudGame game;
  gCursorImage = kCursorArrow;
  game.MoveMouseTo(700, 300);
  game.Add<HUDLETTERBOX>().Activate();
  game.Add<HUDZOOM>();
  game.Add<HUDFLASH>();
  game.Add<HUDFLASHMESSAGE>();
  game.Add<HUDMESSAGEBURST>();
  game.Add<HUDSCOREBLIP>();
  AddCaption(game).ShowCaption(u"Steady your aim, and mind the wind.", 5);
  HUDANNOUNCE& announcer = AddAnnouncer(game);
  for (const char16_t* text : {u"Long Shot +200", u"Bullseye +500", u"Streak x3"}) announcer.Announce(text);

  // Shows each kind of ammunition in its own row, 110 apart, with full, partly used and empty
  // counts among them.
  for (int kind = 0; kind < HUDAMMO::kKindCount; ++kind) {
    HUDAMMO& ammo = game.Create<HUDAMMO>("?", gEngine.menus);
    ammo.SetScreenPos(1040, 80 + 110 * kind);
    ammo.kind = static_cast<HUDAMMO::Kind>(kind);
    ammo.rounds = kind == HUDAMMO::kSecondRifle ? 0 : kind == HUDAMMO::kArrow ? 3 : 6;
    ammo.SetFontName("Fonts\\Milford Condensed_22");
    ammo.Start();
  }

  HUDOBJECTIVES& hint = game.Create<HUDOBJECTIVES>("?", gEngine.menus);
  hint.SetScreenPos(0, -168);
  hint.vAnchor = kAnchorEnd;
  hint.textXOffset = 10, hint.textYOffset = -1, hint.numToShow = 1;
  hint.texFrameFile = "Hud\\Kvt1HudGradientStrip.dds";
  hint.SetFontName("Fonts\\MilfordBold16.abc");
  hint.SetPanelText(0, u"Call bird: [ Spacebar ]");
  hint.Start();
  hint.Show();

  game.StepSeconds(1.2f);  // until the bars are opaque, for which the driver compiles once more
  {
    // The block ends the count before the screenshot, so only whole frames of the running HUD are
    // counted.
    const AllocationCounter allocations;
    game.StepSeconds(0.6f);
    EXPECT_EQ(allocations.Count(), 0);
  }
  game.Screenshot("hud-elements");
  EXPECT_THAT(game.Problems(), IsEmpty());
}

}  // namespace

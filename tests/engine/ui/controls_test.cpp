/*
 * Runs UI controls and the menu stack inside a started program and checks what a user would cause
 * or see. A Screen opens a layout in a ListeningMenu, and the tests then act through the simulated
 * mouse, keys and pad. Results are read from three places: the fields of the controls, the pixels
 * of the frame, and the notices that TakeHeard() hands over. Input and field changes mostly need a
 * Step() before they show. The later tests push, pop and remove whole menus, and compare reference
 * and entity counts before and after.
 */
#include <gmock/gmock.h>

#include <array>
#include <sstream>

#include "engine/entity/ent_loader.h"
#include "engine/render/texture/texture.h"
#include "engine/ui/controls/card_stack.h"
#include "engine/ui/controls/edit_line.h"
#include "engine/ui/controls/graphic_button.h"
#include "engine/ui/controls/scene_view_control.h"
#include "engine/ui/controls/scrolling_text.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/static_graphic.h"
#include "engine/ui/controls/static_text.h"
#include "engine/ui/controls/status_bar.h"
#include "engine/ui/controls/text_box.h"
#include "engine/ui/menu/menu_builders.h"
#include "engine/world/view/scene_view.h"
#include "tests/engine/ui/listening_menu.h"
#include "tests/render_support/allocation_counter.h"
#include "tests/render_support/color_matchers.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// The program with a screen open on a layout.
struct Screen : Harness {
  // The options pass through WithListeningMenu before the harness starts with them. The focus flag
  // is a global, not a member, and is set before the layout opens so that the controls meet it
  // from their first step.
  explicit Screen(HarnessOptions options = {}, std::string_view layout = "Menu\\Gallery.ini")
      : Harness(WithListeningMenu(std::move(options))) {
    Step(2);
    Ctl4KeepFocusOnLeave = false;
    Open(layout);
  }

  // Pushes one more menu on each call and leaves the earlier ones in the stack below it, which the
  // tests of the stack rely on. The new menu is passed twice to the loader, and the closing step
  // runs the controls once before a test touches them.
  void Open(std::string_view layout) {
    menu = EntCast<ListeningMenu>(MenuPushOnRoot("ListeningMenu"));
    EntLoadLayoutFile(gEngine.dataPath + std::string(layout), menu, menu);
    Step();
  }
  CTL4BASE& Control(std::string_view name) const { return Find<CTL4BASE>(name); }
  // The point lies at the share `along` of the hit area's width, 0 at its left edge and 1 at its
  // right, and at half its height. It is cut to whole pixels, so values read back from it need a
  // tolerance. The step lets the control notice the pointer before a button goes down.
  void PointAt(std::string_view name, float along = 0.5f) {
    const RECTF area = Control(name).hitRect;
    MoveMouseTo(static_cast<int>(area.left + area.Width() * along), static_cast<int>(area.top + area.Height() / 2));
    Step();
  }
  void ClickOn(std::string_view name) {
    PointAt(name);
    Tap("MouseLeft");
  }
  // Selects card 2 before the cards are made, then hangs a picture on each. EF_PARENTRELATIVE ties
  // a picture to its card, so it moves along as the stack fans out. The texture and its pixel area
  // are set before Start().
  CTL4CARDSTACK1& DealCards() {
    auto& stack = Find<CTL4CARDSTACK1>("GalleryCards");
    stack.current = 2;
    stack.CreateCards();
    for (int i = 0; i < stack.num; ++i) {
      auto& picture = Create<CTL4STATICGRAPHIC>("Picture", stack.GetCard(i));
      picture.SetFlags(EF_PARENTRELATIVE);
      picture.SetTextureName("Menu\\Controls\\UiCard.dds");
      picture.pixelSizing = true;
      picture.SetPixelUV(0, 0, 430, 200);
      picture.Start();
    }
    return stack;
  }

  // The menu opened last. Popping does not reset it, so after a MenuPop it may be used again only
  // once Open() has set it anew.
  ListeningMenu* menu = nullptr;
};

// The first line carries markup, the others are plain. The number of lines matters to the timing
// in the scrolling test, where the last of the three decides when the roll starts over.
constexpr std::u16string_view kCredits[] = {u"<bold, color:0xFFFED946>Design", u"Ada Fern", u"Tom Hollow"};

// Brings the gallery into a state with as much as possible on show: dealt cards, wrapped text,
// checked buttons, a typed password and a button under the pointer. The pixels are checked first
// and the allocations last.
TEST(Controls, TheGalleryDrawsWithoutAllocating) {
  Screen game({.draw = true});
  game.DealCards();
  game.Find<CTL4STATICTEXTBOX>("GalleryBox").ShowText(u"A text box wraps its words to its width.\nAnd keeps newlines.");
  game.Find<CTL4SCROLLINGTEXT>("GalleryCredits").SetLines(kCredits);
  for (auto name : {"GalleryName", "GalleryPassword"}) {
    auto& line = game.Find<CTL4EDITLINE>(name);
    line.colorHover = line.colorPressed = 0xFFF1EAD6;  // parchment, as the sign-in screen types
  }
  game.ClickOn("GalleryCheck");
  game.ClickOn("GalleryHigh");
  // The password line is clicked last because typing goes to the control with the focus.
  game.ClickOn("GalleryPassword");
  game.Type("secret");
  game.PointAt("GalleryBack");
  game.StepSeconds(1.1f);
  game.Screenshot("ui-gallery");

  EXPECT_THAT(game.Pixel(300, 284), IsRgb(0xE8B54A)) << "the slider's full half";
  EXPECT_THAT(game.Pixel(560, 284), IsRgb(0x0E1812)) << "and its empty one";
  // The two samples lie 8 pixels either side of the bar's end at 328, so a bar that is wrong by
  // more than that fails one of them.
  EXPECT_THAT(game.Pixel(320, 442), IsRgb(0x7FA35A)) << "the bar ends at x 328";
  EXPECT_THAT(game.Pixel(336, 442), IsRgb(0x0E1812));
  EXPECT_THAT(game.Pixel(474, 226), IsRgb(0xE8B54A)) << "the dot of the checked radio button";
  EXPECT_THAT(game.Pixel(364, 226), Not(IsRgb(0xE8B54A)));
  EXPECT_THAT(game.Problems(), IsEmpty());

  // Counting starts only now, when the same state has been drawn for over a second and whatever is
  // made on first use exists. Only the menu's own update and draw run under the counter, so the
  // work of the harness in a full step stays out of the count.
  const AllocationCounter allocations;
  EntUpdateTree(game.menu, 0.02f);
  EntDrawTree(game.menu);
  EXPECT_EQ(allocations.Count(), 0);
}

TEST(Controls, AClickIsAPressAndAReleaseOnTheSameButton) {
  Screen game;
  game.ClickOn("GalleryTextCheck");
  EXPECT_THAT(game.menu->TakeHeard(), ElementsAre(Notice{2, CTLN_FOCUSED}, Notice{2, CTLN_PRESSED},
                                                  Notice{2, CTLN_RELEASED}, Notice{2, CTLN_CLICKED}));
  EXPECT_TRUE(game.Control("GalleryTextCheck").checked);

  // The press begins on control 2 and ends over control 1. Control 1 takes the focus and hears the
  // release, but nobody hears a click, so the check box keeps the state from the first click.
  game.Press("MouseLeft");
  game.Step();
  game.PointAt("GalleryText");
  game.Release("MouseLeft");
  game.Step();
  EXPECT_THAT(game.menu->TakeHeard(),
              ElementsAre(Notice{2, CTLN_PRESSED}, Notice{1, CTLN_FOCUSED}, Notice{1, CTLN_RELEASED}));
  EXPECT_TRUE(game.Control("GalleryTextCheck").checked);

  // A hidden control must stay silent altogether: not even a focus notice arrives when it is
  // clicked.
  CtlHideById(game.menu, 2003);
  game.ClickOn("GallerySelect");
  EXPECT_THAT(game.menu->TakeHeard(), IsEmpty());
}

TEST(Controls, RadioButtonsExcludeEachOther) {
  Screen game;
  auto& low = game.Find<CTL4BUTTONBASE>("GalleryLow");
  auto& high = game.Find<CTL4BUTTONBASE>("GalleryHigh");
  // Both buttons share group 0, but only one is put in radio mode. The steps below show the
  // difference: a second click on GalleryHigh leaves it checked, while a second click on
  // GalleryLow clears it and leaves neither checked.
  low.radioGroup = high.radioGroup = 0;
  high.SetRadioMode(true);
  // Puts an entity among the siblings that is a menu and not a button, which the search for the
  // rest of the group has to pass over.
  game.Create<ListeningMenu>("NoControl", low.Parent());
  game.ClickOn("GalleryCheck");

  const struct {
    const char* clicked;
    bool low, high;
  } steps[] = {{"GalleryLow", true, false},
               {"GalleryHigh", false, true},
               {"GalleryHigh", false, true},
               {"GalleryLow", true, false},
               {"GalleryLow", false, false}};
  for (const auto& step : steps) {
    game.ClickOn(step.clicked);
    EXPECT_EQ(std::pair(low.checked, high.checked), std::pair(step.low, step.high)) << step.clicked;
  }
  // It was checked before the steps, so this shows that the group's exclusion did not reach it.
  EXPECT_TRUE(game.Control("GalleryCheck").checked);
}

TEST(Controls, KeysAndPadMoveTheFocusPastDisabledControls) {
  Screen game;
  CTL4BASE &a = game.Control("GalleryText"), &b = game.Control("GalleryCheck"), &c = game.Control("GalleryBack");
  // The first neighbour is where ExUp leads and the second where ExDown leads, so the three form a
  // ring a, b, c. The last two are null, yet ExLeft from b still lands on c, its second neighbour.
  a.SetNeighbours(&c, &b, nullptr, nullptr);
  b.SetNeighbours(&a, &c, nullptr, nullptr);
  c.SetNeighbours(&b, &a, nullptr, nullptr);
  Ctl4SetFocus(&a);
  game.Tap("ExDown");
  EXPECT_TRUE(b.HasFocus());
  game.TapPad(host::GamePadState::kA);
  EXPECT_TRUE(b.checked);
  game.Tap("ExLeft");
  EXPECT_TRUE(c.HasFocus());
  // From c the way up is b, which is now disabled, so the search goes on to b's own upper
  // neighbour and ends at a.
  b.Disable();
  game.Tap("ExUp");
  EXPECT_TRUE(a.HasFocus());

  // With b and c both disabled the walk from a comes back to a, and the answer is null rather than
  // a itself. Then c is made to lead to b, so the walk runs b, c, b without meeting a again; it
  // must still end.
  c.Disable();
  EXPECT_EQ(a.NextDown(), nullptr);
  c.down = &b;
  EXPECT_EQ(a.NextDown(), nullptr) << "a circle that leaves out the start";
}

TEST(Controls, TheSliderFollowsClickDragAndKeys) {
  Screen game;
  auto& slider = game.Find<CTL4SLIDER2>("GallerySlider");
  game.PointAt("GallerySlider", 0.25f);
  game.Press("MouseLeft");
  game.Step();
  game.PointAt("GallerySlider", 0.75f);
  EXPECT_NEAR(slider.value, 0.25f, 0.01f) << "no drag range";
  slider.SetDragRangeToBar();
  game.PointAt("GallerySlider", 0.9f);
  EXPECT_NEAR(slider.value, 0.9f, 0.01f);
  game.Release("MouseLeft");
  game.Step();
  game.PointAt("GallerySlider", 0.1f);
  EXPECT_NEAR(slider.value, 0.9f, 0.01f);

  Ctl4SetFocus(&slider);
  // The held key lowers the value by about 0.5 a second: 0.9 becomes 0.4 after one second, and the
  // next would give -0.1 but stops at exactly 0, hence the exact comparison.
  game.Press("ExLeft");
  game.StepSeconds(1);
  EXPECT_NEAR(slider.value, 0.4f, 0.03f);
  game.StepSeconds(1);
  EXPECT_EQ(slider.value, 0);
  EXPECT_THAT(game.menu->TakeHeard(), Contains(Notice{6, CTLN_CLICKED}));
}

TEST(Controls, APasswordIsEditedUnseen) {
  Screen game;
  auto& line = game.Find<CTL4EDITLINE>("GalleryPassword");
  // The text runs as follows: the caret goes to the start, the space is not kept and "a" makes
  // "akept". Delete removes the k, giving "aept", and Right puts the caret after the e. Insert
  // switches to overwriting, so X and Y replace p and t, and Z is appended.
  line.PresetText("kept");
  game.ClickOn("GalleryPassword");
  game.Tap("ExHome");
  game.Type(" a");
  game.Tap("ExDelete");
  game.Tap("ExRight");
  game.Tap("ExInsert");
  game.Type("XYZ");
  EXPECT_EQ(line.Text(), "aeXYZ");
  EXPECT_EQ(line.Visible().text, "*****");

  // The key stays down from here to the end. Z goes at once, the repeat has not begun at 0.7 s,
  // and by 0.98 s it has taken Y and X too. Esc then ends the editing, so neither the typed
  // letters nor the key that is still held change the text.
  game.Press("Backspace");
  game.StepSeconds(0.7f);
  EXPECT_EQ(line.Text(), "aeXY");
  game.StepSeconds(0.28f);
  EXPECT_EQ(line.Text(), "ae");
  game.Tap("Esc");
  game.Type("late");
  game.StepSeconds(1);
  EXPECT_EQ(line.Text(), "ae");
}

// The default text vanishes when editing starts and returns when Enter leaves the line empty.
TEST(Controls, AnEditLineKeepsItsDefaultItsLimitAndItsCaret) {
  Screen game;
  auto& line = game.Find<CTL4EDITLINE>("GalleryName");
  EXPECT_EQ(line.Text(), "Your name");
  game.ClickOn("GalleryName");
  EXPECT_EQ(line.Text(), "");
  game.Tap("Enter");
  EXPECT_EQ(line.Text(), "Your name");

  // Of 300 characters 255 are kept. Far fewer fit the line, so Visible() gives only a part, with
  // the caret inside it. At a width of 1 not even one character fits, and the visible text is
  // empty.
  line.SetText(std::string(300, 'W'));
  EXPECT_EQ(line.Text().size(), 255u);
  EXPECT_LE(line.Visible().caretX, 310);
  EXPECT_GT(line.Visible().caretX, 200);
  line.width = 1;
  EXPECT_EQ(line.Visible().text, "");
}

TEST(Controls, CardsFanOutAndAnswerClicks) {
  Screen game;
  CTL4CARDSTACK1& stack = game.DealCards();
  game.StepSeconds(3);
  // The stack is at (692, 151).
  EXPECT_NEAR(stack.GetCard(0)->GetWorldMatrix().Position().y, 151 - 24 - 16, 0.1f);
  EXPECT_EQ(stack.GetCardColor(4), 0xFF8C8C8C);
  // The first click meets the current card and is heard as a choice; the second meets another card
  // and makes that one current, heard as a change. Card 4 is the last, so NextCard() stays there.
  game.Click(900, 250);
  game.Click(900, 385);
  EXPECT_THAT(game.menu->TakeHeard(), ElementsAre(Notice{8, CTLN_CHOSEN}, Notice{8, CTLN_CHANGED}));
  EXPECT_EQ(stack.current, 4);
  stack.NextCard();
  EXPECT_EQ(stack.current, 4);

  // Puts the count and the current index far beyond the cards that exist and takes one card out of
  // the middle. The next step must bring the index back to 4, the last real slot, without failing
  // on the gap at 1.
  stack.num = stack.current = 50;
  stack.GetCard(1)->Destroy();
  game.Step();
  EXPECT_EQ(stack.current, 4);
  EXPECT_EQ(stack.GetCard(5), nullptr);
}

TEST(Controls, WrappingLosesNothing) {
  Screen game;
  auto& box = game.Find<CTL4STATICTEXTBOX>("GalleryBox");
  // The box is one unit wider than "one two", so these two words share a line and a third word
  // does not fit.
  box.width = box.font->TextWidth(u"one two") + 1;
  box.ShowText(u"one two one\ntwo");
  // SetText() prepares a text that Lines() does not show until SwapBuffers(), so the old lines are
  // still read after it. At width 0 each line still takes one character; otherwise the wrap could
  // never finish.
  box.width = 0;
  box.SetText(u"ab c");
  EXPECT_THAT(box.Lines(), ElementsAre(u"one two", u"one", u"two"));
  box.SwapBuffers();
  EXPECT_THAT(box.Lines(), ElementsAre(u"a", u"b", u"c"));
}

TEST(Controls, ScrollingTextReadsMarkupFadesAndStartsOver) {
  const struct {
    std::u16string_view source, text;
    // The cases fix how strict the markup is. A color may follow the comma directly or after one
    // space, with or without 0x, and is taken as written, so 102030 has no alpha. After two spaces
    // it is ignored and stays white, though the text is kept. Without the closing bracket no text
    // is left.
    uint32_t color;
  } cases[] = {{u"<bold, color:0xFF00FF00> A", u" A", 0xFF00FF00},
               {u"<bold,color:102030>B", u"B", 0x102030},
               {u"<bold,  color:102030>C", u"C", 0xFFFFFFFF},
               {u"<bold D", u"", 0xFFFFFFFF}};
  for (const auto& each : cases) {
    EXPECT_TRUE(ScrollingLine::Parse(each.source).text == each.text);
    EXPECT_EQ(ScrollingLine::Parse(each.source).color, each.color);
  }

  Screen game;
  auto& roll = game.Find<CTL4SCROLLINGTEXT>("GalleryCredits");
  // Height 585 is halfway through the fade, and half of 255 is cut to 127.
  EXPECT_EQ(roll.AlphaAt(585), 127u);
  roll.SetLines(kCredits);
  roll.Restart();
  // The last line starts at 552 and leaves at 450, after 5.1 s.
  game.StepSeconds(5);
  // The roll climbs 102 units in 5.1 s, so 20 a second: from 500 it has come to 400 after 5 s. At
  // 5.3 s it has been back at 500 for 0.2 s and stands near 496, hence more than 490.
  EXPECT_NEAR(roll.pos.y, 400, 1);
  game.StepSeconds(0.3f);
  EXPECT_GT(roll.pos.y, 490);
}

TEST(Controls, LayoutAlignsAnchorsAndSteersASceneView) {
  Screen game;
  CTL4STATICTEXT* const text = MenuCreateStaticText(u"Hi", 100, 0, HAL_CENTER, &game.Control("GalleryWell"));
  // Of the sum for x, 100 is the value passed in, and half the text's width is taken off because
  // it is centred. The text put straight on the menu below has just its own 5 and 7.
  EXPECT_EQ(text->GetWorldMatrix().Position(), (VECTOR3{28 + 40 + 100 - text->width / 2, 80 + 392 + 22, 0}));
  EXPECT_EQ(MenuCreateStaticText(u"Hi", 5, 7, HAL_LEFT, game.menu)->GetWorldMatrix().Position(), (VECTOR3{5, 7, 0}));

  CTL4BASE& bar = game.Control("GalleryBar");
  // The pivot lies 10 to the right of the bar's origin. Half a turn carries the origin to 10 on
  // the other side of it, so it moves by 20 in all. Recalc() brings the matrix up to date with the
  // fields.
  bar.rotOffset = {10, 0, 0};
  bar.rotation.z = 3.14159265f;
  bar.Recalc();
  EXPECT_NEAR(bar.GetWorldMatrix().Position().x, 28 + 40 + 20, 0.01f);

  // The view is created only after the layout has loaded, so the control is started once more to
  // find it by name.
  auto& view = game.Create<ENTSCENEVIEW>("GalleryScene");
  game.Control("GalleryView").Start();
  game.StepSeconds(2);
  EXPECT_EQ(std::tuple(view.x, view.y, view.width), std::tuple(652 + 500, 81 + 280, 72));
}

TEST(Controls, ASceneViewIsPlacedOnWholePixels) {
  const struct {
    VECTOR3 pos;
    float width, height;
    int hAlign;
    std::array<int, 4> viewport;  // x, y, width, height
  } cases[] = {{{100.4f, 50.6f, 0}, 320.5f, 240, HAL_LEFT, {100, 51, 321, 240}},
               {{500, 0, 0}, 200, 100, HAL_CENTER, {400, 0, 200, 100}}};
  Screen game;
  auto& view = game.Create<ENTSCENEVIEW>("Picture");
  for (const auto& each : cases) {
    auto& control = game.Create<CTL4SCENEVIEW>("Window", game.menu);
    control.sceneViewName = "Picture";
    control.pos = each.pos;
    control.width = each.width;
    control.height = each.height;
    control.hAlign = each.hAlign;
    // The view's name and the placement must be set before this call, which places the view
    // without a step. The control is destroyed after each case so that two never steer the same
    // view.
    control.Start();
    EXPECT_EQ((std::array{view.x, view.y, view.width, view.height}), each.viewport) << each.pos.x;
    control.Destroy();
  }
}

TEST(Controls, ASceneViewControlShowsAndSavesItsWidthBeforeItsHeight) {
  Screen game;
  auto& control = game.Create<CTL4SCENEVIEW>("Window", game.menu);
  std::vector<std::string> rows;
  // The editable variables include headings such as "Position", which have a row but no saved key.
  for (const auto& var : control.ClassDb().Vars())
    if (var->flags & VF_EDIT) rows.push_back(var->Name());
  EXPECT_THAT(rows,
              ElementsAre("name", "Position", "pos", "width", "height", "Reference", "sceneViewName", "Alignment",
                          "EF_PARENTRELATIVE", "hAlign", "vAlign", "hAnchor", "vAnchor", "Entity Flags:", "EF_DRAW"));

  const std::filesystem::path file = game.DataFolder() / "Window.ini";
  ASSERT_TRUE(control.SaveProps(file.string()));
  std::istringstream saved(ReadWholeFile(file));
  std::vector<std::string> keys;
  // Skips section headers and keeps what stands before the equals sign. In the file pos is split
  // into its three parts, and the two rows for single flags become one "flags".
  for (std::string line; std::getline(saved, line);)
    if (!line.starts_with('[')) keys.push_back(line.substr(0, line.find('=')));
  EXPECT_THAT(keys, ElementsAre("name", "pos.x", "pos.y", "pos.z", "width", "height", "sceneViewName", "hAlign",
                                "vAlign", "hAnchor", "vAnchor", "flags"));
}

TEST(Controls, AFadeOutTakesTheChildrenAlong) {
  Screen game;
  // An EntRef turns false once its entity is gone, so the child can be tested after its
  // destruction. It must still live 0.4 s into the 0.5 s fade and be gone at 0.6 s.
  const EntRef<CTL4BASE> child = &game.Control("GalleryNext");
  auto& frame = game.Find<CTL4DYNAMICFRAME>("GalleryRight");
  frame.fadeOutPeriod = 0.5f;
  frame.Shutdown();
  game.StepSeconds(0.4f);
  EXPECT_TRUE(child);
  game.StepSeconds(0.2f);
  EXPECT_FALSE(child);
}

TEST(Controls, ABadControlSpoilsNoOther) {
  std::string layout = "[Entities]\n";
  std::string sections;
  // The list of names has to be complete before the first section starts, so both are collected
  // apart and joined at the end.
  const auto add = [&](const std::string& name, const std::string& className, const std::string& keys) {
    layout += name + "\n";
    sections += "[" + name + "]\nclass=" + className + "\n" + keys;
  };
  add("Unknown", "Ctl9Nothing", "");
  for (const auto& node :
       {"TextButton", "TextCheckBox", "GraphicButton", "GraphicCheckBox", "Slider2", "StaticText", "StaticGraphic",
        "EditLine", "DynamicFrame", "CardStack1", "ScrollingText", "StatBar3Color", "StaticTextBox"}) {
    // A Bare control names a font and a texture that do not exist; a Wild one has a real font but
    // extreme numbers. All classes get the same keys, whether or not they know them.
    const std::string kind = node;
    add("Bare" + kind, "Ctl4" + kind, "fontName=Nowhere\ntextureName=Nowhere.dds\npos.x=700\n");
    add("Wild" + kind, "Ctl4" + kind,
        "fontName=Fonts\\MilfordBold16\ncaption=x\ndefaultText=abcdefgh\npos.x=1e38\npos.y=-1e38\nwidth=-1e38\n"
        "height=1e38\nrotation.x=1e38\nhAlign=77\nnum=2147483647\npxlUV.left=-2147483647\n"
        "pxlUV.right=2147483647\nmorphTime=-1\nscaleTarget=1e38\nkernBias=2147483647\nsliderWidth=-5\n");
  }
  // Comes last in the layout, so the click on it also proves that loading went on past all the
  // others.
  add("Good", "Ctl4TextButton", "id=9\ncaption=Good\nfontName=Fonts\\MilfordBold16\npos.x=600\npos.y=400\n");

  Screen game({.files = {{"Bad.ini", layout + sections}}, .draw = true}, "Bad.ini");
  game.Find<CTL4CARDSTACK1>("WildCardStack1").CreateCards();
  game.ClickOn("Good");
  game.Screenshot("ui-bad-layout");
  EXPECT_THAT(game.menu->TakeHeard(), Contains(Notice{9, CTLN_CLICKED}));
  // The 2 * 13 are the Bare and Wild control of each kind. The total also shows that CreateCards()
  // on a stack with num 2147483647 has added no cards.
  EXPECT_EQ(game.menu->CountSubtree(), 1 + 2 * 13 + 1);
}

TEST(Menus, EscapeClicksAnEnabledBackButtonAndThePointerWinsARefocus) {
  Screen game;
  game.menu->backId = 2002;
  game.Tap("Esc");
  EXPECT_THAT(game.menu->TakeHeard(), Contains(Notice{2002, CTLN_CLICKED}).Times(1));
  // Once the back button is hidden, Esc has nothing to click and the menu hears nothing.
  CtlHideById(game.menu, 2002);
  game.Tap("Esc");
  EXPECT_THAT(game.menu->TakeHeard(), IsEmpty());

  game.menu->RefocusControl(2003);
  EXPECT_TRUE(game.Control("GallerySelect").HasFocus());
  game.PointAt("GalleryText");
  game.menu->RefocusControl(2003);
  EXPECT_TRUE(game.Control("GalleryText").HasFocus());
}

TEST(Menus, TenPushedAndPoppedLeaveNothingBehind) {
  Screen game;
  // Takes away the menu that Screen opened, so that the first census counts the program alone.
  MenuPop(false);
  const auto census = [] {
    int references = 0;
    for (const I3DTEXTURE2& texture : gTextures) references += texture.RefCount();
    for (const TEXFONT2& font : gFonts) references += font.RefCount();
    return std::pair(references, gEngine.root->CountSubtree());
  };
  const auto before = census();
  // Fills the stack to its limit. The push after that is refused with null and must leave the top
  // menu active.
  for (int i = 0; i < kMenuStackSize; ++i) game.Open("Menu\\Gallery.ini");
  EXPECT_EQ(MenuPushOnRoot("ListeningMenu"), nullptr);
  EXPECT_TRUE(game.menu->active);
  // Searches from the top menu because all the open menus hold controls of the same names.
  // Pressing the line engages a control, so the last check can show that popping clears the global
  // focus and capture.
  EntFind<CTL4EDITLINE>(game.menu, "GalleryName")->Press();
  EXPECT_GT(census().first, before.first);
  while (MenuPop(true)) {
  }
  EXPECT_EQ(census(), before);
  EXPECT_FALSE(Ctl4FocusControl || Ctl4CaptureControl);
}

TEST(Menus, TheStackKeepsTheRightMenuActive) {
  Screen game;
  MENU3BASE* const bottom = game.menu;
  // One name is no class at all and the other is a class that is no menu; neither may disturb the
  // menu that is open.
  for (const char* refused : {"MenuNowhere", "Ctl4StaticText"}) EXPECT_EQ(MenuPushOnRoot(refused), nullptr);
  EXPECT_TRUE(bottom->active);
  EXPECT_EQ(MenuPushArgOnRoot("ListeningMenu", ListeningMenu::kGivesUp), nullptr);
  EXPECT_TRUE(bottom->active) << "a menu that gives up in its Init";
  EXPECT_EQ(MenuDepth(), 1);

  auto* const middle = EntCast<ListeningMenu>(MenuPushArgOnRoot("ListeningMenu", 7));
  auto* const top = EntCast<ListeningMenu>(MenuPushOnRoot("ListeningMenu"));
  EXPECT_EQ(std::pair(middle->argument, top->argument), std::pair(7, -1));
  game.ClickOn("GalleryCheck");
  EXPECT_FALSE(game.Control("GalleryCheck").checked) << "it is on an inactive menu";

  EXPECT_TRUE(MenuRemove(middle));
  EXPECT_EQ(MenuTop(), top);
  // Destroying the top menu takes it off the stack but, unlike a pop, does not wake the one below.
  top->Destroy();
  EXPECT_EQ(MenuDepth(), 1);
  EXPECT_FALSE(bottom->active);

  // Pushes a level without a menu. MenuRemove() searches from the top and stops there, so it does
  // not reach the bottom menu. The two pops then take off the new menu and the empty level, and
  // the bottom one becomes active again.
  MenuPushEntity(nullptr);
  MenuPushOnRoot("ListeningMenu");
  EXPECT_FALSE(MenuRemove(bottom)) << "the search ends at an empty level";
  MenuPop(true);
  MenuPop(true);
  EXPECT_TRUE(bottom->active);
}

}  // namespace

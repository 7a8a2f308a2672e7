/*
 * Binds key names to functions in four modifier layers, sends keys through the fixture's frame and
 * compares the function events that come out. A function's release has the number after its press.
 * The last test asks the name table directly.
 */
#include "engine/platform/input/key_names.h"
#include "tests/engine/platform/input/input_fixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kScanX = 0x2D;

class KeyMap : public InputFixture {
 protected:
  // Drops the raw input events, which are numbered below GFN_NULL, and keeps what the key map
  // added.
  std::vector<int> Functions() {
    std::vector<int> types = Frame();
    std::erase_if(types, [](int type) { return type < GFN_NULL; });
    return types;
  }
};

TEST_F(KeyMap, BindsInAnyLetterCaseAndUnbinds) {
  keyMap.Bind("sPACE", 0, GFN_JUMP);
  // This and the next two calls change nothing: the name is unknown, and layers run from 0 to 3.
  keyMap.Bind("Spacebar", 0, GFN_FIRE);
  keyMap.Bind("Space", 4, GFN_FIRE);
  keyMap.Bind("Space", -1, GFN_FIRE);
  Tap(kScanSpace);
  // A key code this high has no binding and must pass without a function event.
  SlInputPostEvent(SLEV_KEYDOWN, 256);
  EXPECT_THAT(Functions(), ElementsAre(1166, 1167));

  // Binding to GFN_NULL removes the function; the raw key events still arrive.
  keyMap.Bind("Space", 0, GFN_NULL);
  Tap(kScanSpace);
  EXPECT_THAT(Frame(), ElementsAre(SLEV_KEYDOWN, SLEV_KEYUP));
}

TEST_F(KeyMap, EachKeySeesTheModifiersOfItsOwnMomentWithinOneFrame) {
  // The layers give 2000, 2010, 2020 and 2030, so a result names its layer.
  for (int layer = 0; layer < 4; ++layer) keyMap.Bind("X", layer, 2000 + 10 * layer);
  for (const int modifier : {kScanRightAlt, kScanLeftCtrl, kScanRightShift}) {
    Send(Type::kKeyDown, modifier);
    Tap(kScanX);
  }
  Send(Type::kKeyDown, kScanX);
  for (const int modifier : {kScanRightAlt, kScanLeftCtrl, kScanRightShift}) Send(Type::kKeyUp, modifier);
  Send(Type::kKeyUp, kScanX);
  // Alt alone picks layer 3, Ctrl beside it layer 2, and Shift beside both layer 1. The last press
  // still sees Shift and gives 2010, but its release comes after the modifiers are gone and gives
  // 2001, not 2011.
  EXPECT_THAT(Functions(), ElementsAre(2030, 2031, 2020, 2021, 2010, 2011, 2010, 2001));
}

TEST_F(KeyMap, MouseNamesBindOnlyInThePlainLayerAndTheWheelIsDead) {
  keyMap.Bind("MouseLeft", 0, GFN_FIRE);
  // This binding has no effect: with Shift held, the click below still fires the plain layer's
  // function.
  keyMap.Bind("MouseLeft", 1, GFN_JUMP);
  keyMap.Bind("MouseWheelUp", 0, GFN_ZOOM);
  Send(Type::kWheel, 120);
  EXPECT_THAT(Functions(), IsEmpty());

  Send(Type::kKeyDown, kScanLeftShift);
  Send(Type::kButtonDown, 0);
  // The fourth button is what the name "MouseWheelUp" stands for; turning the wheel triggers no
  // function.
  Send(Type::kButtonDown, 3);
  EXPECT_THAT(Functions(), ElementsAre(GFN_FIRE, GFN_ZOOM));
  Send(Type::kButtonUp, 0);
  EXPECT_THAT(Functions(), ElementsAre(GFN_FIRE + 1));
}

TEST(KeyNames, TheOddOnes) {
  // An extended key has the plain key's code plus 0x80, as 0x48 and 0xC8 show. Pad buttons are
  // named from 1 but numbered from 0.
  const std::pair<const char*, int> names[] = {{"Crl", 0x1D}, {"Up", 0x48},      {"ExUp", 0xC8},
                                               {"\\", 0x2B},  {"WinMenu", 0xDD}, {"PadButton11", 10}};
  for (const auto& [name, code] : names) EXPECT_EQ(SlFindKeyName(name).value().code, code) << name;
  EXPECT_FALSE(SlFindKeyName(""));
}

}  // namespace

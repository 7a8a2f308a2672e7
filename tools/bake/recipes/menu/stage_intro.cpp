/*
 * Builds the boards shown before a stage: one of advice for each sport, and one of controls for
 * each weapon plus a general one. WriteSport and ControlsBoard each paint a board of kBoardWidth,
 * and WriteBoard sets it on the wider sheet and writes it. The controls come from constant tables,
 * which ControlsBoard joins into one list and lays out in two columns, so a key is added by
 * editing a table.
 */
#include <span>
#include <vector>

#include "tools/bake/recipes/menu/illustration.h"

using namespace bake;
using namespace bake::menu;

// What the player reads while a stage loads.

namespace {

constexpr int kSheetWidth = 802;
constexpr int kHeight = 486;
// The screen puts the sheet 52 pixels to the right, so a board of this width at its left edge is centred.
constexpr int kBoardWidth = 698;

// Both views point at string literals in the tables below, so bindings can be copied freely into a
// vector.
struct Binding {
  std::string_view key;
  std::string_view action;
};

// Every weapon is aimed with the mouse and shares these; the tables below add what each one has of its own, as the
// player and its weapons read the keys.
constexpr Binding kAimBinding = {"Mouse", "Aim"};
// These follow the weapon's own keys on the board. Adding one lengthens all four control boards.
constexpr Binding kSharedBindings[] = {
    {"Space", "Hold your breath"},
    {"B", "Binoculars"},
    {"Esc", "Pause"},
    {"Q / E", "Lean"},
    {"Tab", "Duck"},
    {"F1", "Help"},
    {"F2", "Show the range"},
    {"F3", "Hide the display"},
};
constexpr Binding kBowBindings[] = {
    {"Right button", "Hold to draw"},
    {"Left button", "Loose the arrow"},
    {"1 to 7", "Choose a sight pin"},
    {"Arrows", "Set the sight pin"},
};
constexpr Binding kRifleBindings[] = {{"Left button", "Fire"}, {"Right button", "Hold for the scope"}, {"R", "Reload"}};
constexpr Binding kShotgunBindings[] = {{"Left button", "Fire"}, {"Right button", "Hold to aim"}, {"R", "Reload"}};
// For a stage of no known sport.
constexpr Binding kEveryBinding[] = {
    {"Left button", "Fire or loose"}, {"Right button", "Zoom or draw"}, {"R", "Reload"},
    {"1 to 7", "Choose a sight pin"}, {"Arrows", "Set the sight pin"},
};

// The board is drawn at the sheet's left edge, and 802 - 698 = 104 pixels stay clear on its right.
// That is twice the 52 by which the screen shifts the sheet.
void WriteBoard(Output& out, const std::string& name, const Canvas& board) {
  WriteMenuArt(out, "Kvt1IntroPanel" + name, Canvas(kSheetWidth, kHeight).Draw(board));
}

void WriteSport(Output& out, const std::string& name, std::string_view title, Emblem emblem, Hour hour,
                std::string_view text) {
  Canvas board = TitledPanel(out, title, kBoardWidth, kHeight);
  // The seed comes from the emblem's value, so the rifle and the shotgun get different landscapes
  // at the same hour. Reordering the Emblem values would change these pictures.
  DrawBanner(out, board, emblem, hour, static_cast<uint32_t>(emblem) + 80, 190);
  DrawParagraph(out, board, text, {36, 294}, kBoardWidth - 72, 22);
  WriteBoard(out, name, board);
}

Canvas ControlsBoard(Output& out, std::span<const Binding> weaponBindings) {
  // The order of the list is the order on the board: aiming, then the weapon's own keys, then the
  // shared ones.
  std::vector<Binding> bindings{kAimBinding};
  bindings.insert(bindings.end(), weaponBindings.begin(), weaponBindings.end());
  bindings.insert(bindings.end(), std::begin(kSharedBindings), std::end(kSharedBindings));
  // Two columns, the left one the longer.
  const int rows = static_cast<int>(bindings.size() + 1) / 2;
  constexpr int kKeyWidth = 132;
  Canvas board = TitledPanel(out, "CONTROLS", kBoardWidth, kHeight);
  const Typeface keyFace(out, kNarrowBoldFace, 20);
  for (int i = 0; const Binding& binding : bindings) {
    // Fills the left column from the top, then the right one. The bow has 1 + 4 + 8 = 13 bindings,
    // so 7 rows: number 6 ends the left column at y 384 and number 7 starts the right one at y 84.
    // Sixteen bindings still fit, as the eighth row ends at 474 of 486; a ninth would not.
    const int left = 36 + 330 * (i / rows), top = 84 + 50 * (i % rows);
    board.Draw(ButtonPlate(kKeyWidth, 40, State::kNormal), left, top);
    DrawText(board, keyFace, binding.key, {left + kKeyWidth / 2.0f, top + 20.0f}, {.paint = kAmber});
    // With the whole board as its width the action is not wrapped at the column, so it has to be
    // short: the left column leaves 184 pixels before the next key.
    DrawParagraph(out, board, binding.action, {left + kKeyWidth + 14.0f, top + 20.0f}, kBoardWidth, 22);
    ++i;
  }
  return board;
}

}  // namespace

BAKE_RECIPE(StageIntroPanels) {
  WriteSport(out, "Archery", "ARCHERY", Emblem::kArchery, Hour::kDawn,
             "Judge each target's distance, and aim with the matching sight pin.\n\nThe inner rings score "
             "the most. Steady your aim before you let go.");
  WriteSport(out, "Rifle", "RIFLE", Emblem::kRifle, Hour::kNoon,
             "Find each target, raise the scope and steady your aim before you fire.\n\nThe nearer to the centre, the "
             "more a hit is worth. Keep an eye on your magazine.");
  WriteSport(out, "Shotgun", "SHOTGUN", Emblem::kSkeet, Hour::kNoon,
             "Swing with the target, pull ahead of it, and fire without stopping the gun.\n\nShot spreads as it flies, "
             "so an early hit is the surest. Reload whenever there is a lull.");
  // The suffix after Controls names the sport. The plain name further down is the general board.
  WriteBoard(out, "ControlsArchery", ControlsBoard(out, kBowBindings));
  WriteBoard(out, "ControlsRifle", ControlsBoard(out, kRifleBindings));
  WriteBoard(out, "ControlsShotgun", ControlsBoard(out, kShotgunBindings));
  WriteBoard(out, "Controls", ControlsBoard(out, kEveryBinding));

  Canvas prompt = ButtonPlate(191, 37, State::kNormal, Emphasis::kPrimary);
  DrawText(prompt, Typeface(out, kNarrowBoldFace, 19), "CLICK TO CONTINUE", prompt.Bounds().Centre(),
           {.paint = kForest});
  WriteMenuArt(out, "Kvt1ClickToContinue", prompt);
}

#pragma once

#include <functional>
#include <string_view>

#include "tools/bake/kit/paint.h"

// The look of the menus: lacquered forest green, parchment lettering and amber trim.
//
// A control never draws the last column and row of its picture, so all of these keep a clear pixel around them.

namespace bake::menu {

inline constexpr Color kForest = Rgb(0x16241C);
inline constexpr Color kPanelGreen = Rgb(0x22352A);
inline constexpr Color kMoss = Rgb(0x5C7A5E);
inline constexpr Color kParchment = Rgb(0xF1EAD6);
inline constexpr Color kAmber = Rgb(0xE8B54A);

// In the order of a button's strip.
enum class State { kNormal, kFocused, kPressed, kDisabled };
enum class Emphasis { kPlain, kPrimary };  // a primary button is amber

// A green board with a moss rim and amber corners. With a header height, its top is a darker band for a title.
Canvas Panel(int width, int height, float headerHeight = 0);
// A dark hollow, to lie behind an edit line, a slider or a list.
Canvas Well(int width, int height);
// The picture, with rounded corners, shaded edges and an amber rim.
Canvas Framed(const Canvas& picture);

// A button without a face, and the colour of what is drawn on it.
Canvas ButtonPlate(int width, int height, State state, Emphasis emphasis = Emphasis::kPlain);
Color Ink(State state, Emphasis emphasis = Emphasis::kPlain);

// The four states under each other, for a Ctl4GraphicButton: buttonPixelHeight is the height of one.
Canvas Strip(const std::function<Canvas(State)>& picture);
// The control draws no caption, so the label is part of the picture.
Canvas LabelledButton(Output& out, std::string_view label, int width, int height, Emphasis emphasis = Emphasis::kPlain);
// An angle of 0 points to the right.
Canvas ArrowButton(int width, int height, float angle);

}  // namespace bake::menu

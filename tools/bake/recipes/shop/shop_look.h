#pragma once

#include "tools/bake/recipes/menu/illustration.h"

// The forms that the shops' cards and panels have in common.

namespace bake::shop {

struct Size {
  int width = 0;
  int height = 0;
};

// The screens show this much of a card's texture, of which a card fills the top left part.
inline constexpr Size kCardTexture = {menu::kCardWidth, menu::kCardHeight};
inline constexpr Size kItemCard = {364, 153};
inline constexpr Size kStageCard = {418, 192};

inline constexpr Area kPanelPicture = {24, 72, 616, 312};
inline constexpr float kPanelMargin = 28;

Size SizeOf(const Area& area);
void WriteArt(Output& out, std::string_view path, const Canvas& picture);

// One line in the narrow face of the menus.
void Letter(Output& out, Canvas& canvas, std::string_view text, Point anchor, float size, Color color,
            Align align = Align::kCentre);

// A lit green cloth for goods to lie on.
Canvas Backdrop(Size size);
// Sets the picture into a panel, with rounded corners and a thin rim.
void Inlay(Canvas& panel, const Area& area, const Canvas& picture);

// Contour lines on parchment, with a trail from numbered flag to flag; the seed shapes the land.
Canvas CourseMap(Output& out, Size size, const Points& stations, uint32_t seed);

// The texture of a card: the framed picture, with the name across its top.
Canvas CardTexture(Output& out, Canvas picture, std::string_view name);
// An "InfoPanel": title, picture, a line of text, and a rule above the place of the prices.
Canvas InfoPanel(Output& out, std::string_view title, const Canvas& picture, std::string_view text);

}  // namespace bake::shop

#pragma once

#include <string>

#include "tools/bake/recipes/menu/emblems.h"
#include "tools/bake/recipes/menu/look.h"

// Painted landscapes, and the cards and panels that are made of them.

namespace bake::menu {

inline constexpr int kCardWidth = 431;
inline constexpr int kCardHeight = 201;
inline constexpr int kInfoWidth = 640;
inline constexpr int kInfoHeight = 520;
inline constexpr float kHeaderHeight = 56;

// The last is a winter's dusk, over snowy hills.
enum class Hour { kDawn, kNoon, kSunset, kDusk, kSnowyDusk };

// Wooded ridges under a sky. Each seed gives other hills.
Canvas Landscape(int width, int height, Hour hour, uint32_t seed);
// Raised golden letters with a dark edge.
void DrawGiltText(Output& out, Canvas& canvas, std::string_view text, Point anchor, float size,
                  Align align = Align::kCentre);
// Body text, wrapped to the width, with its first line's middle at the corner. "\n" starts a new line. Gives the y of
// the line after it.
float DrawParagraph(Output& out, Canvas& canvas, std::string_view text, Point corner, float width, float size = 20,
                    Color color = kParchment);
// With a shadow.
void DrawEmblem(Output& out, Canvas& canvas, Emblem emblem, Point centre, int size);

// A card for a stack: a landscape, an emblem and a title.
Canvas IllustratedCard(Output& out, std::string_view title, Emblem emblem, Hour hour, uint32_t seed);
// A panel with its title in the band.
Canvas TitledPanel(Output& out, std::string_view title, int width = kInfoWidth, int height = kInfoHeight);
// A framed landscape with an emblem, across a panel below its title band.
void DrawBanner(Output& out, Canvas& panel, Emblem emblem, Hour hour, uint32_t seed, int height = 164);

// Writes "Menu/<name>.dds".
void WriteMenuArt(Output& out, const std::string& name, const Canvas& picture);

}  // namespace bake::menu

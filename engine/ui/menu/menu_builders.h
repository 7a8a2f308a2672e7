#pragma once

#include <string_view>

class CTL4STATICGRAPHIC;
class CTL4STATICTEXT;
class ENTBASE;

// Common controls, made in code and started. Null when their class is not registered.

// "Background": the top left 1280 x 720 pixels of the texture, stretched over the viewport. Null unless enabled.
CTL4STATICGRAPHIC* MenuCreateBackground(std::string_view textureName, ENTBASE* parent, bool enabled = true);

// A small label, whose y counts from the middle of the parent.
CTL4STATICTEXT* MenuCreateStaticText(std::u16string_view caption, int x, int y, int hAlign, ENTBASE* parent);

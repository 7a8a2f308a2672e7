/*
 * Makes a control under the given parent, sets its fields and starts it last, so that Start
 * already finds the texture or caption in place. Callers must be ready for null, which is also the
 * normal result for a background that is not enabled.
 */
#include "engine/ui/menu/menu_builders.h"

#include "engine/entity/entity.h"
#include "engine/ui/controls/static_graphic.h"
#include "engine/ui/controls/static_text.h"

CTL4STATICGRAPHIC* MenuCreateBackground(std::string_view textureName, ENTBASE* parent, bool enabled) {
  auto* const background = enabled ? EntCreate<CTL4STATICGRAPHIC>(parent, "Background") : nullptr;
  if (!background) return nullptr;
  background->pixelSizing = true;
  // The corners are inclusive: 0 to 1279 is 1280 pixels.
  background->SetPixelUV(0, 0, 1279, 719);
  background->SetTextureName(textureName);
  background->useViewport = true;
  background->Start();
  return background;
}

CTL4STATICTEXT* MenuCreateStaticText(std::u16string_view caption, int x, int y, int hAlign, ENTBASE* parent) {
  auto* const text = EntCreate<CTL4STATICTEXT>(parent);
  if (!text) return nullptr;
  text->SetCaption(caption);
  text->fontName = "Fonts\\WaukeganLDOExtend12";
  text->SetScreenPosInt(x, y);
  text->hAlign = hAlign;
  text->vAnchor = VAN_CENTER;
  text->SetFlags(EF_PARENTRELATIVE);
  text->color = 0xFFFFFFC0;
  text->Start();
  return text;
}

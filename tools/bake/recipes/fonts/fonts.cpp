#include "tools/bake/kit/font.h"

using namespace bake;

// The game asks for its fonts by these names; each is drawn from a free typeface that suits its use.

BAKE_RECIPE(ConsoleFont) { WriteFont(out, "Fonts/CourierNew9o", {.face = kMonoFace, .size = 12, .outline = 1}); }

BAKE_RECIPE(TitleFonts) {
  WriteFont(out, "Fonts/Trajan Pro_20", {.face = kSerifBoldFace, .size = 24, .tracking = 0.5f, .shadow = 1});
  WriteFont(out, "Fonts/Trajan Pro_40", {.face = kSerifBoldFace, .size = 46, .tracking = 1, .shadow = 2});
}

BAKE_RECIPE(TextFonts) {
  WriteFont(out, "Fonts/Milford Condensed_16", {.face = kNarrowFace, .size = 19, .tracking = 0.3f, .shadow = 1});
  WriteFont(out, "Fonts/Milford Condensed_22", {.face = kNarrowBoldFace, .size = 26, .shadow = 1});
  WriteFont(out, "Fonts/MilfordCondensed_20_Outlined", {.face = kNarrowBoldFace, .size = 24, .outline = 1.5f});
  WriteFont(out, "Fonts/MilfordBold16", {.face = kSansBoldFace, .size = 19, .shadow = 1});
  WriteFont(out, "Fonts/WaukeganLDOExtend12", {.face = kSansBoldFace, .size = 15, .tracking = 1, .outline = 1.2f});
}

// The display dialog and the editor rasterise it themselves.
BAKE_RECIPE(DialogTypeface) { out.Write("Fonts/Dialog.ttf", TypefaceFile(out, kSansFace)); }

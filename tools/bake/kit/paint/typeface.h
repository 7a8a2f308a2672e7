#pragma once

#include <memory>

#include "tools/bake/core/recipe.h"
#include "tools/bake/kit/paint/canvas.h"

namespace bake {

// Free typefaces from the packages in packages.txt. The game shows two: a serif for titles and numbers, and a sans
// with its narrow cut for everything else. The monospaced one is for developers.
inline constexpr std::string_view kMonoFace = "truetype/dejavu/DejaVuSansMono.ttf";
inline constexpr std::string_view kSansFace = "truetype/liberation/LiberationSans-Regular.ttf";
inline constexpr std::string_view kSansBoldFace = "truetype/liberation/LiberationSans-Bold.ttf";
inline constexpr std::string_view kNarrowFace = "truetype/liberation/LiberationSansNarrow-Regular.ttf";
inline constexpr std::string_view kNarrowBoldFace = "truetype/liberation/LiberationSansNarrow-Bold.ttf";
inline constexpr std::string_view kSerifFace = "opentype/urw-base35/P052-Roman.otf";
inline constexpr std::string_view kSerifBoldFace = "opentype/urw-base35/P052-Bold.otf";

// The file of one of them.
std::string TypefaceFile(Output& out, std::string_view face);

// A typeface at one size.
class Typeface {
 public:
  struct Glyph {
    Canvas image;  // white, with the shape in its alpha
    int left = 0;  // of the image, from the pen on the base line
    int top = 0;
  };

  // The size is the em's, in pixels. It is nudged so that small letters are a whole number of pixels high.
  Typeface(Output& out, std::string_view face, float size);

  bool Has(char16_t character) const;
  // `shift` moves the pen right by a fraction of a pixel.
  Glyph Rasterise(char16_t character, float shift = 0) const;
  float Advance(char16_t character) const;
  float Kerning(char16_t first, char16_t second) const;
  float CapitalHeight() const;

 private:
  struct File;

  int HeightInUnits(char16_t character) const;

  std::shared_ptr<File> file;
  float scale = 0;
};

enum class Align { kLeft, kCentre, kRight };

struct TextStyle {
  Paint paint = kWhite;
  Align align = Align::kCentre;
  float tracking = 0;  // pixels between letters
};

// One line of UTF-8 text. The anchor is level with the middle of the capitals.
void DrawText(Canvas& canvas, const Typeface& typeface, std::string_view text, Point anchor,
              const TextStyle& style = {});
float TextWidth(const Typeface& typeface, std::string_view text, float tracking = 0);

}  // namespace bake

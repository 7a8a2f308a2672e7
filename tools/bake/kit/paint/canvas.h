#pragma once

#include <concepts>
#include <span>

#include "tools/bake/kit/paint/color.h"
#include "tools/bake/kit/paint/shape.h"

namespace bake {

// What figures are filled with: one colour, or a function of the place in pixels.
struct Paint {
  Paint(Color color) : at([color](Point) { return color; }) {}
  template <std::invocable<Point> Function>
  Paint(Function function) : at(std::move(function)) {}

  std::function<Color(Point)> at;
};

Paint LinearGradient(Point from, Point to, Ramp ramp);
Paint RadialGradient(Point centre, float radius, Ramp ramp);

// What lies beyond a canvas's edge: more of the edge, or the other side. On a tiling canvas, whatever is drawn, blurred
// or lit across one edge comes back in at the opposite one.
enum class Edges { kClamp, kTile };

// A picture being painted. Row 0 is the top, and pixel (0, 0) has its centre at (0.5, 0.5).
class Canvas {
 public:
  Canvas(int width, int height, Color color = kClear, Edges edges = Edges::kClamp);

  int Width() const { return width; }
  int Height() const { return height; }
  Edges EdgeMode() const { return edges; }
  Area Bounds() const { return {0, 0, static_cast<float>(width), static_cast<float>(height)}; }
  std::span<Color> Pixels() { return pixels; }
  std::span<const Color> Pixels() const { return pixels; }

  // Any place may be asked for: see Edges.
  Color& At(int x, int y) { return pixels[IndexOf(x, y)]; }
  const Color& At(int x, int y) const { return pixels[IndexOf(x, y)]; }
  // Between the pixels, at texture coordinates from 0 to 1.
  Color Sample(Point uv) const;

  // Sets every pixel from its texture coordinates; the second also gets the colour so far.
  Canvas& Shade(const std::function<Color(Point uv)>& shader);
  Canvas& Shade(const std::function<Color(Point uv, Color color)>& shader);

  // The edge fades over `softness` pixels.
  Canvas& Fill(const Shape& shape, const Paint& paint, Blend blend = Blend::kOver, float softness = 1);
  // Another picture, with its top left corner at that pixel.
  Canvas& Draw(const Canvas& picture, int left = 0, int top = 0, Blend blend = Blend::kOver, float opacity = 1);
  // Paint through the alpha of another picture.
  Canvas& Stencil(const Canvas& mask, int left, int top, const Paint& paint, Blend blend = Blend::kOver);

 private:
  size_t IndexOf(int x, int y) const;
  void Plot(int x, int y, Color color, float coverage, Blend blend);

  int width = 0;
  int height = 0;
  Edges edges = Edges::kClamp;
  std::vector<Color> pixels;
};

// A new canvas, shaded.
Canvas Picture(int width, int height, const std::function<Color(Point uv)>& shader);
Canvas TilingPicture(int width, int height, const std::function<Color(Point uv)>& shader);

inline size_t Canvas::IndexOf(int x, int y) const {
  if (x < 0 || x >= width) x = edges == Edges::kTile ? Wrap(x, width) : std::clamp(x, 0, width - 1);
  if (y < 0 || y >= height) y = edges == Edges::kTile ? Wrap(y, height) : std::clamp(y, 0, height - 1);
  return static_cast<size_t>(y) * width + x;
}

}  // namespace bake

/*
 * Paints on a grid of colours by visiting pixels one by one. Fill, Draw and Stencil each work out
 * a colour and a coverage and leave the blending to Plot, which also settles what happens beyond
 * the edge. Shade and Sample work in texture coordinates, the others in pixels.
 */
#include "tools/bake/kit/paint/canvas.h"

namespace bake {
namespace {

Point CentreOf(int x, int y) { return {x + 0.5f, y + 0.5f}; }

}  // namespace

Paint LinearGradient(Point from, Point to, Ramp ramp) {
  return [from, to, ramp = std::move(ramp)](Point p) {
    // Projects the place onto the line: 0 at one end, 1 at the other, and beyond that range
    // outside them. The two points must differ.
    return ramp(Dot(p - from, to - from) / Dot(to - from, to - from));
  };
}

Paint RadialGradient(Point centre, float radius, Ramp ramp) {
  return [centre, radius, ramp = std::move(ramp)](Point p) { return ramp(Length(p - centre) / radius); };
}

Canvas::Canvas(int width, int height, Color color, Edges edges)
    : width(width), height(height), edges(edges), pixels(static_cast<size_t>(width) * height, color) {}

Color Canvas::Sample(Point uv) const {
  // Pixel centres lie at halves: on a width of 4, a u of 0.5 falls at 1.5, midway between pixels 1
  // and 2.
  const Point place = {uv.x * width - 0.5f, uv.y * height - 0.5f};
  const int x = static_cast<int>(std::floor(place.x)), y = static_cast<int>(std::floor(place.y));
  const float across = place.x - x;
  return Mix(Mix(At(x, y), At(x + 1, y), across), Mix(At(x, y + 1), At(x + 1, y + 1), across), place.y - y);
}

Canvas& Canvas::Shade(const std::function<Color(Point uv)>& shader) {
  return Shade([&](Point uv, Color) { return shader(uv); });
}

Canvas& Canvas::Shade(const std::function<Color(Point uv, Color color)>& shader) {
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) At(x, y) = shader({(x + 0.5f) / width, (y + 0.5f) / height}, At(x, y));
  return *this;
}

Canvas& Canvas::Fill(const Shape& shape, const Paint& paint, Blend blend, float softness) {
  const Area area = shape.bounds.Grown(softness / 2);
  for (int y = static_cast<int>(std::floor(area.top)); y < area.bottom; ++y) {
    for (int x = static_cast<int>(std::floor(area.left)); x < area.right; ++x) {
      // The fade straddles the outline, and distances are negative inside: with a softness of 1, a
      // centre 0.25 inside is covered by 0.75. Softness must be above 0.
      const float inside = Saturate(0.5f - shape.distance(CentreOf(x, y)) / softness);
      if (inside > 0) Plot(x, y, paint.at(CentreOf(x, y)), softness > 1 ? SmoothStep(0, 1, inside) : inside, blend);
    }
  }
  return *this;
}

Canvas& Canvas::Draw(const Canvas& picture, int left, int top, Blend blend, float opacity) {
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x) Plot(left + x, top + y, picture.At(x, y), opacity, blend);
  return *this;
}

Canvas& Canvas::Stencil(const Canvas& mask, int left, int top, const Paint& paint, Blend blend) {
  for (int y = 0; y < mask.height; ++y)
    for (int x = 0; x < mask.width; ++x)
      Plot(left + x, top + y, paint.at(CentreOf(left + x, top + y)), mask.At(x, y).a, blend);
  return *this;
}

void Canvas::Plot(int x, int y, Color color, float coverage, Blend blend) {
  // At would clamp such a place to the border and paint the edge pixels again and again.
  if (edges == Edges::kClamp && (x < 0 || x >= width || y < 0 || y >= height)) return;
  At(x, y) = Blended(At(x, y), color.WithAlpha(color.a * coverage), blend);
}

Canvas Picture(int width, int height, const std::function<Color(Point uv)>& shader) {
  // Shade returns a reference, so without the move the pixels would be copied.
  return std::move(Canvas(width, height).Shade(shader));
}

Canvas TilingPicture(int width, int height, const std::function<Color(Point uv)>& shader) {
  return std::move(Canvas(width, height, kClear, Edges::kTile).Shade(shader));
}

}  // namespace bake

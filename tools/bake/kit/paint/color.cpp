/*
 * Combines a paint colour with the one below it, or finds a colour along a ramp. The colours are
 * not multiplied by their alpha, so Over and Added weigh each by its share of the final alpha.
 */
#include "tools/bake/kit/paint/color.h"

namespace bake {
namespace {

Color Over(Color below, Color paint) {
  const float alpha = Mix(below.a, 1, paint.a);
  // With both alphas at 0.5, the result has alpha 0.75 and takes 0.5 / 0.75, two thirds, of its
  // colour from the paint. Two clear colours would give 0 / 0.
  return alpha > 0 ? Mix(below, paint, paint.a / alpha).WithAlpha(alpha) : below;
}

Color Added(Color below, Color paint) {
  const float alpha = std::min(below.a + paint.a, 1.0f);
  if (alpha <= 0) return below;
  const Color first = below * (below.a / alpha), second = paint * (paint.a / alpha);
  return {first.r + second.r, first.g + second.g, first.b + second.b, alpha};
}

}  // namespace

Color Blended(Color below, Color paint, Blend blend) {
  switch (blend) {
    case Blend::kOver:
      return Over(below, paint);
    case Blend::kUnder:
      return Over(paint, below);
    case Blend::kAdd:
      return Added(below, paint);
    case Blend::kMultiply:
      // Mix blends the alphas too, so the old one is put back.
      return Mix(below, below * paint, paint.a).WithAlpha(below.a);
    case Blend::kAtop:
      return Mix(below, paint, paint.a).WithAlpha(below.a);
    case Blend::kErase:
      return below.WithAlpha(below.a * (1 - paint.a));
  }
  return below;
}

Color Ramp::operator()(float t) const {
  // The first stop beyond t. Where two stops share a place, the later one wins from there on,
  // which makes a hard edge and never hands LinearStep an empty stretch. There must be at least
  // one stop.
  const auto next = std::ranges::upper_bound(stops, t, {}, &Stop::at);
  if (next == stops.begin()) return next->color;
  const Stop& last = next[-1];
  return next == stops.end() ? last.color : Mix(last.color, next->color, LinearStep(last.at, next->at, t));
}

}  // namespace bake

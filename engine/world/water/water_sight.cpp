#include "engine/world/water/water_sight.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "engine/entity/entity.h"
#include "engine/render/kernel/transforms.h"
#include "engine/render/kernel/view.h"
#include "engine/world/terrain/terrain2.h"
#include "engine/world/terrain/terrain3.h"
#include "engine/world/terrain/terrain_core.h"
#include "engine/world/water/water_plane.h"

// The ground is a height field drawn opaque, from above. A ray from the eye that lies above it where it leaves the near
// plane and below it somewhere before it reaches a water has met its top first, so the water is hidden there. The
// view is cut into wedges of headings; over each the ground is marched outward in steps that grow with distance,
// keeping the lowest that the drawn ground can lie over the step (TerDrawnHeightRange), and a ray of a given slope is
// hidden once it runs below that before it can come down to the water's top. The slopes that stay map onto the
// screen: with a level camera a slope's image moves one way as the heading does, and a heading's one way as the slope
// does, so the corners of a wedge's range of headings and slopes bound its part of the picture.

namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr float kPi = std::numbers::pi_v<float>;

constexpr int kWedges = 48;
constexpr float kFirstStep = 0.5f;    // world units along the ground
constexpr float kStepGrowth = 0.04f;  // of the distance
constexpr int kMaxSteps = 400;
// Depths are stored with a finite precision, so the ground hides water only well in front of it.
constexpr float kDepthShare = 0.01f;
constexpr float kDepthGap = 0.1f;  // world units
constexpr float kSlopeSlack = 1e-4f;
constexpr float kPixelSlack = 2;      // the rasteriser snaps corners to a grid of its own, and the map is filtered
constexpr float kLevelSlack = 1e-4f;  // of a level camera's right axis, upwards

struct Ground {
  const TERRAINCORE* core = nullptr;
  float lodDistance = 0;
};

struct Sight {
  VECTOR3 eye;             // where the rays start
  VECTOR3 ahead;           // level and of unit length
  VECTOR3 right;           // level
  float forwardLevel = 0;  // the length of the forward axis's level part
  float forwardY = 0;
};

VECTOR3 Heading(const Sight& sight, float angle) {
  return sight.ahead * std::cos(angle) + sight.right * std::sin(angle);
}

float HeadingOf(const Sight& sight, VECTOR3 direction) {
  return std::atan2(Vec3Dot(direction, sight.right), Vec3Dot(direction, sight.ahead));
}

// Rays through the picture that all start at the eye: clip w is the depth along the view. A parallel projection, as a
// map's camera has, keeps w at 1, and its rays start all over the near plane.
bool IsFromOneEye(const MAT4& projection) {
  return projection.m[0][3] == 0 && projection.m[1][3] == 0 && projection.m[2][3] > 0 && projection.m[3][3] == 0;
}

VECTOR3 Unproject(const MAT4& toWorld, float x, float y, float z) {
  const VECTOR4 point = Vec4Transform({x, y, z, 1}, toWorld);
  return VECTOR3{point.x, point.y, point.z} / point.w;
}

// The drawn ground that hides what lies under it from this eye: it must lie below every ray where it leaves the
// near plane, and then cover the whole way from there.
void AddGround(std::vector<Ground>& grounds, const ENTTERRAINBASE& terrain, VECTOR3 eye, float nearReach) {
  const TERRAINCORE* const core = terrain.Core();
  if (!core || !terrain.ShouldDraw() || !(core->scale > 0)) return;
  const VECTOR3 low = (eye - core->position - VECTOR3{nearReach, 0, nearReach}) / core->scale;
  const VECTOR3 high = (eye - core->position + VECTOR3{nearReach, 0, nearReach}) / core->scale;
  const HeightSpan span =
      TerDrawnHeightRange(*core, low.x, low.z, high.x, high.z, gView.cameraPos, terrain.detailControl);
  if (span.high * core->scale + core->position.y < eye.y - nearReach) grounds.push_back({core, terrain.detailControl});
}

// The lowest that any of the grounds is drawn over a rectangle of world units; -inf where none is.
float LowestGround(const std::vector<Ground>& grounds, float x0, float z0, float x1, float z1) {
  float lowest = -kInfinity;
  for (const Ground& ground : grounds) {
    const TERRAINCORE& core = *ground.core;
    const float s = core.scale;
    const HeightSpan span =
        TerDrawnHeightRange(core, (x0 - core.position.x) / s, (z0 - core.position.z) / s, (x1 - core.position.x) / s,
                            (z1 - core.position.z) / s, gView.cameraPos, ground.lodDistance);
    lowest = std::max(lowest, span.low * s + core.position.y);
  }
  return lowest;
}

struct Water {
  BOX3 box;
  float reach = 0;  // the bumps' shift, a share of the picture
  float first = 0;  // headings of its level footprint
  float last = 0;
  float nearest = 0;  // level distances from the eye to its footprint
  float farthest = 0;
};

// False when the eye is over the water or below its top.
bool Describe(const Sight& sight, const ENTWATERPLANE2& plane, Water& water) {
  const BOX3& box = plane.collisionBox;
  const VECTOR3 eye = sight.eye;
  if (!(eye.y > box.max.y)) return false;
  if (eye.x >= box.min.x && eye.x <= box.max.x && eye.z >= box.min.z && eye.z <= box.max.z) return false;
  water.box = box;
  water.reach = plane.BumpReach();
  const VECTOR3 centre = BoxCenter(box) - eye;
  const float middle = HeadingOf(sight, centre);
  float least = kInfinity, most = -kInfinity;
  water.farthest = 0;
  for (int i = 0; i < 4; ++i) {
    const VECTOR3 corner = VECTOR3{i & 1 ? box.max.x : box.min.x, 0, i & 2 ? box.max.z : box.min.z} - eye;
    const VECTOR3 level = {corner.x, 0, corner.z};
    float turn = HeadingOf(sight, level) - middle;
    if (turn > kPi) turn -= 2 * kPi;
    if (turn < -kPi) turn += 2 * kPi;
    least = std::min(least, turn);
    most = std::max(most, turn);
    water.farthest = std::max(water.farthest, Vec3Length(level));
  }
  water.first = middle + least;
  water.last = middle + most;
  const float dx = std::max({box.min.x - eye.x, 0.0f, eye.x - box.max.x});
  const float dz = std::max({box.min.z - eye.z, 0.0f, eye.z - box.max.z});
  water.nearest = std::sqrt(dx * dx + dz * dz);
  return water.nearest > 0;
}

// The part of [from, to] that the water's headings cover, which may be given a turn more or less.
bool Overlap(const Water& water, float& from, float& to) {
  for (const float turn : {0.0f, 2 * kPi, -2 * kPi}) {
    const float first = std::max(from, water.first + turn), last = std::min(to, water.last + turn);
    if (first <= last) {
      from = first;
      to = last;
      return true;
    }
  }
  return false;
}

struct Step {
  float outer = 0;  // level distance where it ends
  float hides = 0;  // a ray of a lower slope is hidden within the step
  float reach = 0;  // for a ray that comes down to the water no nearer than this
};

// The slopes of the wedge's rays that may see the water, or false for none.
bool SeenSlopes(const Sight& sight, const Water& water, const std::vector<Step>& steps, float& lowest, float& highest) {
  const float drop = sight.eye.y - water.box.max.y;
  const float floor = -(sight.eye.y - water.box.min.y) / water.nearest;  // steeper ones pass under it
  const float ceiling = -drop / water.farthest;                          // shallower ones pass over it
  lowest = kInfinity;
  highest = -kInfinity;
  // A ray of slope s comes down to the water's top at level distance drop / -s, and can meet the water no nearer than
  // that or its nearest edge. Band n holds the slopes for which the first n steps lie before that.
  const auto bandStart = [&](size_t n) {
    if (n == 0) return -kInfinity;
    if (n > steps.size()) return 0.0f;
    return steps[n - 1].reach <= water.nearest ? -kInfinity : -drop / steps[n - 1].reach;
  };
  float hidden = -kInfinity;
  for (size_t n = 0; n <= steps.size(); ++n) {
    if (n > 0) hidden = std::max(hidden, steps[n - 1].hides - kSlopeSlack);
    const float from = std::max({bandStart(n), hidden, floor}), to = std::min(bandStart(n + 1), ceiling);
    if (from > to) continue;
    lowest = std::min(lowest, from);
    highest = std::max(highest, to);
  }
  return lowest <= highest;
}

}  // namespace

gpu::Rect SeenWaterArea(gpu::Rect around, int width, int height) {
  if (around.width <= 0 || around.height <= 0 || gTransforms.enabledClipPlane >= 0) return around;
  if (!IsFromOneEye(gTransforms.projection)) return around;
  const MAT4 toWorld = Mat4InverseRigid(gTransforms.view);
  Sight sight;
  sight.eye = toWorld.Row(3);
  sight.right = toWorld.Right();
  const VECTOR3 forward = toWorld.Forward();
  sight.forwardLevel = std::hypot(forward.x, forward.z);
  sight.forwardY = forward.y;
  if (!(std::abs(sight.right.y) <= kLevelSlack) || !(sight.forwardLevel > 1e-3f)) return around;
  sight.ahead = VECTOR3{forward.x, 0, forward.z} / sight.forwardLevel;

  // The headings that the picture spans; a picture that holds the view straight up or down spans all.
  const MAT4 fromClip = Mat4Inverse(gTransforms.viewProj);
  float first = kInfinity, last = -kInfinity, nearReach = 0;
  for (const float x : {-1.0f, 1.0f}) {
    for (const float y : {-1.0f, 1.0f}) {
      const VECTOR3 direction = Unproject(fromClip, x, y, 0.5f) - sight.eye;
      if (!(Vec3Dot(direction, sight.ahead) > 0)) return around;
      first = std::min(first, HeadingOf(sight, direction));
      last = std::max(last, HeadingOf(sight, direction));
      nearReach = std::max(nearReach, Vec3Distance(Unproject(fromClip, x, y, 0), sight.eye));
    }
  }
  if (!(first < last) || !std::isfinite(nearReach)) return around;

  // Kept from frame to frame, so that a steady frame allocates nothing; only the main thread draws.
  static std::vector<Water> waters;
  static std::vector<Ground> grounds;
  static std::vector<float> edges;
  static std::vector<Step> steps;
  waters.clear();
  float farthest = 0;
  for (const ENTWATERPLANE2& plane : EntInstances<ENTWATERPLANE2>()) {
    if (!D3dIsWorldBoxVisible(plane.collisionBox)) continue;
    Water water;
    if (!Describe(sight, plane, water)) return around;
    float from = first, to = last;
    if (!Overlap(water, from, to)) continue;
    waters.push_back(water);
    farthest = std::max(farthest, water.farthest);
  }
  if (waters.empty()) return {};

  grounds.clear();
  for (const ENTTERRAIN3& terrain : EntInstances<ENTTERRAIN3>()) AddGround(grounds, terrain, sight.eye, nearReach);
  for (const ENTTERRAIN2& terrain : EntInstances<ENTTERRAIN2>()) AddGround(grounds, terrain, sight.eye, nearReach);

  edges.assign(1, 0);
  while (edges.back() < farthest) {
    const float next = edges.back() + std::max(kFirstStep, kStepGrowth * edges.back());
    edges.push_back(edges.size() == kMaxSteps ? farthest : next);
  }

  const float wedge = (last - first) / kWedges;
  // Within a wedge the arc at a step's outer edge lies inside the lines to where its two sides meet the tangent there.
  const float tangentReach = 1 / std::cos(wedge / 2);
  PictureBounds seen;
  steps.assign(edges.size() - 1, {});
  for (int w = 0; w < kWedges; ++w) {
    const float start = first + w * wedge, end = w == kWedges - 1 ? last : start + wedge;
    bool wanted = false;
    for (const Water& water : waters) {
      float from = start, to = end;
      wanted |= Overlap(water, from, to);
    }
    if (!wanted) continue;

    const VECTOR3 side0 = Heading(sight, start), side1 = Heading(sight, end);
    for (size_t k = 0; k < steps.size(); ++k) {
      const float inner = edges[k], outer = edges[k + 1];
      float x0 = kInfinity, z0 = kInfinity, x1 = -kInfinity, z1 = -kInfinity;
      for (const VECTOR3 corner :
           {side0 * inner, side1 * inner, side0 * (outer * tangentReach), side1 * (outer * tangentReach)}) {
        x0 = std::min(x0, sight.eye.x + corner.x), x1 = std::max(x1, sight.eye.x + corner.x);
        z0 = std::min(z0, sight.eye.z + corner.z), z1 = std::max(z1, sight.eye.z + corner.z);
      }
      const float ground = LowestGround(grounds, x0, z0, x1, z1) - sight.eye.y;
      // Below a ground lower than the eye a ray runs soonest at the step's far end; below a higher one, at its near
      // end.
      float hides = -kInfinity;
      if (ground < 0)
        hides = ground / outer;
      else if (inner > 0)
        hides = ground / inner;
      steps[k] = {outer, hides, outer * (1 + kDepthShare) + kDepthGap};
    }

    for (const Water& water : waters) {
      float from = start, to = end, lowest = 0, highest = 0;
      if (!Overlap(water, from, to) || !SeenSlopes(sight, water, steps, lowest, highest)) continue;
      const float marginX = water.reach * width + kPixelSlack, marginY = water.reach * height + kPixelSlack;
      std::array<float, 3> headings = {from, to, std::clamp(0.0f, from, to)};
      for (const float heading : headings) {
        for (const float slope : {lowest, highest}) {
          // Across the wedge the image must move one way only: true unless the view and the ray are both steep.
          if (!(sight.forwardLevel + slope * sight.forwardY * std::cos(heading) > 0)) return around;
          const VECTOR3 point = sight.eye + Heading(sight, heading) + VECTOR3{0, slope, 0};
          const VECTOR4 clip = Vec4Transform({point.x, point.y, point.z, 1}, gTransforms.viewProj);
          if (!(clip.w > 1e-6f)) return around;
          seen.Add(clip, marginX, marginY);
        }
      }
    }
  }
  if (seen.IsEmpty()) return {};
  const gpu::Rect area = seen.Within(width, height);
  const int left = std::max(area.x, around.x), top = std::max(area.y, around.y);
  const int right = std::min(area.x + area.width, around.x + around.width);
  const int bottom = std::min(area.y + area.height, around.y + around.height);
  if (right <= left || bottom <= top) return {};
  return {left, top, right - left, bottom - top};
}

void PictureBounds::Add(const VECTOR4& clip, float marginX, float marginY) {
  const Pixel pixel = {gView.x + (clip.x / clip.w + 1) / 2 * gView.width,
                       gView.y + (1 - clip.y / clip.w) / 2 * gView.height};
  low = {std::min(low.x, pixel.x - marginX), std::min(low.y, pixel.y - marginY)};
  high = {std::max(high.x, pixel.x + marginX), std::max(high.y, pixel.y + marginY)};
}

gpu::Rect PictureBounds::Within(int width, int height) const {
  const auto within = [](float value, int size) {
    return static_cast<int>(std::clamp(value, 0.0f, static_cast<float>(size)));
  };
  const int left = within(std::floor(low.x), width), top = within(std::floor(low.y), height);
  const int right = within(std::ceil(high.x), width), bottom = within(std::ceil(high.y), height);
  return {left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
}

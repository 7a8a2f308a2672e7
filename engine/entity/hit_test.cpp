/*
 * Walks an entity tree and collects what a ray, a segment or a shot's sphere touches, writing into
 * the caller's span and returning the part that it filled. The ray and segment queries share one
 * walk, which sorts by distance and keeps the nearest when the span is full. The shot queries fill
 * it in the order of the walk instead and add nothing once it is full. An entity's query bits
 * decide whether it is tested at all.
 */
#include "engine/entity/hit_test.h"

#include <algorithm>
#include <cmath>

#include "engine/entity/ent_tree.h"

namespace {

constexpr float kMinSegmentLength = 0.1f;
constexpr float kNoDistance = -1;
// Of the places where a shot's path is tried: no farther apart than its radius, and no more of them than this.
constexpr float kMinShotStep = 0.05f;
constexpr int kMostShotSteps = 200;

// `test` gives the distance of an entity's hit.
template <class Test>
std::span<ENTHITREC> NearestHits(ENTBASE* root, uint32_t query, std::span<ENTHITREC> hits, const Test& test) {
  size_t count = 0;
  EntVisitAll(root, [&](ENTBASE& entity) {
    if (!(entity.GetHitQueries() & query)) return;
    if (const std::optional<float> distance = test(entity)) count = EntHitListInsert(hits, count, {&entity, *distance});
  });
  return hits.first(count);
}

std::optional<ENTHITREC> TestShot(ENTBASE& entity, VECTOR3 centre, float radius) {
  const uint32_t queries = entity.GetHitQueries();
  // The graded test has precedence: an entity with both bits that gets a grade of 0 or less is a
  // miss, and its plain test is not tried.
  if (queries & kHitByShotDistance) {
    if (const float grade = entity.ShotHitDistance(centre, radius); grade > 0)
      return ENTHITREC{&entity, kNoDistance, entity.CopyPos(), 0, grade};
  } else if (queries & kHitByShot) {
    if (const std::optional<ShotHit> hit = entity.ShotHitTest(centre, radius))
      return ENTHITREC{&entity, kNoDistance, hit->point, hit->radius, 1};
  }
  return {};
}

}  // namespace

std::span<ENTHITREC> EntHitTestRay(ENTBASE* root, VECTOR3 origin, VECTOR3 direction, std::span<ENTHITREC> hits) {
  return NearestHits(root, kHitByRay, hits, [&](ENTBASE& entity) { return entity.RayHitTest(origin, direction); });
}

std::span<ENTHITREC> EntHitTestSegment(ENTBASE* root, VECTOR3 from, VECTOR3 to, std::span<ENTHITREC> hits) {
  const float length = std::max(Vec3Distance(from, to), kMinSegmentLength);
  return EntHitTestSegmentTree(root, from, Vec3Normalize(to - from), length, hits);
}

std::span<ENTHITREC> EntHitTestSegmentTree(ENTBASE* root, VECTOR3 origin, VECTOR3 unitDirection, float length,
                                           std::span<ENTHITREC> hits) {
  return NearestHits(root, kHitBySegment, hits,
                     [&](ENTBASE& entity) { return entity.RayHitTestMax(origin, unitDirection, length); });
}

std::span<ENTHITREC> EntHitTestShot(ENTBASE* root, VECTOR3 centre, float radius, std::span<ENTHITREC> hits) {
  size_t count = 0;
  EntVisitAll(root, [&](ENTBASE& entity) {
    const std::optional<ENTHITREC> hit = TestShot(entity, centre, radius);
    if (hit && count < hits.size()) hits[count++] = *hit;
  });
  return hits.first(count);
}

std::span<ENTHITREC> EntHitTestShotPath(ENTBASE* root, VECTOR3 from, float fromRadius, VECTOR3 to, float toRadius,
                                        std::span<ENTHITREC> hits) {
  const float length = Vec3Distance(from, to);
  // A way of 3 at radius 0.5 gives 6 steps. A way of 20 at radius 0 counts as radius 0.05, which
  // would need about 400 steps and is cut to 200. The lower bound of 1 still tests a sphere that
  // did not move.
  const int steps =
      std::clamp(static_cast<int>(std::ceil(length / std::max(fromRadius, kMinShotStep))), 1, kMostShotSteps);
  // Only what the sphere around the whole way touches can be touched on it.
  const VECTOR3 middle = Vec3Lerp(from, to, 0.5f);
  // No point of the way is farther from the middle than half its length: a way of 3 with radii 0.5
  // and 0.8 gives 1.5 + 0.8 = 2.3.
  const float reach = length / 2 + std::max(fromRadius, toRadius);
  size_t count = 0;
  EntVisitAll(root, [&](ENTBASE& entity) {
    if (count == hits.size() || !TestShot(entity, middle, reach)) return;
    std::optional<ENTHITREC> deepest;
    // Step 0 is left out, so a touch at `from` alone does not count; the last step lies exactly at
    // `to`.
    for (int step = 1; step <= steps; ++step) {
      const float along = static_cast<float>(step) / static_cast<float>(steps);
      const std::optional<ENTHITREC> hit =
          TestShot(entity, Vec3Lerp(from, to, along), std::lerp(fromRadius, toRadius, along));
      // Only a greater value replaces the hit. Ungraded hits have the value 1 throughout, so for
      // them the first touch on the way stays.
      if (hit && (!deepest || hit->value > deepest->value)) deepest = hit;
    }
    if (deepest) hits[count++] = *deepest;
  });
  return hits.first(count);
}

size_t EntHitListInsert(std::span<ENTHITREC> hits, size_t count, const ENTHITREC& hit) {
  size_t place = 0;
  while (place < count && !(hits[place].distance > hit.distance)) ++place;
  // The list is full of hits that are at least as near, or the span is empty.
  if (place == hits.size()) return count;
  count = std::min(count + 1, hits.size());
  // The count already includes the new hit, so in a full list the last one is overwritten:
  // inserting 2 into 1, 3, 5 with room for three gives 1, 2, 3.
  std::shift_right(hits.begin() + place, hits.begin() + count, 1);
  hits[place] = hit;
  return count;
}

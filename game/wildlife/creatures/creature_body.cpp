/*
 * Animates, draws and hit-tests one skinned model, whose instance comes from shelves shared by all
 * bodies, one shelf for each stocked file. Stock fills a shelf, Load takes from it, and destroying
 * the body, assigning to it or loading again offers the instance back. The hit tests use spheres
 * that follow the bones, placed in the world by the caller's matrix.
 */
#include "game/wildlife/creatures/creature_body.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/entity/ent_typical.h"
#include "engine/platform/files/data_path.h"
#include "engine/render/kernel/transforms.h"

namespace {

// The instances made ahead for one model file. `ready` has room for all that are stocked, so that putting one back
// allocates nothing.
struct Shelf {
  std::string file;
  ResRef<HYPMODEL2> model;  // null when it could not be loaded
  // Counts the instances lent out as well, so `ready` may hold fewer than this.
  size_t stocked = 0;
  std::vector<std::unique_ptr<ANIMMODEL>> ready;
};

// Never destroyed, as the last creatures may go after the statics and give their instances back.
std::vector<Shelf>& Shelves() {
  static std::vector<Shelf>& shelves = *new std::vector<Shelf>;
  return shelves;
}

Shelf* ShelfOf(std::string_view file) {
  for (Shelf& shelf : Shelves())
    if (shelf.file == file) return &shelf;
  return nullptr;
}

// The next ready instance, else a new one.
std::unique_ptr<ANIMMODEL> MakeInstance(std::string_view file) {
  if (file.empty()) return nullptr;
  Shelf* const shelf = ShelfOf(file);
  if (!shelf) {
    // Without a shelf the model file is loaded for this one body, and its instance finds no shelf
    // to return to.
    const ResRef<HYPMODEL2> model = HypModelLoad(ENTTYPICAL::gDp.Make(file));
    return AnimModelCreate(model);
  }
  if (shelf->ready.empty()) return AnimModelCreate(shelf->model);
  std::unique_ptr<ANIMMODEL> taken = std::move(shelf->ready.back());
  shelf->ready.pop_back();
  return taken;
}

// Onto its model's shelf while that lacks one of those stocked; else it is destroyed.
void GiveBack(std::unique_ptr<ANIMMODEL> instance) {
  if (!instance) return;
  // Matched by model, as the instance does not carry its file name. A shelf whose model is missing
  // never matches.
  const auto shelf =
      std::ranges::find_if(Shelves(), [&](const Shelf& s) { return s.model.Get() == &instance->Model(); });
  // The room is checked before Reset, so that an instance about to be destroyed is not reset
  // first.
  if (shelf == Shelves().end() || shelf->ready.size() >= shelf->stocked || !instance->Reset()) return;
  shelf->ready.push_back(std::move(instance));
}

}  // namespace

CreatureBody& CreatureBody::operator=(CreatureBody&& other) noexcept {
  if (this == &other) return *this;
  // Must come before the move below, which would destroy the old instance instead of shelving it.
  GiveBack(std::move(instance));
  instance = std::move(other.instance);
  zones = other.zones;
  rootBone = other.rootBone;
  return *this;
}

CreatureBody::~CreatureBody() { GiveBack(std::move(instance)); }

void CreatureBody::Stock(std::string_view file, size_t count) {
  if (file.empty()) return;
  Shelf* shelf = ShelfOf(file);
  if (!shelf) shelf = &Shelves().emplace_back(Shelf{std::string(file), HypModelLoad(ENTTYPICAL::gDp.Make(file)), {}});
  // The shelf stays even so: MakeInstance finds it and does not try the file again.
  if (!shelf->model) return;
  shelf->stocked += count;
  shelf->ready.reserve(shelf->stocked);
  for (size_t made = 0; made < count; ++made) shelf->ready.push_back(AnimModelCreate(shelf->model));
}

void CreatureBody::Unstock(std::string_view file, size_t count) {
  Shelf* const shelf = ShelfOf(file);
  if (!shelf) return;
  // With 6 stocked, 4 of them ready and 2 lent, taking off 3 leaves 3 stocked and 3 ready. The 2
  // lent ones then find the shelf full and are destroyed on their return.
  shelf->stocked -= std::min(count, shelf->stocked);
  shelf->ready.resize(std::min(shelf->ready.size(), shelf->stocked));
  if (shelf->stocked == 0) Shelves().erase(Shelves().begin() + (shelf - Shelves().data()));
}

void CreatureBody::ClearStock() { Shelves().clear(); }

bool CreatureBody::Load(std::string_view file, float skinnedDistance, float farDistance) {
  zones = {};
  rootBone = -1;
  // Given back before the next is taken, so that loading the same file again can reuse this very
  // instance.
  GiveBack(std::move(instance));
  instance = MakeInstance(file);
  if (!instance) return false;
  instance->skinnedDistance = skinnedDistance;
  instance->farDistance = farDistance;
  const std::vector<HYPZONE>& all = instance->Model().zones;
  // A view into the model's own list, so it is good only while the model lives. Of 12 zones the
  // first 10 count.
  zones = std::span(all).first(std::min(all.size(), kMaxZones));
  rootBone = instance->FindBone("Bip01");
  return true;
}

void CreatureBody::Blend(int clip, float weight, float delay) {
  if (instance) instance->BlendCycle(clip, weight, delay);
}

void CreatureBody::BlendAtRandomTime(int clip, float weight, float delay) {
  if (instance) instance->BlendCycleRandomTime(clip, weight, delay);
}

void CreatureBody::Clear(int clip, float delay) {
  if (instance) instance->ClearCycle(clip, delay);
}

float CreatureBody::Length(int clip) const { return instance ? instance->Model().GetAnimDuration(clip) : 0; }

void CreatureBody::Animate(float dt) {
  if (instance) instance->Update(dt);
}

void CreatureBody::PrefetchPose() const {
  if (instance) instance->PrefetchPose();
}

void CreatureBody::SetAlpha(float alpha) {
  if (instance) instance->alpha = alpha;
}

AnimDrawResult CreatureBody::Draw(const MAT4& placement) {
  if (!instance) return kAnimCannotDraw;
  D3dSetWorld(kHypAxisConversion * placement);
  return instance->Draw();
}

// Needs a model and a zone below NumZones. The hit tests meet both, as a body without a model has
// no zones.
VECTOR3 CreatureBody::ZoneCentre(int zone, const MAT4& placement) const {
  return Vec3TransformPoint(instance->GetBonePos(zones[zone].boneId) + zones[zone].offset, placement);
}

std::optional<ZoneHit> CreatureBody::RayHit(const RAY3& ray, const MAT4& placement, float radiusScale) const {
  const auto meet = [&](int zone) -> std::optional<ZoneHit> {
    const VECTOR3 centre = ZoneCentre(zone, placement);
    // Distance along the ray to the point nearest the centre, which holds only for a direction of
    // length 1.
    const float along = Vec3Dot(centre - ray.origin, ray.direction);
    // Pythagoras: a radius of 5 passed at a distance of 3 gives a half chord of 4. With `along` at
    // 10 the ray enters at 6 and leaves at 14.
    const float halfChordSq = FltSquare(zones[zone].radius * radiusScale) - Vec3DistSq(ray.At(along), centre);
    if (halfChordSq < 0) return {};
    const float halfChord = std::sqrt(halfChordSq);
    // The whole sphere lies behind the start of the ray.
    if (along + halfChord < 0) return {};
    return ZoneHit{zone, centre, along - halfChord, along + halfChord};
  };
  if (zones.empty() || !meet(0)) return {};
  // The order of the zones decides, not the distance, so a nearer zone further down the list
  // loses.
  for (int zone = 1; zone < NumZones(); ++zone)
    if (const auto hit = meet(zone)) return hit;
  return {};
}

std::optional<ShotHit> CreatureBody::SphereHit(VECTOR3 centre, float radius, const MAT4& placement) const {
  for (int zone = 0; zone < NumZones(); ++zone) {
    const ShotHit touched{ZoneCentre(zone, placement), zones[zone].radius};
    const bool overlaps = SphereOverlapsSphere(centre, radius, touched.point, touched.radius);
    // Zone 0 is a cheap early way out: when it is missed, no other zone is tested.
    if (zone == 0 && !overlaps) return {};
    if (zone > 0 && overlaps) return touched;
  }
  return {};
}

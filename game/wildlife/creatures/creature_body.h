#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "engine/entity/ent_queries.h"
#include "engine/render/skinned/anim_model.h"

// The zone that a ray met.
struct ZoneHit {
  int zone = 0;
  VECTOR3 centre;
  float nearDistance = 0;  // negative when the ray starts inside
  float farDistance = 0;
};

// The skinned model of an animal, a bird or a fish, with its hit zones. While it has no model it does nothing, is never
// hit, and its clips are 0 seconds long. `placement` is the entity's model matrix.
class CreatureBody {
 public:
  static constexpr size_t kMaxZones = 10;

  CreatureBody() = default;
  CreatureBody(CreatureBody&& other) noexcept = default;
  CreatureBody& operator=(CreatureBody&& other) noexcept;
  // Its instance goes back to the stock of its model, if that has room.
  ~CreatureBody();

  // The file is below the data folder. False leaves it without a model. Reads no file and allocates nothing while the
  // stock holds a ready instance of it.
  bool Load(std::string_view file, float skinnedDistance, float farDistance);
  // Makes `count` more instances of the file's model ahead, for creatures that appear while the stage plays. A model
  // that cannot be loaded is stocked as missing, so that its Loads read no file either. The stock keeps room for all
  // of them: an instance that a body lets go of is made new again and put back while the stock lacks it, so that the
  // creatures of any number of flushes and drives take their models from it.
  static void Stock(std::string_view file, size_t count);
  // Lets go of `count` of the instances stocked, those ready first, and of the model when none is stocked.
  static void Unstock(std::string_view file, size_t count);
  // What the stock holds for the world that goes.
  static void ClearStock();
  // May be null.
  ANIMMODEL* Instance() const { return instance.get(); }

  void Blend(int clip, float weight, float delay);
  void BlendAtRandomTime(int clip, float weight = 1, float delay = 1);
  void Clear(int clip, float delay);
  float Length(int clip) const;
  void Animate(float dt);
  // Before the frame's other work, when it will be animated (see ANIMMODEL::PrefetchPose).
  void PrefetchPose() const;
  void SetAlpha(float alpha);

  AnimDrawResult Draw(const MAT4& placement);
  // What takes the model's box, which has z up, into the world.
  MAT4 BoxMatrix(const MAT4& placement) const { return rootBone < 0 ? placement : kHypAxisConversion * placement; }

  // Zone 0 encloses the others, and meeting it alone is a miss. Of the others, the first that is met counts.
  int NumZones() const { return static_cast<int>(zones.size()); }
  VECTOR3 ZoneCentre(int zone, const MAT4& placement) const;
  std::optional<ZoneHit> RayHit(const RAY3& ray, const MAT4& placement, float radiusScale = 1) const;
  std::optional<ShotHit> SphereHit(VECTOR3 centre, float radius, const MAT4& placement) const;

 private:
  std::unique_ptr<ANIMMODEL> instance;
  std::span<const HYPZONE> zones;  // the model's
  int rootBone = -1;
};

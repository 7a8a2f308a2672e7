/*
 * Keeps a fixed set of sprite slots that SpawnSplash fills and Draw shows and frees again.
 * SpawnSplash finds the manager that last ran Init through the shared state, and does nothing if
 * there is none or if Start has not yet made any slots. Spawn times are read from the manager's
 * own clock, which only Update advances, so splashes stand still when it is not updated. The
 * material, mesh and textures belong to the class and are released together when it unloads.
 */
#include "game/player/splash_manager.h"

#include <algorithm>

#include "engine/entity/entity.h"
#include "engine/platform/convert.h"
#include "engine/platform/files/data_path.h"
#include "engine/platform/random.h"
#include "engine/render/draw/procedural_meshes.h"
#include "engine/render/kernel/transforms.h"
#include "engine/render/material/draw_with.h"
#include "engine/render/material/material_slots.h"
#include "engine/render/material/pass_states.h"
#include "engine/render/texture/texture.h"

namespace {

// This is 60 degrees.
constexpr float kLean = 1.0471973f;  // from the vertical
constexpr float kMostTiltA = 0.09817475f;
// Slots 0 and 1 use the single picture, 2 and 3 the drops, 4 and 5 the single one again.
constexpr size_t kDropsBit = 2;  // of a slot's number: the two pictures take turns in pairs

struct Shared {
  EntRef<ENTSPLASH2MGR> manager;
  ResRef<SHADER1> material;
  std::unique_ptr<MESHBUFFER> quad;
  ResRef<I3DTEXTURE2> single;
  ResRef<I3DTEXTURE2> drops;
} shared;

// `age` runs from 0 to 1.
void DrawSprite(const ENTSPLASH2MGR::Sprite& sprite, float age, const I3DTEXTURE2* texture) {
  const float height = age * sprite.height;
  // The fade is slow at first and quick at the end: alpha is 255 at age 0, about 191 at age 0.5
  // and 0 at age 1.
  const uint32_t alpha = ToInt((1 - age * age) * 255 + 0.5f);
  // The order matters: the sprite is sized, raised by half its height, leaned, turned and only
  // then moved. Raising it before the lean keeps its foot at the spawn point while it grows.
  D3dSetWorld(Mat4Scaling({sprite.width, height, 1}) * Mat4Translation({0, height / 2, 0}) *
              Mat4RotationX(sprite.tiltA + sprite.tiltB) * Mat4RotationY(sprite.angle) *
              Mat4Translation(sprite.position));
  MatSlotSetTexture(0, texture);
  MatSlotSetColor(0, alpha << 24 | 0xFFFFFF);
  DrawWith(shared.material, [] {
    D3dUseDepth(true);
    // Sprites are tested against the scene's depth but do not write their own, so overlapping ones
    // do not cut each other off.
    D3dSetZWrite(false);
    D3dUseAdditiveBlend();
    shared.quad->Draw();
  });
}

}  // namespace

void ENTSPLASH2MGR::RegisterProperties(PropertyList<ENTSPLASH2MGR>& props) {
  AddName(props);
  AddDrawLayer(props);
  props.Int("numSlots", &Self::numSlots, 100);
}

void ENTSPLASH2MGR::OnRegisterClass(std::string_view dataPath) {
  shared.material = SHADER1::Find("Hud");
  shared.quad = D3dMeshQuadXY();
  shared.single = I3DTEXTURE2::Load(gDp.Make("SplashEffectSingle.dds"));
  shared.drops = I3DTEXTURE2::Load(gDp.Make("SplashEffectDrops.dds"));
}

void ENTSPLASH2MGR::OnUnloadClass() { shared = {}; }

void ENTSPLASH2MGR::SpawnSplash(VECTOR3 point, float radius, int count, float durationMin, float durationMax,
                                float heightMin, float heightMax, float widthMin, float widthMax) {
  ENTSPLASH2MGR* const manager = shared.manager;
  if (!manager || manager->sprites.empty()) return;
  for (int i = 0; i < count; ++i) {
    Sprite& sprite = manager->ChooseSlot();
    sprite.angle = SlRandFloat(kTwoPi);
    // The same angle places the sprite on the circle and later turns it, so every sprite stands in
    // the same way to the centre.
    sprite.position = point + Vec3TransformDir({0, 0, radius}, Mat4RotationY(sprite.angle));
    sprite.duration = SlRandFloatRange(durationMin, durationMax);
    sprite.height = SlRandFloatRange(heightMin, heightMax);
    sprite.width = SlRandFloatRange(widthMin, widthMax);
    sprite.tiltA = SlRandFloat(kMostTiltA);
    sprite.tiltB = kLean - sprite.tiltA;
    // Writing the time is what takes the slot, so the next pass of the loop no longer finds it
    // free.
    sprite.spawnTime = manager->clock;
  }
}

ENTSPLASH2MGR::Sprite& ENTSPLASH2MGR::ChooseSlot() {
  const auto unused = std::ranges::find_if(sprites, &Sprite::IsFree);
  return unused != sprites.end() ? *unused : *std::ranges::max_element(sprites, {}, &Sprite::spawnTime);
}

int ENTSPLASH2MGR::Init() {
  Super::Init();
  shared.manager = this;
  return 0;
}

int ENTSPLASH2MGR::Start() {
  Super::Start();
  // A negative count becomes 0, which leaves no slots and turns SpawnSplash into a no-op. A
  // restart also drops the sprites in flight.
  sprites.assign(std::max(numSlots, 0), {});
  return Recalc();
}

int ENTSPLASH2MGR::Update(float dt) {
  clock += dt;
  return kVisitChildren;
}

int ENTSPLASH2MGR::Draw() {
  if (!ShouldDraw() || !shared.single || !shared.drops) return kVisitChildren;
  for (size_t i = 0; i < sprites.size(); ++i) {
    Sprite& sprite = sprites[i];
    if (sprite.IsFree()) continue;
    // Expired sprites are freed first, so the age passed on does not exceed 1. The test of the
    // duration that follows keeps a zero from being divided by.
    if (sprite.spawnTime + sprite.duration < clock)
      sprite.spawnTime = Sprite::kFree;
    else if (sprite.duration > 0)
      DrawSprite(sprite, (clock - sprite.spawnTime) / sprite.duration, i & kDropsBit ? shared.drops : shared.single);
  }
  return kVisitChildren;
}

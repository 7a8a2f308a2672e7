// An animal's dust, blood and sparkles. The sprays are its siblings, so that their particles outlive it.

#include <algorithm>
#include <vector>

#include "engine/entity/entity.h"
#include "engine/scene/effects/particle_spray.h"
#include "game/wildlife/animals/animal.h"

namespace {

constexpr float kSparkleInterval = 0.1f;
constexpr char kDustTexture[] = "Models\\Effects\\SmokeTrail2";
constexpr int kDustParticles = 40;

// Dust sprays made while the stage loads and lent to the animals that it spawns, so that a spawn makes no entity,
// particle store or billboard slot. One is free again once its borrower has stopped its dust or is gone; its last
// particles fade where they were. They are the world's, and go with it.
struct StockedDust {
  EntRef<PARTICLESPRAY> spray;
  EntRef<ENTANIMAL1> borrower;
};
std::vector<StockedDust> gDustStock;

// A spray that emits nothing until it is given a rate; it lives until it is shut down.
PARTICLESPRAY* CreateSprayIn(ENTBASE* parent, VECTOR3 at, std::string_view texture, int maxParticles) {
  PARTICLESPRAY* const spray = parent ? EntCreate<PARTICLESPRAY>(parent) : nullptr;
  if (!spray) return nullptr;
  spray->pos = at;
  spray->agl = false;
  spray->textureFile = texture;
  spray->maxParticles = maxParticles;
  spray->rate = 0;
  spray->lifeSpan = 0;
  spray->pitch = kHalfPi;
  spray->sizeVar = 0.5f;
  spray->colorInitial = ENTANIMAL1::shared.dustColorInitial;
  spray->colorFinal = ENTANIMAL1::shared.dustColorFinal;
  spray->colorVar = {};
  spray->destBlend = false;
  return spray;
}

// Made and started; the sizes are the species'.
PARTICLESPRAY* CreateDust(ENTBASE* parent, VECTOR3 at, float sizeInitial, float sizeFinal) {
  PARTICLESPRAY* const dust = CreateSprayIn(parent, at, kDustTexture, kDustParticles);
  if (!dust) return nullptr;
  dust->lifeSpanMin = 2;
  dust->lifeSpanMax = 3.5f;
  dust->sizeInitial = sizeInitial;
  dust->sizeFinal = sizeFinal;
  dust->rotRate = 0.1f;
  dust->gravity = {0, 0.2f, 0};
  dust->theta = 0.1f;
  dust->Start();
  return dust;
}

// A free spray of the stock under the borrower's parent, readied as CreateDust would make it. Null when none is free.
PARTICLESPRAY* BorrowDust(ENTANIMAL1& borrower, float sizeInitial, float sizeFinal) {
  for (StockedDust& stocked : gDustStock) {
    PARTICLESPRAY* const spray = stocked.spray;
    if (!spray || stocked.borrower || spray->Parent() != borrower.Parent()) continue;
    stocked.borrower = &borrower;
    spray->rate = 0;
    spray->SetPosV(borrower.pos);
    spray->sizeInitial = sizeInitial;
    spray->sizeFinal = sizeFinal;
    spray->colorInitial = ENTANIMAL1::shared.dustColorInitial;
    spray->colorFinal = ENTANIMAL1::shared.dustColorFinal;
    spray->Recalc();
    return spray;
  }
  return nullptr;
}

// False when the spray is none of the stock's.
bool ReturnDust(const PARTICLESPRAY& spray) {
  for (StockedDust& stocked : gDustStock) {
    if (stocked.spray != &spray) continue;
    stocked.borrower = nullptr;
    return true;
  }
  return false;
}

}  // namespace

void ENTANIMAL1::StockDust(ENTBASE* parent, size_t count) {
  if (!parent) return;
  std::erase_if(gDustStock, [](const StockedDust& stocked) { return !stocked.spray; });
  const auto isFree = [&](const StockedDust& stocked) {
    return !stocked.borrower && stocked.spray->Parent() == parent;
  };
  for (auto free = std::count_if(gDustStock.begin(), gDustStock.end(), isFree);
       free < static_cast<std::ptrdiff_t>(count); ++free) {
    PARTICLESPRAY* const spray = CreateDust(parent, {}, 0, 0);
    if (!spray) return;
    gDustStock.push_back({spray, nullptr});
  }
}

void ENTANIMAL1::ClearDustStock() { gDustStock = {}; }

PARTICLESPRAY* ENTANIMAL1::CreateSpray(VECTOR3 at, std::string_view texture, int maxParticles) {
  return CreateSprayIn(Parent(), at, texture, maxParticles);
}

void ENTANIMAL1::StartDust() {
  dust = BorrowDust(*this, dustRadInitial, dustRadFinal);
  if (!dust) dust = CreateDust(Parent(), pos, dustRadInitial, dustRadFinal);
}

void ENTANIMAL1::StartBlood() {
  blood = CreateSpray(bloodPoint, "Models\\Effects\\ParticleBloodDrop1", 80);
  if (!blood) return;
  blood->lifeSpanMin = 0.5f;
  blood->lifeSpanMax = 0.8f;
  blood->sizeInitial = 0.01f;
  blood->sizeFinal = 0.05f;
  blood->rotRate = 0.4f;
  blood->speedMin = 4;
  blood->speedMax = 6;
  blood->gravity = {0, -9.8f, 0};
  blood->pitch = 0;
  blood->theta = 0.2f;
  blood->burstCount = 80;
  blood->Start();
}

void ENTANIMAL1::StartSparkles() {
  sparkles = CreateSpray(pos, "ParticleStar", 40);
  if (!sparkles) return;
  sparkles->lifeSpanMin = sparkles->lifeSpanMax = 0.5f;
  sparkles->sizeInitial = 0.25f;
  sparkles->sizeFinal = 1.5f;
  sparkles->sizeVar = 0;
  sparkles->rotRate = 2;
  sparkles->theta = 0;
  sparkles->colorInitial = {1, 0.9f, 0, 1};
  sparkles->colorFinal = {1, 0.9f, 0, 0};
  sparkles->Start();
}

void ENTANIMAL1::Bleed() {
  if (!blood) StartBlood();
  if (!blood) return;
  blood->SetPosV(bloodPoint);
  blood->SetEmitDir(Vec3Normalize(bloodDirection));
  blood->EmitBurst(velocity);
}

void ENTANIMAL1::UpdateEffects() {
  PARTICLESPRAY* const spray = dust;
  if (!makeDust || !spray) return;
  spray->rate = waterLevel > pos.y ? 0 : dustRate;
  spray->SetPosV(pos);
}

void ENTANIMAL1::UpdateSparkles(float dt) {
  if (!isSpecial || !sparkles || body.NumZones() == 0) return;
  for (sparkleTime += dt; sparkleTime > kSparkleInterval; sparkleTime -= kSparkleInterval) {
    shared.sparkleZone %= body.NumZones();
    sparkles->EmitAt(body.ZoneCentre(shared.sparkleZone++, modelMatrix));
  }
}

void ENTANIMAL1::StopEffects() {
  dustRate = 0;
  if (PARTICLESPRAY* const spray = std::exchange(dust, nullptr); spray && ReturnDust(*spray))
    spray->rate = 0;
  else if (spray)
    spray->Shutdown();
  if (const EntRef<PARTICLESPRAY> stopped = std::exchange(blood, nullptr)) stopped->Shutdown();
}

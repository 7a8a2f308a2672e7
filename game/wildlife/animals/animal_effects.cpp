// An animal's dust, blood and sparkles. The sprays are its siblings, so that their particles outlive it.

#include "engine/entity/entity.h"
#include "engine/scene/effects/particle_spray.h"
#include "game/wildlife/animals/animal.h"

namespace {

constexpr float kSparkleInterval = 0.1f;

}  // namespace

PARTICLESPRAY* ENTANIMAL1::CreateSpray(VECTOR3 at, std::string_view texture, int maxParticles) {
  PARTICLESPRAY* const spray = Parent() ? EntCreate<PARTICLESPRAY>(Parent()) : nullptr;
  if (!spray) return nullptr;
  spray->pos = at;
  spray->agl = false;
  spray->textureFile = texture;
  spray->maxParticles = maxParticles;
  spray->rate = 0;
  spray->lifeSpan = 0;
  spray->pitch = kHalfPi;
  spray->sizeVar = 0.5f;
  spray->colorInitial = shared.dustColorInitial;
  spray->colorFinal = shared.dustColorFinal;
  spray->colorVar = {};
  spray->destBlend = false;
  return spray;
}

void ENTANIMAL1::StartDust() {
  dust = CreateSpray(pos, "Models\\Effects\\SmokeTrail2", 40);
  if (!dust) return;
  dust->lifeSpanMin = 2;
  dust->lifeSpanMax = 3.5f;
  dust->sizeInitial = dustRadInitial;
  dust->sizeFinal = dustRadFinal;
  dust->rotRate = 0.1f;
  dust->gravity = {0, 0.2f, 0};
  dust->theta = 0.1f;
  dust->Start();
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
  for (EntRef<PARTICLESPRAY>* spray : {&dust, &blood})
    if (const EntRef<PARTICLESPRAY> stopped = std::exchange(*spray, nullptr)) stopped->Shutdown();
}

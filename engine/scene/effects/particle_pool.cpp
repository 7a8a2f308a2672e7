/*
 * Holds a limited list of particles, moves them and passes them on as billboards. Step and
 * StepSwirling both run Advance first, which moves and ages the particles and drops the dead, and
 * then change the velocities of the rest for the next step. Draw only queues the billboards in the
 * slot taken by the constructor; their render states come from SetUpStates, which gets the pool
 * through a pointer.
 */
#include "engine/scene/effects/particle_pool.h"

#include <algorithm>

#include "engine/render/draw/billboards.h"
#include "engine/render/kernel/color.h"
#include "engine/render/material/pass_states.h"
#include "engine/render/texture/texture.h"

namespace {

constexpr int kLargestCapacity = 16384;  // no batch holds more

// The accelerations of a swirl; the first two are for each unit of distance from the emission point.
constexpr float kSwirlTurn = 0.8f;
constexpr float kSwirlPull = 2.5f;
constexpr float kSwirlLift = 0.06f;

}  // namespace

PARTICLEPOOL::PARTICLEPOOL(int capacity, ResRef<I3DTEXTURE2> texture)
    : capacity(std::clamp(capacity, 0, kLargestCapacity)), texture(std::move(texture)) {
  live.reserve(this->capacity);
  // The slot keeps this pointer, so the pool must stay at its address until the destructor gives
  // the slot back.
  if (this->capacity > 0) slot = D3dBillboardsAddSlot(this->capacity, &SetUpStates, this);
}

PARTICLEPOOL::~PARTICLEPOOL() { D3dBillboardsRemoveSlot(slot); }

void PARTICLEPOOL::Add(const PARTICLE& particle) {
  if (std::ssize(live) < capacity) {
    live.push_back(particle);
  } else if (!live.empty()) {
    // A full pool gives up the particle with the least life left, even for one that ends sooner
    // still. Searching from the back picks the later of equals: of lives 3, 1, 1 the last is
    // replaced. An empty list, as with capacity 0, never gets here.
    const auto endsSooner = [](const PARTICLE& a, const PARTICLE& b) { return a.life < b.life; };
    *std::min_element(live.rbegin(), live.rend(), endsSooner) = particle;
  }
}

void PARTICLEPOOL::Advance(float dt) {
  for (PARTICLE& particle : live) {
    particle.life -= dt;
    particle.angle += particle.spinRate * dt;
    particle.position += particle.velocity * dt;
    particle.alpha += particle.alphaRate * dt;
    particle.color += particle.colorRate * dt;
    particle.size += particle.sizeRate * dt;
  }
  // A life of exactly 0 lasts one more step.
  std::erase_if(live, [](const PARTICLE& particle) { return particle.life < 0; });
}

void PARTICLEPOOL::Step(float dt, VECTOR3 gravity) {
  Advance(dt);
  for (PARTICLE& particle : live) particle.velocity += gravity * dt;
}

void PARTICLEPOOL::StepSwirling(float dt) {
  Advance(dt);
  for (PARTICLE& particle : live) {
    // From where the particle was before this step.
    const VECTOR3 out = particle.position - particle.velocity * dt - particle.emissionPoint;
    // For a particle one unit out along X the acceleration is (-2.5, 0.06, -0.8): pulled back,
    // lifted a little and turned aside.
    particle.velocity +=
        dt * VECTOR3{out.z * kSwirlTurn - out.x * kSwirlPull, kSwirlLift, -out.x * kSwirlTurn - out.z * kSwirlPull};
  }
}

void PARTICLEPOOL::LiftTo(float floorY) {
  // The velocity is left alone, so a falling particle rests on the floor while its downward speed
  // still grows under gravity.
  for (PARTICLE& particle : live) particle.position.y = std::max(particle.position.y, floorY);
}

void PARTICLEPOOL::RemoveAbove(float ceilingY) {
  std::erase_if(live, [&](const PARTICLE& particle) { return particle.position.y > ceilingY; });
}

BOX3 PARTICLEPOOL::BoundsWith(VECTOR3 point) const {
  BOX3 box = BoxSetPoint(point);
  for (const PARTICLE& particle : live) BoxAddSphere(box, particle.position, particle.size);
  return box;
}

void PARTICLEPOOL::Draw() const {
  for (auto particle = live.rbegin(); particle != live.rend(); ++particle) {
    const VECTOR3 rgb = particle->color;
    D3dBillboardsAddRotated(slot, particle->position, particle->size, particle->angle,
                            PackArgb({rgb.x, rgb.y, rgb.z, particle->alpha}));
  }
}

void PARTICLEPOOL::SetUpStates(void* pool) {
  const auto& self = *static_cast<const PARTICLEPOOL*>(pool);
  D3dSetAlphaTest(false);
  D3dUseDepth(true);
  // Particles are hidden by solid things in front of them but do not hide one another.
  D3dSetZWrite(false);
  D3dUseSolid(gpu::Cull::kNone);
  D3dUseUnlit();
  self.additive ? D3dUseAdditiveBlend() : D3dUseAlphaBlend();
  // The product lets each particle's own colour and alpha tint the texture.
  D3dStage(0).Texture(self.texture).Uv0().NoTransform().ColorAndAlpha(Modulate(gpu::Arg::kTexture, gpu::Arg::kDiffuse));
  D3dStage(1).Off();
}

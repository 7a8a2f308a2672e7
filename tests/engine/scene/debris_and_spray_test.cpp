/*
 * Steps ballistic objects and particle sprays by hand with chosen time spans and compares the
 * results with values worked out on paper. Both fixtures create one entity and hold it by an
 * EntRef, which turns false once the entity has destroyed itself, so the end of a life can be
 * tested directly. Settings are generally made before Start, after which particles are emitted and
 * Update moves them. Random ranges are closed by giving minimum and maximum the same value.
 */
#include <climits>

#include "engine/scene/effects/ballistic_object.h"
#include "engine/scene/effects/particle_spray.h"
#include "tests/engine/scene/scene_fixture.h"
#include "tests/render_support/allocation_counter.h"

namespace {

class Debris : public SceneTest {
 protected:
  Debris() {
    piece->modelFile = "Models\\Effects\\DebrisTree1.MD3";
    piece->pos = {5, 10, 5};
    piece->Start();
  }

  EntRef<ENTBALLISTICOBJECT> piece = &game.Create<ENTBALLISTICOBJECT>();
};

TEST_F(Debris, FliesOnAParabolaAndEndsBelowItsFloor) {
  piece->accel = {0, -9.8f, 0};
  piece->minY = 9.9f;
  // The step includes the acceleration term: 10 - 0.5 * 9.8 * 0.1^2 = 9.951. The next step reaches
  // about 9.804, below the floor of 9.9, and ends the piece.
  piece->Update(0.1f);
  EXPECT_TRUE(Near(piece->modelMatrix.Position(), {5, 9.951f, 5}));
  EXPECT_TRUE(Near(piece->linearVel, {0, -0.98f, 0}));
  EXPECT_EQ(piece->Update(0.1f), kSkipChildren);
  EXPECT_FALSE(piece);
}

TEST_F(Debris, ExpiresOnlyWhereItMay) {
  piece->type = 2;
  piece->linearVel = kAxisX;
  piece->lifetime = 0.25f;
  piece->minY = 20;
  // The piece is both past its lifetime and below its floor, yet it must stay, and stay still: x
  // is 5 although its velocity points along X.
  piece->destroyOnExpire = false;
  piece->Update(0.5f);
  ASSERT_TRUE(piece);
  EXPECT_EQ(piece->pos.x, 5);

  piece->minY = 0;
  piece->lifetime = 0.5f;
  piece->destroyOnExpire = true;
  piece->Update(0.25f);
  ASSERT_TRUE(piece);
  // Two steps of 0.25 use up the lifetime of 0.5 exactly, so reaching zero is enough to end the
  // piece.
  piece->Update(0.25f);
  EXPECT_FALSE(piece);
}

TEST_F(Debris, BouncesOnTheTerrain) {
  game.Lua("Game.LoadEntitiesIni('Maps/SplashWorld/SplashWorld.ini')");
  piece->type = ENTBALLISTICOBJECT::kRigidBody;
  piece->pos = {315, 12.3f, 260};  // the meadow is at 12
  piece->linearVel = {2, -4, 0};
  piece->restitution = 0.5f;
  piece->radius = 0.1f;
  // The fall of 4 * 0.125 would end at 11.8, inside the ground, so the piece is set on the surface
  // at 12 plus its radius of 0.1. The impulse left here is spent by the next Update, which clears
  // it.
  piece->Update(0.125f);
  EXPECT_NEAR(piece->pos.y, 12.1f, 0.01f);
  EXPECT_TRUE(Near(piece->impulse, {-2.5f, 5, 0}));
  piece->Update(0.1f);
  EXPECT_TRUE(Near(piece->linearVel, {0.875f, 1.75f, 0}));
  EXPECT_TRUE(Near(piece->impulse, {}));
}

class Sprays : public SceneTest {
 protected:
  Sprays() {
    spray->textureFile = "Models\\Effects\\SmokeTrail2";
    // With a rate of 0 the spray emits nothing by itself, so tests decide which particles exist.
    spray->rate = spray->lifeSpan = spray->theta = 0;
    spray->lifeSpanMin = spray->lifeSpanMax = 100;
  }

  void EmitWithLife(float life, VECTOR3 position = {}, VECTOR3 velocity = {}) {
    spray->lifeSpanMin = spray->lifeSpanMax = life;
    spray->EmitParticle(position, velocity);
  }

  EntRef<PARTICLESPRAY> spray = &game.Create<PARTICLESPRAY>();
};

TEST_F(Sprays, CarryFractionsOfTheirRateAndAllocateNothing) {
  spray->rate = 2.5f;
  spray->Start();
  const AllocationCounter allocations;
  // Each frame earns a quarter of a particle, so dropping fractions would emit none. 41 frames
  // give 10.25, clear of the rounding edge at 10.
  for (int frame = 0; frame < 41; ++frame) spray->Update(0.1f);
  EXPECT_EQ(allocations.Count(), 0);
  EXPECT_EQ(spray->Particles().size(), 10u);
}

TEST_F(Sprays, ChangeTheirParticlesLinearly) {
  spray->SetEmitDir(kAxisX);
  spray->speedMin = spray->speedMax = 2;
  spray->gravity = {0, -1, 0};
  spray->sizeInitial = 1;
  spray->sizeFinal = 3;
  spray->colorInitial = {1, 0, 0, 1};
  spray->colorFinal = {0, 0, 1, 0};
  spray->colorVar = {};
  spray->Start();
  EmitWithLife(4, {}, kAxisZ);
  spray->Update(1);
  // One second of a four second life is a quarter of each change: size 1 + 0.25 * 2 = 1.5. Height
  // is still 0 because the particle moves before gravity alters its velocity. The box reaches one
  // particle size beyond the position, as in 2 + 1.5 = 3.5.
  const PARTICLE particle = spray->Particles()[0];
  EXPECT_TRUE(Near(particle.position, {2, 0, 1}, 0.01f));
  EXPECT_TRUE(Near(particle.velocity, {2, -1, 1}, 0.01f));
  EXPECT_TRUE(Near(particle.color, {0.75f, 0, 0.25f}));
  EXPECT_EQ(particle.alpha, 0.75f);
  EXPECT_EQ(particle.size, 1.5f);
  EXPECT_TRUE(Near(spray->collisionBox.max, {3.5f, 1.5f, 2.5f}, 0.01f));
}

TEST_F(Sprays, SwirlAboutTheEmissionPoint) {
  spray->particleType = PARTICLESPRAY::kSwirling;
  spray->Start();
  EmitWithLife(9, {5, 0, 5}, kAxisX);
  spray->Update(1);  // from the emission point itself, so only the lift acts
  // The particle now starts 1 m out along X, so the pull back turns its X speed negative and the
  // swirl pushes it along Z.
  spray->Update(1);
  EXPECT_TRUE(Near(spray->Particles()[0].velocity, {-1.5f, 0.12f, -0.8f}));
}

TEST_F(Sprays, ReuseTheParticleClosestToItsEndAndKeepBetweenFloorAndCeiling) {
  spray->maxParticles = 3;
  spray->floorOn = spray->ceilingOn = true;
  spray->ceilingY = 5;
  spray->Start();
  EmitWithLife(3, {0, -1, 0});
  EmitWithLife(1, {0, 1, 0});
  EmitWithLife(2, {0, 6, 0});
  // The pool of three is full, so this replaces the particle with life 1. Of the rest, the one at
  // -1 is lifted to the floor at 0 and the one at 6 is removed above the ceiling, which leaves
  // two.
  EmitWithLife(4, {0, 2, 0});
  spray->Update(0);
  ASSERT_EQ(spray->Particles().size(), 2u);
  EXPECT_EQ(spray->Particles()[0].position.y, 0);
  EXPECT_EQ(spray->Particles()[1].position.y, 2);
}

TEST_F(Sprays, EndWithTheirLastParticleButNotWhileHidden) {
  spray->lifeSpan = 0.1f;
  spray->lifeSpanMin = spray->lifeSpanMax = 1;
  spray->burstCount = 5;
  spray->Start();
  spray->EmitBurst({});
  spray->drawLayer = 0;
  // Ten seconds pass while hidden and must not count, or the particles, which live 1 second, would
  // be gone before the next check.
  spray->Update(10);
  spray->drawLayer = 1;
  spray->Update(0.9f);
  ASSERT_TRUE(spray);
  EXPECT_EQ(spray->Particles().size(), 5u);
  spray->Update(0.2f);
  EXPECT_FALSE(spray);
}

TEST_F(Sprays, BearAnySizeOfPoolAndHavingNone) {
  spray->SetYaw(1);
  // Start has not been called, so there is no pool to emit into; the call must do no harm, and the
  // next step removes the spray.
  spray->EmitAt({});
  game.Step();
  EXPECT_FALSE(spray);

  for (const auto& [size, live] : {std::pair{0, 0u}, {-4, 0u}, {INT_MAX, 16384u}}) {
    auto& odd = game.Create<PARTICLESPRAY>();
    odd.maxParticles = size;
    // Over 0.1 s this asks for about 1e29 particles, more than an int can hold, yet the pool must
    // fill just to its limit. Sizes of zero or less give an empty pool, and INT_MAX is cut to
    // 16384.
    odd.rate = 1e30f;
    odd.lifeSpanMin = odd.lifeSpanMax = 1;
    odd.Start();
    odd.Update(0.1f);
    odd.Draw();
    EXPECT_EQ(odd.Particles().size(), live) << size;
  }
}

}  // namespace

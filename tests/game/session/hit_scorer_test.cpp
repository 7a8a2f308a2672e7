/*
 * Sends projectile hits to the game as events and reads what they did to the round, the profile
 * and the thing that was hit. The fixture makes the shooters and targets, Hit packs a pair of them
 * into a HitRecord, and the game tells from their classes how to score it. Distances count from
 * the origin, so a target's z is its range. Score, coins and experience add up within a test, so
 * later expectations include the earlier hits.
 */
#include "engine/scene/effects/particle_spray.h"
#include "engine/world/terrain/terrain3.h"
#include "game/player/shots/arrow.h"
#include "game/player/shots/bullet.h"
#include "game/player/shots/hit_record.h"
#include "game/player/shots/shotgun_shot.h"
#include "game/player/targets/tactical_target.h"
#include "game/player/weapons/gun.h"
#include "game/wildlife/animals/animal.h"
#include "game/wildlife/birds/game_bird.h"
#include "game/wildlife/clays/clay_pigeon.h"
#include "tests/game/session/game_fixture.h"

namespace {

class Scoring : public GameObjectTest {
 protected:
  // The shot always points straight down and lands at the target's own position. For clays, value
  // is the overlap of the pellets with the clay.
  void Hit(ENTBASE& shooter, ENTBASE& target, float value = 0) {
    Send(KVT1_PROJECTILEHIT, HitRecord{&shooter, &target, target.CopyPos(), {0, -1, 0}, value}.ToArgs());
  }

  // Eight pixels a side, worth 5 but for a 9 at (4, 4). The hit is in the pixel beside that.
  ENTTACTICALTARGET& Target(float distance) {
    auto& target = harness.Create<ENTTACTICALTARGET>();
    target.pos = {0, 0, distance};
    target.valueImage = ByteMapCreate(8, 8, 0);
    target.valueImage->Fill(100);
    target.valueImage->Set(4, 4, 180);
    // 0.4 x 8 = 3.2, so the hit falls in pixel 3, one short of the 9.
    target.hitU = target.hitV = 0.4f;
    return target;
  }

  // It powders above an overlap of 0.8, and changes the grade below 12 m and from 50 m.
  void TakeShotgun() {
    // The weapon must be owned and the category set before CreatePlayer, which builds the player
    // from them.
    ShowInGameScreen();
    Own(2006);
    game.eventCategory = kCategorySkeet;
    game.CreatePlayer("Kvt1Player");
  }

  ENTSHOTGUNSHOT1& Pellets(int damage = 0) {
    auto& shot = harness.Create<ENTSHOTGUNSHOT1>();
    shot.damageNear = damage;
    return shot;
  }

  ENTCLAYPIGEON& Clay(float distance) {
    auto& clay = harness.Create<ENTCLAYPIGEON>();
    clay.pos = {0, 0, distance};
    clay.ChangeState(ENTCLAYPIGEON::kFlight);
    return clay;
  }

  ENTANIMAL1& Animal(int species, float distance) { return *game.SpawnAnimalAt(species, {0, 0, distance}, ST_IDLE, 9); }

  auto Earnings() const { return std::tuple(round.score, round.glintcoins, round.xp, round.pendingXp); }
};

TEST_F(Scoring, AnArrowOnATargetCountsTheBestRingThatItTouches) {
  auto& target = Target(45);
  target.difficulty = DIF_MEDIUM;
  game.profile.xp[kDisciplineBow] = 380;
  Hit(harness.Create<ENTKVT1ARROW>(), target);
  // 9 x 11.5 is 103.5, and the half coin is dropped.
  EXPECT_EQ(Earnings(), std::tuple(9, 103, 20, 20));  // 9 x (10 + 1 + 0.5)
  // The 20 points of experience bring the bow from 380 to 400, which is enough for its second
  // rank. The bow is the third entry.
  EXPECT_EQ(game.profile.rank, (std::array{1, 1, 2}));
  EXPECT_TRUE(game.arrowHitTarget);

  target.hitU = 1;  // on the map's edge, far from the 9
  Hit(harness.Create<ENTKVT1ARROW>(), target);
  EXPECT_EQ(round.hitList[1].points, 5);
  // Without a value image the hit is still counted but adds nothing: 9 + 5 + 0 = 14.
  target.valueImage.reset();
  Hit(harness.Create<ENTKVT1ARROW>(), target);
  EXPECT_EQ(std::tuple(round.hitCount, round.score), std::tuple(3, 14));
}

TEST_F(Scoring, ABulletLeavesAHoleAndPracticeEarnsNothing) {
  auto& target = Target(10);
  Hit(harness.Create<ENTKVT1BULLET>(), target);
  EXPECT_EQ(Earnings(), std::tuple(9, 90, 10, 10));
  EXPECT_EQ(target.HoleCount(), 1);
  EXPECT_FALSE(target.notHit);

  // In practice the score still grows, from 9 to 18, while coins and experience stay as they were,
  // in the round and in the profile.
  game.practiceMode = true;
  Hit(harness.Create<ENTKVT1BULLET>(), target);
  EXPECT_EQ(Earnings(), std::tuple(18, 90, 10, 10));
  EXPECT_EQ(game.profile.xp, (std::array{10, 0, 0}));
}

TEST_F(Scoring, AMissedArrowIsUsedUpAndEndsTheStreak) {
  round.ammo = round.streak = 3;
  Hit(harness.Create<ENTKVT1ARROW>(), harness.Create<STATICOBJECT>());
  EXPECT_EQ(std::tuple(round.ammo, round.streak), std::tuple(2, 0));
  EXPECT_TRUE(game.arrowLost && game.arrowHitWorld && !game.arrowHitTarget);
}

TEST_F(Scoring, ABulletIntoTheGroundThrowsDustAndGrassUp) {
  Hit(harness.Create<ENTKVT1BULLET>(), harness.Create<ENTTERRAIN3>());
  std::vector<int> sizes;
  for (PARTICLESPRAY& spray : harness.Find("Last").Children<PARTICLESPRAY>()) {
    sizes.push_back(spray.maxParticles);
    EXPECT_FLOAT_EQ(spray.emitDir.y, 1);
  }
  EXPECT_EQ(sizes, (std::vector{20, 6}));
}

TEST_F(Scoring, TheFirstDoubleOfARoundPaysItsBonus) {
  TakeShotgun();
  game.elapsedStageTime = 10;
  auto& first = Clay(25);
  // 0.9 is above the 0.8 that powders a clay. Only this first hit of the three scores.
  Hit(Pellets(), first, 0.9f);
  Hit(Pellets(), first, 0.9f);     // broken already
  Hit(Pellets(), Clay(50), 0.1f);  // too far for a chip
  EXPECT_EQ(first.GetState(), ENTCLAYPIGEON::kPowdered);
  EXPECT_EQ(Earnings(), std::tuple(1, 91, 30, 30));

  // A quarter of a second after the first clay, this one makes a double. Experience rises by 270,
  // where the plain clays of this test bring 30 each.
  game.elapsedStageTime = 10.25f;
  Hit(Pellets(), Clay(15), 0.5f);
  EXPECT_EQ(Earnings(), std::tuple(2, 91 + 360, 300, 300));

  game.elapsedStageTime = 20;
  // Two more clays at one moment are a double again, but the bonus has been paid, so they bring
  // just 30 coins and 30 experience each.
  Hit(Pellets(), Clay(15), 0.1f);
  Hit(Pellets(), Clay(15), 0.1f);
  EXPECT_EQ(Earnings(), std::tuple(4, 451 + 60, 360, 360));
  // The two pairs are some ten seconds apart, so the best run stays at 2, while the streak goes on
  // through all four clays.
  EXPECT_EQ(std::tuple(round.extraHits, round.hits, round.bestClayRun, round.bestStreak), std::tuple(3, 4, 2, 4));
}

// A buck has 130 hit points, and is worth 200 points and 10 XP. A doe has 100, and is worth nothing.
TEST_F(Scoring, BucksCountAndDoesAreIllegal) {
  TakeShotgun();
  auto& buck = Animal(AID_WHITE_TAIL_DEER, 21);
  // 130 - 100 leaves the buck 30 hit points. The hit scores, but the streak waits for the kill.
  Hit(Pellets(100), buck);
  EXPECT_EQ(std::tuple(round.score, round.streak), std::tuple(400, 0));
  Hit(Pellets(100), buck);
  Hit(Pellets(100), buck);  // it is down
  EXPECT_EQ(Earnings(), std::tuple(800, 0, 20, 20));
  EXPECT_EQ(round.speciesCounts[AID_WHITE_TAIL_DEER], 1);
  EXPECT_FLOAT_EQ(round.longestKillDistance, 21);

  Hit(Pellets(100), Animal(AID_WHITE_TAIL_DOE, 30));
  Hit(Pellets(100), Animal(AID_WHITE_TAIL_DOE, 65));  // out of range
  // The doe at 30 m dies from one hit and counts as both an illegal hit and an illegal kill. The
  // one at 65 m changes nothing, and the streak from the buck survives.
  EXPECT_EQ(std::tuple(round.score, round.illegalHits, round.illegalKills, round.streak), std::tuple(800, 1, 1, 1));
}

TEST_F(Scoring, AWeaponsOwnHitAddsTheVitalZoneButNeedsTheScreenToScore) {
  auto& gun = harness.Create<ENTWEAPON1GUN>();
  gun.damageNear = 10;
  auto& buck = Animal(AID_WHITE_TAIL_DEER, 5);
  auto& doe = Animal(AID_WHITE_TAIL_DOE, 5);
  buck.health = 500;
  buck.vitalZone = doe.vitalZone = 2;
  Hit(gun, buck);
  Hit(gun, doe);
  // The buck loses 10 + 130 = 140 of its 500, the doe only the 10, although both were hit in the
  // same zone. The raised health keeps the buck alive for the second hit below.
  EXPECT_EQ(std::tuple(buck.health, doe.health, round.score), std::tuple(360, 90, 0));
  ShowInGameScreen();
  Hit(gun, buck);
  EXPECT_EQ(round.score, 200);
}

TEST_F(Scoring, TwoGeeseWithOneShotAreARun) {
  TakeShotgun();
  // The return type is spelled out because plain auto would copy the bird instead of handing out
  // the one in the world.
  const auto goose = [&]() -> ENTBIRD1& {
    auto& bird = *game.tables.animals->GetAt(AID_GOOSE)->CreateBird(gEngine.world);
    bird.speciesId = AID_GOOSE;
    return bird;
  };
  auto& shot = Pellets(60);
  Hit(shot, goose());
  Hit(shot, goose());
  // The third goose falls to another shot, so it adds to the count but leaves the best run at 2.
  Hit(Pellets(60), goose());
  EXPECT_EQ(std::tuple(round.score, round.speciesCounts[AID_GOOSE], round.speciesBests[AID_GOOSE]),
            std::tuple(450, 3, 2));
}

}  // namespace

#pragma once

#include <string_view>

#include "engine/entity/ent_ref.h"
#include "engine/platform/math/vector.h"

class ENTANIMAL1;
class ENTBIRD1;
class ENTCLAYPIGEON;
class ENTKVT1ARROW;
class ENTKVT1GAME;
class ENTSHOTGUNSHOT1;
class ENTTACTICALTARGET;
class ENTWEAPON1BASE;
class Profile;
struct AnimalInfo;
struct HitRecord;
struct HitReward;
struct PLAYERSTATE;

// Decides, by what was fired and what was struck, which rule a hit falls under, and books the result to the round, the
// profile and the in-game screen. The arithmetic is in rules/scoring_rules.h.
class HitScorer {
 public:
  explicit HitScorer(ENTKVT1GAME& game) : game(game) {}

  void OnProjectileHit(const HitRecord& hit);
  // The next hit starts a new run.
  void ForgetRun();

 private:
  struct Quarry;
  struct TargetRule;

  void OnArrowHit(ENTKVT1ARROW& arrow, const HitRecord& hit);
  void OnBulletHit(const HitRecord& hit);
  void OnWeaponHit(ENTWEAPON1BASE& weapon, const HitRecord& hit);
  void OnPelletHit(ENTSHOTGUNSHOT1& shot, const HitRecord& hit);

  void MissWithArrow(ENTKVT1ARROW& arrow, ENTBASE* struck);
  void ScoreArrowTarget(ENTKVT1ARROW& arrow, ENTTACTICALTARGET& target, VECTOR3 point);
  void ScoreBulletTarget(ENTTACTICALTARGET& target, VECTOR3 point);
  void AwardTargetHit(const ENTTACTICALTARGET& target, const TargetRule& rule);

  void ScoreShotClay(ENTSHOTGUNSHOT1& shot, ENTCLAYPIGEON& clay, float overlap);
  void ExtendClayRun(ENTSHOTGUNSHOT1& shot);
  void AwardClayHit(const ENTCLAYPIGEON& clay, int grade, bool isDouble);

  void ScoreShotAnimal(ENTSHOTGUNSHOT1& shot, ENTANIMAL1& animal);
  void ScoreShotBird(ENTSHOTGUNSHOT1& shot, ENTBIRD1& bird);
  // For a weapon that strikes at once along its aim, without a projectile.
  void ScoreGunAnimal(ENTWEAPON1BASE& weapon, ENTANIMAL1& animal);
  void ScoreGunBird(ENTWEAPON1BASE& weapon, ENTBIRD1& bird);
  // Announces a head or heart shot, and gives the damage that it adds.
  int ScoreVitalZone(const ENTANIMAL1& animal) const;
  // Gives the round that it was booked to; null without that player or the in-game screen.
  PLAYERSTATE* AwardQuarry(int player, const Quarry& quarry);
  void AnnounceQuarry(const Quarry& quarry) const;
  const AnimalInfo& SpeciesOf(int row) const;

  // Gives what was paid: in practice, no coins and no experience.
  HitReward Pay(HitReward reward, void (Profile::*addXp)(int));
  void AnnounceReward(const HitReward& reward) const;
  void AnnounceSecondary(std::string_view text) const;

  // Both are 0 without the camera or the player.
  float DistanceFromCamera(const ENTBASE& entity) const;
  float DistanceSqFromPlayer(const ENTBASE& entity) const;
  static bool IsSlowMotion();

  ENTKVT1GAME& game;
  EntRef<ENTBASE> lastScoringShot;
  int hitRun = 0;
  float runStartTime = 0;  // on the clock of the elapsed stage time
};

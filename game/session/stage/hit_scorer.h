#pragma once

#include <string_view>

#include "engine/entity/ent_ref.h"
#include "engine/platform/math/vector.h"

class ENTCLAYPIGEON;
class ENTKVT1ARROW;
class ENTKVT1GAME;
class ENTSHOTGUNSHOT1;
class ENTTACTICALTARGET;
class ENTWEAPON1BASE;
class Profile;
struct HitRecord;
struct HitReward;

// Decides, by what was fired and what was struck, which rule a hit falls under, and books the result to the round, the
// profile and the in-game screen. The arithmetic is in rules/scoring_rules.h.
class HitScorer {
 public:
  explicit HitScorer(ENTKVT1GAME& game) : game(game) {}

  void OnProjectileHit(const HitRecord& hit);
  // The next hit starts a new run.
  void ForgetRun();

 private:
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

// HitScorer: which rule applies, and the rules for targets and clays.

#include "game/session/stage/hit_scorer.h"

#include "engine/app/game.h"
#include "engine/entity/ent_tree.h"
#include "engine/entity/event_senders.h"
#include "engine/host/text.h"
#include "engine/platform/timer.h"
#include "engine/ui/hud/timer.h"
#include "game/menus/round/game_running.h"
#include "game/player/player.h"
#include "game/player/shots/arrow.h"
#include "game/player/shots/bullet.h"
#include "game/player/shots/hit_record.h"
#include "game/player/shots/shotgun_shot.h"
#include "game/player/targets/tactical_target.h"
#include "game/player/weapons/weapon.h"
#include "game/session/game_assets.h"
#include "game/session/kvt1_game.h"
#include "game/session/rules/scoring_rules.h"
#include "game/session/stage/camera_director.h"
#include "game/session/stage/impact_effects.h"
#include "game/wildlife/animals/animal.h"
#include "game/wildlife/birds/game_bird.h"
#include "game/wildlife/clays/clay_pigeon.h"

// How arrows and bullets differ on a target.
struct HitScorer::TargetRule {
  // Each bound belongs to the higher sound. With the arrow's bounds 2, 6 and 9, points 0 to 1
  // sound as a miss, 2 to 5 as low, 6 to 8 as medium and 9 or more as high.
  GameSound SoundFor(int points) const {
    if (points < lowFrom) return GameSound::kScoreMiss;
    if (points < mediumFrom) return GameSound::kScoreLow;
    return points < highFrom ? GameSound::kScoreMedium : GameSound::kScoreHigh;
  }

  int xp = 0;
  // Chooses which weapon's experience grows. Pay calls it without a null check, so each rule must
  // set it.
  void (Profile::*addXp)(int) = nullptr;
  int lowFrom = 0;  // points
  int mediumFrom = 0;
  int highFrom = 0;
};

namespace {

constexpr float kArrowLostDistance = 10;
constexpr float kBulletImpactVolume = 10;

constexpr float kClayRunWindow = 0.25f;  // seconds
constexpr float kClayTimeBonus = 9;

// What a grade does to the clay, and its sound. ScoreShotClay finds the row by the grade's
// distance from kClayChipped, so the rows must follow the order of the grades.
struct ClayBreak {
  ENTCLAYPIGEON::State state;
  GameSound sound;
};

// From kClayChipped on.
constexpr ClayBreak kClayBreaks[] = {{ENTCLAYPIGEON::kChipped, GameSound::kScoreLow},
                                     {ENTCLAYPIGEON::kShattered, GameSound::kScoreMedium},
                                     {ENTCLAYPIGEON::kPowdered, GameSound::kScoreHigh}};

// By Scenery.
constexpr GameSound kArrowSounds[] = {GameSound::kArrowOnTree, GameSound::kArrowOnRock, GameSound::kArrowOnGround,
                                      GameSound::kArrowOnWater};

}  // namespace

// Both fields go together: birds compare the shot, clays only count on from hitRun. Either way the
// next hit counts as 1.
void HitScorer::ForgetRun() {
  lastScoringShot = nullptr;
  hitRun = 0;
}

// Sorts by the shooter's type first; the method called then sorts by what was struck. A hit
// without a shooter, or with one of another type, is dropped.
void HitScorer::OnProjectileHit(const HitRecord& hit) {
  if (!hit.shooter) return;
  // The rules broadcast events, whose handlers may destroy either.
  const EntPin shooterPin(*hit.shooter);
  // A pin needs an entity, so when nothing was struck the shooter is pinned a second time.
  const EntPin targetPin(hit.target ? *hit.target : *hit.shooter);

  if (auto* arrow = EntCast<ENTKVT1ARROW>(hit.shooter)) return OnArrowHit(*arrow, hit);
  if (EntCast<ENTKVT1BULLET>(hit.shooter)) return OnBulletHit(hit);
  if (auto* weapon = EntCast<ENTWEAPON1BASE>(hit.shooter)) return OnWeaponHit(*weapon, hit);
  if (auto* shot = EntCast<ENTSHOTGUNSHOT1>(hit.shooter)) OnPelletHit(*shot, hit);
}

// Arrows score on tactical targets alone. Whatever else they strike goes down as a miss.
void HitScorer::OnArrowHit(ENTKVT1ARROW& arrow, const HitRecord& hit) {
  if (auto* target = EntCast<ENTTACTICALTARGET>(hit.target)) return ScoreArrowTarget(arrow, *target, hit.point);
  MissWithArrow(arrow, hit.target);
}

void HitScorer::OnBulletHit(const HitRecord& hit) {
  if (auto* target = EntCast<ENTTACTICALTARGET>(hit.target)) return ScoreBulletTarget(*target, hit.point);
  if (const auto scenery = SceneryOf(hit.target)) ShowImpact(*scenery, hit.point, hit.direction);
}

void HitScorer::OnWeaponHit(ENTWEAPON1BASE& weapon, const HitRecord& hit) {
  if (auto* animal = EntCast<ENTANIMAL1>(hit.target)) return ScoreGunAnimal(weapon, *animal);
  if (auto* bird = EntCast<ENTBIRD1>(hit.target)) return ScoreGunBird(weapon, *bird);
  // Sent here because OnBulletHit, which handles targets and scenery for guns and bullets alike,
  // reports no miss itself.
  if (!EntCast<ENTTACTICALTARGET>(hit.target)) GeSendShotMissed(weapon.PlayerId);
  OnBulletHit(hit);
}

void HitScorer::OnPelletHit(ENTSHOTGUNSHOT1& shot, const HitRecord& hit) {
  if (auto* animal = EntCast<ENTANIMAL1>(hit.target)) return ScoreShotAnimal(shot, *animal);
  if (auto* bird = EntCast<ENTBIRD1>(hit.target)) return ScoreShotBird(shot, *bird);
  // For a clay, the hit's value is how far the shot overlaps it.
  if (auto* clay = EntCast<ENTCLAYPIGEON>(hit.target)) return ScoreShotClay(shot, *clay, hit.value);
  GeSendShotMissed(shot.PlayerId);
}

// Targets

void HitScorer::MissWithArrow(ENTKVT1ARROW& arrow, ENTBASE* struck) {
  game.Cameras().StartResultsCam();
  GeSendShotMissed(arrow.playerId);
  // Without the camera DistanceFromCamera gives 0, which would pass for a near hit, so neither
  // event is sent. At exactly 10 the shot still counts as landed.
  if (EntFindName(game.GetRoot(), "MainCamera"))
    game.GetRoot()->GameEventPre(DistanceFromCamera(arrow) > kArrowLostDistance ? KVT1_SHOTLOST : KVT1_SHOTLANDED);
  if (const auto scenery = SceneryOf(struck)) game.Assets().Play(kArrowSounds[static_cast<int>(*scenery)]);
}

void HitScorer::ScoreArrowTarget(ENTKVT1ARROW& arrow, ENTTACTICALTARGET& target, VECTOR3 point) {
  target.OnHit();
  // Must come before ShowResultsOf, which copies the position of the tracked projectile at once.
  // Otherwise the camera would aim at where this arrow was before the move.
  arrow.SetPos(point);
  game.Cameras().ShowResultsOf(game.Cameras().TrackedProjectile());
  game.arrowHitTarget = true;
  game.Assets().Play(GameSound::kArrowOnTarget);
  AwardTargetHit(target, {kArrowTargetXp, &Profile::AddBowXp, 2, 6, 9});
  // ShowResultsOf leaves the time scale alone, unlike StartResultsCam, so it is reset here.
  GAME::Instance()->SetTimeScale(1);
}

void HitScorer::ScoreBulletTarget(ENTTACTICALTARGET& target, VECTOR3 point) {
  target.OnHit();
  target.AddHole(point);
  if (target.allowSingleHit) target.notHit = false;
  game.Cameras().ShowResultsOf(&target);
  game.Assets().Play(GameSound::kBowImpact, kBulletImpactVolume);
  AwardTargetHit(target, {kBulletTargetXp, &Profile::AddRifleXp, 1, 7, 9});
}

void HitScorer::AwardTargetHit(const ENTTACTICALTARGET& target, const TargetRule& rule) {
  // A target without a value image gives 0 points, but the hit is still booked and the reward
  // still worked out.
  const int points =
      target.valueImage ? TargetRingScore(*target.valueImage, target.hitU, target.hitV, *game.tables.scoring) : 0;
  const float distance = DistanceFromCamera(target);
  PLAYERSTATE& round = game.LocalPlayerState();
  round.AddScore(points);
  // The hit is booked with what Pay returns, not with what was worked out, so a practice round
  // lists it with no coins and no experience.
  const HitReward reward = Pay(RewardForRing(points, distance, target.difficulty, rule.xp), rule.addXp);
  round.AddHit(target.displayName, distance, points, reward.coins, reward.xp);

  if (points > 0) AnnounceSecondary(Format("%i points!", points));
  game.Assets().Play(rule.SoundFor(points));
  // AnnounceReward shows the range bonus before it looks at practice mode. This check keeps that
  // line away too.
  if (!game.practiceMode) AnnounceReward(reward);
}

// Clays

void HitScorer::ScoreShotClay(ENTSHOTGUNSHOT1& shot, ENTCLAYPIGEON& clay, float overlap) {
  PLAYERSTATE* round = game.GetPlayerState(shot.PlayerId);
  // The code below uses round, screen and player without further checks. A clay that no longer
  // flies cannot score.
  if (!round || !game.inGameScreen || !game.player || !clay.IsFlying()) return;
  const ItemInfo* item = game.tables.items->FindById(game.player->weaponItemId);
  if (!item || !item->weapon) return;
  // Graded by the weapon that the player holds now, which need not be the one that fired.
  const int grade = ClayGrade(overlap, DistanceSqFromPlayer(clay), *item->weapon);
  if (grade == kClayMissed) return;

  const ClayBreak& result = kClayBreaks[grade - kClayChipped];
  clay.ChangeState(result.state);
  game.Assets().Play(GameSound::kLandedFish);
  game.Assets().Play(result.sound);
  if (HUDTIMER* timer = game.inGameScreen->GetTimer()) timer->value += kClayTimeBonus;

  // Only a run that beats the round's best counts, so the double pays once a round.
  ExtendClayRun(shot);
  // Must be worked out before the best is raised, or hitRun could never exceed it. With a best of
  // 1, the second clay of a run gives 2 > 1 and pays; a later run of 2 meets a best of at least 2
  // and does not.
  const bool isDouble = hitRun == 2 && hitRun > round->bestClayRun;
  round->bestClayRun = std::max(round->bestClayRun, hitRun);

  GeSendTargetHit(shot.PlayerId);
  ++round->claysHit;
  // These flags add 1 when true and 0 when false.
  round->specialClaysHit += clay.IsSpecial();
  round->slowMotionHits += IsSlowMotion();
  // The streak goes up first, so the best already includes this hit.
  round->bestStreak = std::max(round->bestStreak, ++round->streak);
  shot.Shutdown();
  AwardClayHit(clay, grade, isDouble);
}

void HitScorer::ExtendClayRun(ENTSHOTGUNSHOT1& shot) {
  // The window runs from the first hit of the run, not from the latest. Hits at 10.0 and 10.2
  // seconds make a run of 2; one at 10.3 is past 10.25 and starts again at 1.
  if (game.elapsedStageTime - kClayRunWindow > runStartTime) {
    hitRun = 0;
    runStartTime = game.elapsedStageTime;
  }
  ++hitRun;
  lastScoringShot = &shot;
}

void HitScorer::AwardClayHit(const ENTCLAYPIGEON& clay, int grade, bool isDouble) {
  const float distance = DistanceFromCamera(clay);
  PLAYERSTATE& round = game.LocalPlayerState();
  round.AddScore(1);
  // The clay itself is the one point, and the better grade goes into the extra hits: grade 3 books
  // 1 point and 2 extra hits.
  round.AddExtraHits(grade - 1);
  const HitReward reward = Pay(RewardForClay(grade, distance, clay.IsSpecial(), isDouble), &Profile::AddShotgunXp);
  round.AddHit("", distance + 0.5f, grade, reward.coins, reward.xp);

  AnnounceSecondary(Format("Hit the Clay Pigeon! Score +%i", grade));
  AnnounceReward(reward);
}

// Shared steps

HitReward HitScorer::Pay(HitReward reward, void (Profile::*addXp)(int)) {
  // Cleared before anything is booked, so round, profile and caller all get the same zeros. The
  // range bonus stays in the reward.
  if (game.practiceMode) reward.coins = reward.xp = 0;
  PLAYERSTATE& round = game.LocalPlayerState();
  round.AddGlintcoins(reward.coins);
  round.AddXp(reward.xp);
  round.AddPendingXp(reward.xp);
  (game.profile.*addXp)(reward.xp);
  // Comes last, when the round and the profile both hold the new experience.
  game.UpdateRanks();
  return reward;
}

void HitScorer::AnnounceReward(const HitReward& reward) const {
  if (reward.rangeBonus > 0) AnnounceSecondary(Format("Range + Difficulty Bonus +%i Gc", reward.rangeBonus));
  if (game.practiceMode || !game.inGameScreen) return;
  game.inGameScreen->Announce(Widen(Format("+%i Xp", reward.xp)),
                              Widen(reward.coins > 0 ? Format("+%i Gc", reward.coins) : ""));
}

void HitScorer::AnnounceSecondary(std::string_view text) const {
  if (game.inGameScreen) game.inGameScreen->AnnounceSecondary(Widen(text));
}

// Measured from "MainCamera" even while another camera is showing the shot. A result of 0 also
// means that a hit never counts as a long shot.
float HitScorer::DistanceFromCamera(const ENTBASE& entity) const {
  const ENTBASE* camera = EntFindName(game.GetRoot(), "MainCamera");
  return camera ? Vec3Length(entity.CopyPos() - camera->CopyPos()) : 0;
}

float HitScorer::DistanceSqFromPlayer(const ENTBASE& entity) const {
  // Left squared because the ranges it is compared with are squared too.
  return game.player ? Vec3LengthSq(entity.CopyPos() - game.player->pos) : 0;
}

bool HitScorer::IsSlowMotion() { return gEngine.timer->scale < kTimerNormalScale; }

// HitScorer: the rules for animals and birds.

#include <algorithm>

#include "engine/entity/event_senders.h"
#include "engine/host/text.h"
#include "game/menus/round/game_running.h"
#include "game/player/shots/shotgun_shot.h"
#include "game/player/weapons/weapon.h"
#include "game/session/kvt1_game.h"
#include "game/session/rules/scoring_rules.h"
#include "game/session/stage/hit_scorer.h"
#include "game/wildlife/animals/animal.h"
#include "game/wildlife/birds/game_bird.h"

// An animal or a bird, just after it took its damage.
struct HitScorer::Quarry {
  // Only a reference, so a quarry must not outlive the call that handles the hit.
  const ENTBASE& entity;
  int species = 0;
  bool dead = false;
  // Birds leave this and rare at their defaults, so a bird is always legal and never rare. For
  // animals, legal means male.
  bool legal = true;
  bool rare = false;
};

namespace {

constexpr int kHeadZone = 1;
constexpr int kHeartZone = 2;

// An animal that is already down is left out, so further hits on it neither hurt nor score.
bool CanBeHurt(const ENTANIMAL1& animal) {
  constexpr AnimalState kDown[] = {ST_COLLAPSE, ST_FADEOUT, ST_MORTALLY_WOUNDED, ST_INACTIVE_KILLED, ST_INACTIVE_DONE};
  return !animal.invincible && std::find(std::begin(kDown), std::end(kDown), animal.GetState()) == std::end(kDown);
}

// 1 for a shot that comes from the animal's left.
int HitSide(const ENTWEAPON1BASE& weapon, const ENTANIMAL1& animal) {
  // With the animal's right along +x, a shot flying towards +x comes from its left: the reversed
  // direction is -x, the product -1 and the result 1. A shot from straight ahead gives 0.
  return Vec3Dot(-weapon.GetDirection(), animal.modelMatrix.Right()) < 0 ? 1 : 0;
}

}  // namespace

void HitScorer::ScoreShotAnimal(ENTSHOTGUNSHOT1& shot, ENTANIMAL1& animal) {
  const auto damage = PelletDamage(shot.damageNear, DistanceSqFromPlayer(animal), shot.effRangeSq, shot.falloffDistSq);
  // The screen is checked before the damage is dealt, because AwardQuarry books nothing without it
  // and the animal would be hurt for no score.
  if (!damage || !CanBeHurt(animal) || !game.inGameScreen) return;
  // The braces are worked through from left to right, so the damage is dealt in the middle of
  // filling the quarry. It is dead when no health is left.
  const Quarry quarry{animal, animal.species, animal.TakeDamage(*damage, 0) <= 0, animal.male, animal.rare};
  if (PLAYERSTATE* round = AwardQuarry(shot.PlayerId, quarry)) {
    round->jumpHits += animal.hitWhileJumping;
    AnnounceQuarry(quarry);
  }
}

void HitScorer::ScoreShotBird(ENTSHOTGUNSHOT1& shot, ENTBIRD1& bird) {
  // Relies on the order of the bird states: BST_FALL and those after it are out of play.
  if (bird.invincible || !game.inGameScreen || bird.GetState() >= BST_FALL) return;
  // All three values are squares. With 900 and 700 the limit is 1600, a distance of 40.
  if (DistanceSqFromPlayer(bird) > shot.effRangeSq + shot.falloffDistSq) return;
  const Quarry quarry{bird, bird.speciesId, bird.TakeDamage(shot.damageNear) <= 0};
  PLAYERSTATE* round = AwardQuarry(shot.PlayerId, quarry);
  if (!round) return;
  AnnounceQuarry(quarry);
  round->secondBirdTally += bird.swimming;

  // Counts the scored hits of one shot, so a second bird struck by the same shot makes 2, while
  // another shot starts at 1. The comparison must come before lastScoringShot is replaced.
  hitRun = lastScoringShot == &shot ? hitRun + 1 : 1;
  lastScoringShot = &shot;
  round->RecordSpeciesBest(bird.speciesId, hitRun);
  round->bestHitRun = std::max(round->bestHitRun, hitRun);
}

void HitScorer::ScoreGunAnimal(ENTWEAPON1BASE& weapon, ENTANIMAL1& animal) {
  if (!CanBeHurt(animal)) return;
  // Added before the damage is dealt: 40 from the weapon and 60 for the head make one blow of 100.
  const int damage = weapon.damageNear + ScoreVitalZone(animal);
  const bool dead = animal.TakeDamage(damage, HitSide(weapon, animal)) <= 0;
  const Quarry quarry{animal, animal.species, dead, animal.male, animal.rare};
  PLAYERSTATE* round = AwardQuarry(weapon.PlayerId, quarry);
  if (!round) return;
  // A hit on a female has been booked by AwardQuarry by now; only the message differs.
  if (quarry.legal) {
    round->jumpHits += animal.hitWhileJumping;
    AnnounceQuarry(quarry);
  } else if (game.inGameScreen) {
    game.inGameScreen->Announce(u"Don't Shoot Females!", Widen(Format("%i", SpeciesOf(animal.species).score)));
  }
}

int HitScorer::ScoreVitalZone(const ENTANIMAL1& animal) const {
  // Females and other zones add no damage and announce nothing.
  if (!animal.male || (animal.vitalZone != kHeadZone && animal.vitalZone != kHeartZone)) return 0;
  const bool head = animal.vitalZone == kHeadZone;
  const AnimalInfo& species = SpeciesOf(animal.species);
  const int damage = head ? species.headShotDamage : species.heartShotDamage;
  AnnounceSecondary(Format("%s +%i", head ? "Head Shot" : "Heart Shot", damage));
  return damage;
}

void HitScorer::ScoreGunBird(ENTWEAPON1BASE& weapon, ENTBIRD1& bird) {
  if (bird.invincible) return;
  const Quarry quarry{bird, bird.speciesId, bird.TakeDamage(weapon.damageNear) <= 0};
  if (AwardQuarry(weapon.PlayerId, quarry)) AnnounceQuarry(quarry);
}

// Books a hit in two parts: score, experience and the hit counters for a wound as well as a kill,
// then the rest for a kill alone.
PLAYERSTATE* HitScorer::AwardQuarry(int player, const Quarry& quarry) {
  PLAYERSTATE* round = game.GetPlayerState(player);
  if (!round || !game.inGameScreen) return nullptr;
  const AnimalInfo& species = SpeciesOf(quarry.species);
  const float distance = DistanceFromCamera(quarry.entity);

  GeSendTargetHit(player);
  // Comes on top of the species' own score, and only for legal quarry.
  if (quarry.legal && distance > kLongShotDistance) round->AddScore(kLongShotPoints);
  round->AddScore(species.score);
  round->AddXp(species.experience);
  round->AddPendingXp(species.experience);
  round->rareHits += quarry.rare;
  round->illegalHits += !quarry.legal;
  if (!quarry.dead) return round;

  round->longestKillDistance = std::max(round->longestKillDistance, distance);
  round->slowMotionHits += IsSlowMotion();
  round->CountSpecies(quarry.species);
  round->lastCollapsedName = quarry.entity.GetName();
  // The choice picks the counter itself, so a legal kill raises the streak and any other raises
  // illegalKills.
  ++(quarry.legal ? round->streak : round->illegalKills);
  return round;
}

void HitScorer::AnnounceQuarry(const Quarry& quarry) const {
  if (!game.inGameScreen) return;
  const AnimalInfo& species = SpeciesOf(quarry.species);
  std::optional<std::u16string_view> second;
  // The number is fixed text, so a change to kLongShotPoints must be made here as well.
  if (DistanceFromCamera(quarry.entity) > kLongShotDistance) second = u"Long Shot +200";
  game.inGameScreen->Announce(species.name + Widen(Format(" +%i", species.score)), second);
}

const AnimalInfo& HitScorer::SpeciesOf(int row) const {
  // Stands in for a row that the table lacks. It is static, so the returned reference stays valid.
  static const AnimalInfo kWorthNothing;
  const AnimalInfo* species = game.tables.animals->GetAt(row);
  return species ? *species : kWorthNothing;
}

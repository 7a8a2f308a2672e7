// ENTKVT1GAME: the end of a station and of a round, ranks and achievements.

#include "engine/entity/ent_tree.h"
#include "engine/entity/script/lua_script.h"
#include "engine/platform/system_hooks.h"
#include "game/player/shooter_player.h"
#include "game/session/kvt1_game.h"
#include "game/session/records/saturating.h"
#include "game/session/rules/round_rules.h"

namespace {

// None where neither the caller nor the menus have named one.
std::optional<int> Resolve(int discipline, int current) {
  // The range check also covers a current discipline that is unset, so a value that comes back can
  // index the profile's arrays.
  if (discipline == kNoDiscipline) discipline = current;
  if (discipline < 0 || discipline >= kDisciplineCount) return {};
  return discipline;
}

}  // namespace

// Closes a station: books the round, tells the service about the ammunition left, saves changed
// pins, and hands over to the script's PostStage function.
void ENTKVT1GAME::EndStage() {
  // AbandonStageOfFailedScript acts only while this is set, so a script error after this point no
  // longer abandons a round that is being counted.
  roundInScript = false;
  RecordStageStats();
  client.UpdateInventoryWait(selectedAmmoItem, LocalPlayerState().ammo);
  if (auto* shooter = EntCast<ENTSHOOTERPLAYER>(player.Get()); shooter && shooter->pinsChanged)
    shooter->SavePinSetup(settings.loginName);
  if (LuaScript* script = stageScript->Get()) {
    // The script's own run is suspended before its PostStage function is called.
    script->Suspend();
    script->CallGlobal("PostStage");
  }
}

void ENTKVT1GAME::RecordStageStats() {
  PLAYERSTATE& round = LocalPlayerState();
  AddRoundToCareer(profile, round, stageSlot);

  int total = round.score;
  // The sum stops at the limit of the type instead of overflowing; a score of 90 with 5 extra hits
  // reports 95.
  AddSaturating(total, round.extraHits);
  // A score needs a stage to belong to, while the credits below are requested without one.
  if (selectedStage) client.RequestAddScore(ServiceDisciplineOfCategory(eventCategory), selectedStage->guid, total);
  client.RequestAddCredits(round.glintcoins);
  // While both the career and the round that it now holds can be seen.
  EvaluateAchievements();

  // The totals are taken from the round, so this has to come before the reset.
  round.AccumulateTotals();
  round.Reset();
}

void ENTKVT1GAME::UpdateStageBestScore() {
  // A lower score changes nothing: with 80 stored, a round of 65 writes 80 again.
  profile.SetBestScore(stageSlot, std::max(profile.GetBestScore(stageSlot), LocalPlayerState().score));
}

void ENTKVT1GAME::AwardStationXp() {
  const int discipline = AddXpByCategory(profile, eventCategory, kStationXp);
  PLAYERSTATE& round = LocalPlayerState();
  round.AddXp(kStationXp);
  // Added before the request, which sends the whole pending sum and not just this station's share.
  round.AddPendingXp(kStationXp);
  // What a busy client drops goes with the next station's report, and so does what belongs to no discipline.
  if (discipline == 0 || !client.RequestAddExperience(discipline, round.pendingXp)) return;
  // Reached only once the client has taken the request; until then the sum keeps growing from
  // station to station.
  round.pendingXp = 0;
  // An earlier failure stays visible until PrepareStage clears it.
  if (serverStatus != ServerStatus::kFailed) serverStatus = ServerStatus::kPending;
}

void ENTKVT1GAME::RecalcRanks() {
  for (int i = 0; i < kDisciplineCount; ++i)
    profile.rank[i] = tables.experience->RankOf(i, profile.xp[i]).value_or(profile.rank[i]);
}

void ENTKVT1GAME::UpdateRanks() {
  // A copy of the ranks, since RecalcRanks overwrites them in place. Flags of disciplines whose
  // rank did not change are left alone.
  const auto before = profile.rank;
  RecalcRanks();
  for (int i = 0; i < kDisciplineCount; ++i)
    if (profile.rank[i] != before[i]) profile.rankedUp[i] = true;
}

int ENTKVT1GAME::GetRank(int discipline) const {
  const auto index = Resolve(discipline, currentDiscipline);
  // The getters here share this step, and answer 0 when no discipline can be resolved.
  return index ? profile.rank[*index] : 0;
}

int ENTKVT1GAME::GetXp(int discipline) const {
  const auto index = Resolve(discipline, currentDiscipline);
  return index ? profile.xp[*index] : 0;
}

int ENTKVT1GAME::GetNextRankXp(int discipline) const {
  const auto index = Resolve(discipline, currentDiscipline);
  return index ? tables.experience->NextRankXp(*index, profile.xp[*index]) : 0;
}

int ENTKVT1GAME::GetRankXp(int discipline) const {
  const auto index = Resolve(discipline, currentDiscipline);
  return index ? tables.experience->RankXp(*index, profile.xp[*index]) : 0;
}

float ENTKVT1GAME::GetRankProgress(int discipline) const {
  const auto index = Resolve(discipline, currentDiscipline);
  return index ? RankProgress(*tables.experience, *index, profile.xp[*index]) : 0;
}

void ENTKVT1GAME::EvaluateAchievements() {
  if (!SlUserSignedIn(0)) return;
  const bool roundIsOver = EntFindClass(GetRoot(), "MenuPostStage") != nullptr;
  bool awarded = false;
  for (int row = 0; row < tables.achievements->Count(); ++row) {
    const AchievementInfo& achievement = *tables.achievements->GetAt(row);
    // Achievements marked for the end of a round wait until the post-stage menu exists.
    if (profile.IsAchievementEarned(row) || (achievement.endOfRound && !roundIsOver)) continue;
    awarded |= EvaluateAchievement(achievement);
  }
  // One save covers all the awards of this pass.
  if (awarded) SaveProfile();
}

bool ENTKVT1GAME::EvaluateAchievement(const AchievementInfo& achievement) {
  if (!IsAchievementMet(achievement, profile, LocalPlayerState(), stageRunning, *tables.stages)) return false;
  // The index comes from the reference's position in the table, so the argument must be the
  // table's own row and never a copy.
  profile.SetAchievementEarned(static_cast<int>(&achievement - tables.achievements->Records().data()));
  return true;
}

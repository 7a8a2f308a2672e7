#pragma once

#include <optional>

class ExperienceInfoTable;
class Profile;
class StageInfoTable;
struct AchievementInfo;
struct PLAYERSTATE;

// How rounds add up to a career.

// The type of item that an event category is played with; none for what is not one category.
std::optional<int> WeaponTypeOfCategory(int eventCategory);
// The service's discipline under which the scores of an event category are listed.
int ServiceDisciplineOfCategory(int eventCategory);

// Adds experience to every discipline that the category has a bit of. Gives the service's number of the last one, in
// the order bow, rifle, shotgun; 0 for none, as for -1.
int AddXpByCategory(Profile& profile, int eventCategory, int xp);
// The sums, the bests, the objectives and the coins.
void AddRoundToCareer(Profile& profile, const PLAYERSTATE& round, int stageSlot);

// From the rank held to the next: 0 below the first rank, and 1 at the top.
float RankProgress(const ExperienceInfoTable& ranks, int discipline, int xp);

bool IsAchievementMet(const AchievementInfo& achievement, const Profile& profile, const PLAYERSTATE& round,
                      bool stageRunning, const StageInfoTable& stages);

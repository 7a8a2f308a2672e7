#pragma once

#include <array>
#include <string>

#include "game/session/tables/data_table.h"
#include "game/session/tables/species.h"

class ENTANIMAL1;
class ENTBASE;
class ENTBIRD1;

// A species of animal, bird or fish.
struct AnimalInfo {
  // "Elk-0", then "Elk-1" and so on. The text is the record's, and holds until the next call.
  std::string_view NextSpawnName() const;
  // A new entity with this species' values, named but neither placed nor started; null when it cannot be made. Each is
  // defined beside its class.
  ENTANIMAL1* CreateAnimal(ENTBASE* parent) const;
  ENTBIRD1* CreateBird(ENTBASE* parent) const;

  static void RegisterProperties(PropertyList<AnimalInfo>& props);

  std::u16string name;
  std::u16string shortName;
  std::u16string description;
  std::string modelFile;
  std::string animFile;
  float animVisDist = 0;
  float visDist = 0;
  std::string smpGruntFile;
  std::array<std::string, 3> smpCollapseFile{};
  std::array<std::string, 2> smpDeathFile{};
  std::string smpRunFile;
  std::array<std::string, 2> smpCallFile{};
  bool predator = false;
  float callDelayMin = 0;
  float callDelayMax = 0;
  bool male = false;
  bool rare = false;
  int femaleType = 0;
  float runMin = 0;
  float runMax = 0;
  float walkMin = 0;
  float walkMax = 0;
  float flushMin = 0;
  float flushMax = 0;
  int dropmax = 0;
  int droppct = 0;
  int hitPoints = 0;
  int score = 0;
  int huntvision = 0;
  float dustRadInitial = 0;
  float dustRadFinal = 0;
  float dustRateWalk = 0;
  float dustRateRun = 0;
  bool makeDust = false;
  int headShotBonus = 0;
  int headShotDamage = 0;
  int heartShotBonus = 0;
  int heartShotDamage = 0;
  int lungShotBonus = 0;
  int lungShotDamage = 0;
  float staticAttackDist = 0;
  float strafeAttackDist = 0;
  float camRelAttackDist = 0;
  int attackRepeat = 0;
  int attackDamage = 0;
  bool chargeWhenShot = false;
  int attackType = 0;
  float staticAttackDelay = 0;
  float strafeAttackDelay = 0;
  float camRelAttackDelay = 0;
  float camRelVertOffset = 0;
  float camRelDistOffset = 0;
  float chargeWarnDelay = 0;
  float postAttackDir = 0;
  bool postAttackRand = false;
  float postAttackTimer = 0;
  float camShakePitch = 0;
  float camShakeYaw = 0;
  float camShakeRoll = 0;
  float camShakeMoveTime = 0;
  float camShakeBackTime = 0;
  float goneFadeTimer = 0;
  float limpDuration = 0;
  bool fadeIn = false;
  bool allowVitalShots = false;
  bool canBeMortWounded = false;
  float swimSpeed = 0;
  float attackSpeed = 0;
  float fleeSpeed = 0;
  float leapSpeed = 0;
  float leapChance = 0;
  float thrashMinTime = 0;
  float thrashMaxTime = 0;
  float weightMin = 0;
  float weightMax = 0;
  float lengthMin = 0;
  float lengthMax = 0;
  float visDepth = 0;
  float visDepthOffset = 0;
  float chocolatePref = 0;
  float strawberryPref = 0;
  float vanillaPref = 0;
  std::string thumbFile;
  std::string largeFile;
  int experience = 0;
  float fishFightDist = 0;
  int qteSeqLength = 0;

  float shotSenseRange = 0;
  float shotStartlePct = 0;
  float shotRunPct = 0;
  float hitSenseRange = 0;
  float hitStartlePct = 0;
  float hitRunPct = 0;
  float killSenseRange = 0;
  float killStartlePct = 0;
  float killRunPct = 0;
  bool bulletCamMe = false;

  mutable int spawnCounter = 0;
  static constexpr size_t kNameSize = 64;  // characters of "name" that a table keeps
  // The name, its dash and the largest counter.
  mutable std::array<char, kNameSize + 12> spawnName{};
};

class AnimalInfoTable : public DataTable<AnimalInfoTable, AnimalInfo> {
 public:
  static TableRef<AnimalInfoTable> Acquire(std::string_view file = "AnimalData.ini");
  // Reads the loaded table again, in place, so that its texts follow the language.
  static void Reload(std::string_view file = "AnimalData.ini");

  void ResetSpawnCounters();
};

/*
 * Describes how a species is read from its INI file, and names the entities that are spawned from
 * it. RegisterProperties binds each key to a field, and Acquire and Reload hand the same form to
 * the shared loading code. NextSpawnName numbers the spawns of each species separately, and
 * ResetSpawnCounters starts all of them at 0 again. The counter and the text buffer are mutable,
 * because users of the shared table see its records as const.
 */
#include "game/session/tables/animal_table.h"

#include <charconv>

#include "engine/host/text.h"
#include "game/session/tables/table_loading.h"

namespace {

constexpr IniForm kForm{"Animal", "numAnimals"};

}  // namespace

// For numbers and flags the last argument is the default; for strings it is a size limit. The
// header sets every number to zero and every flag to false, so a default that matters, such as 100
// hit points, has to be given here.
void AnimalInfo::RegisterProperties(PropertyList<AnimalInfo>& props) {
  // The 64 is the same limit as kNameSize, which sizes the buffer of NextSpawnName. Change them
  // together.
  props.WideString("name", &AnimalInfo::name, 64).Localized();
  props.WideString("shortName", &AnimalInfo::shortName, 32).Localized();
  props.WideString("description", &AnimalInfo::description, 128).Localized();
  props.String("modelFile", &AnimalInfo::modelFile, kPathField);
  props.String("animFile", &AnimalInfo::animFile, kPathField);
  props.Float("animVisDist", &AnimalInfo::animVisDist, 200);
  props.Float("visDist", &AnimalInfo::visDist, 80);
  props.String("smpGruntFile", &AnimalInfo::smpGruntFile, kPathField);
  // Makes the keys smpCollapseFile.0 to smpCollapseFile.2. The bound must match the array in the
  // header. PROP_FIELD is needed because a pointer to member cannot name a single element of an
  // array.
  for (int i = 0; i < 3; ++i) props.String(Format("smpCollapseFile.%i", i), PROP_FIELD(smpCollapseFile[i]), kPathField);
  for (int i = 0; i < 2; ++i) props.String(Format("smpDeathFile.%i", i), PROP_FIELD(smpDeathFile[i]), kPathField);
  props.String("smpRunFile", &AnimalInfo::smpRunFile, kPathField);
  for (int i = 0; i < 2; ++i) props.String(Format("smpCallFile.%i", i), PROP_FIELD(smpCallFile[i]), kPathField);
  props.Bool("predator", &AnimalInfo::predator);
  props.Float("callDelayMin", &AnimalInfo::callDelayMin, 5);
  props.Float("callDelayMax", &AnimalInfo::callDelayMax, 9);
  props.Bool("male", &AnimalInfo::male);
  props.Bool("rare", &AnimalInfo::rare);
  props.Int("femaleType", &AnimalInfo::femaleType);
  // The pairs for running, walking and flushing have equal ends by default, so a species has no
  // spread of speed until its data gives one.
  props.Float("runMin", &AnimalInfo::runMin, 1);
  props.Float("runMax", &AnimalInfo::runMax, 1);
  props.Float("walkMin", &AnimalInfo::walkMin, 0.5f);
  props.Float("walkMax", &AnimalInfo::walkMax, 0.5f);
  props.Float("flushMin", &AnimalInfo::flushMin, 1.5f);
  props.Float("flushMax", &AnimalInfo::flushMax, 1.5f);
  props.Int("dropmax", &AnimalInfo::dropmax);
  props.Int("droppct", &AnimalInfo::droppct);
  props.Int("hitPoints", &AnimalInfo::hitPoints, 100);
  props.Int("score", &AnimalInfo::score);
  props.Int("huntvision", &AnimalInfo::huntvision);
  props.Float("dustRadInitial", &AnimalInfo::dustRadInitial, 0.5f);
  props.Float("dustRadFinal", &AnimalInfo::dustRadFinal, 2.5f);
  props.Float("dustRateWalk", &AnimalInfo::dustRateWalk, 3);
  props.Float("dustRateRun", &AnimalInfo::dustRateRun, 10);
  props.Bool("makeDust", &AnimalInfo::makeDust, true);
  props.Int("headShotBonus", &AnimalInfo::headShotBonus);
  props.Int("headShotDamage", &AnimalInfo::headShotDamage);
  props.Int("heartShotBonus", &AnimalInfo::heartShotBonus);
  props.Int("heartShotDamage", &AnimalInfo::heartShotDamage);
  props.Int("lungShotBonus", &AnimalInfo::lungShotBonus);
  props.Int("lungShotDamage", &AnimalInfo::lungShotDamage);
  props.Float("staticAttackDist", &AnimalInfo::staticAttackDist, 3);
  props.Float("strafeAttackDist", &AnimalInfo::strafeAttackDist, 3);
  props.Float("camRelAttackDist", &AnimalInfo::camRelAttackDist, 3);
  props.Int("attackRepeat", &AnimalInfo::attackRepeat);
  props.Int("attackDamage", &AnimalInfo::attackDamage);
  props.Bool("chargeWhenShot", &AnimalInfo::chargeWhenShot);
  props.Int("attackType", &AnimalInfo::attackType);
  props.Float("staticAttackDelay", &AnimalInfo::staticAttackDelay, 1.5f);
  props.Float("strafeAttackDelay", &AnimalInfo::strafeAttackDelay, 1.5f);
  props.Float("camRelAttackDelay", &AnimalInfo::camRelAttackDelay, 1.5f);
  props.Float("camRelVertOffset", &AnimalInfo::camRelVertOffset, 0.5f);
  props.Float("camRelDistOffset", &AnimalInfo::camRelDistOffset, 0.5f);
  props.Float("chargeWarnDelay", &AnimalInfo::chargeWarnDelay, 1.5f);
  props.Float("postAttackDir", &AnimalInfo::postAttackDir, 90);
  props.Bool("postAttackRand", &AnimalInfo::postAttackRand, true);
  props.Float("postAttackTimer", &AnimalInfo::postAttackTimer, 2);
  props.Float("camShakePitch", &AnimalInfo::camShakePitch);
  props.Float("camShakeYaw", &AnimalInfo::camShakeYaw);
  props.Float("camShakeRoll", &AnimalInfo::camShakeRoll);
  props.Float("camShakeMoveTime", &AnimalInfo::camShakeMoveTime);
  props.Float("camShakeBackTime", &AnimalInfo::camShakeBackTime);
  props.Float("goneFadeTimer", &AnimalInfo::goneFadeTimer, 0.5f);
  props.Float("limpDuration", &AnimalInfo::limpDuration, 3);
  props.Bool("fadeIn", &AnimalInfo::fadeIn, true);
  props.Bool("allowVitalShots", &AnimalInfo::allowVitalShots, true);
  props.Bool("canBeMortWounded", &AnimalInfo::canBeMortWounded);
  props.Float("swimSpeed", &AnimalInfo::swimSpeed, 0.5f);
  props.Float("attackSpeed", &AnimalInfo::attackSpeed, 0.95f);
  props.Float("fleeSpeed", &AnimalInfo::fleeSpeed, 1.75f);
  props.Float("leapSpeed", &AnimalInfo::leapSpeed, 6.5f);
  props.Float("leapChance", &AnimalInfo::leapChance, 0.5f);
  props.Float("thrashMinTime", &AnimalInfo::thrashMinTime, 0.75f);
  props.Float("thrashMaxTime", &AnimalInfo::thrashMaxTime, 2);
  props.Float("weightMin", &AnimalInfo::weightMin, 1);
  props.Float("weightMax", &AnimalInfo::weightMax, 1);
  props.Float("lengthMin", &AnimalInfo::lengthMin, 1);
  props.Float("lengthMax", &AnimalInfo::lengthMax, 1);
  props.Float("visDepth", &AnimalInfo::visDepth, 1);
  props.Float("visDepthOffset", &AnimalInfo::visDepthOffset);
  props.Float("chocolatePref", &AnimalInfo::chocolatePref, 0.5f);
  props.Float("strawberryPref", &AnimalInfo::strawberryPref, 0.5f);
  props.Float("VanillaPref", &AnimalInfo::vanillaPref, 0.5f);
  props.String("thumbFile", &AnimalInfo::thumbFile, kPathField);
  props.String("largeFile", &AnimalInfo::largeFile, kPathField);
  props.Int("experience", &AnimalInfo::experience);
  props.Float("fishFightDist", &AnimalInfo::fishFightDist, 4.5f);
  props.Int("qteSeqLength", &AnimalInfo::qteSeqLength, 2);
  // Binds no field; it is a heading for the group below.
  props.Caption("Reaction Behavior Control:");
  // By default a shot is sensed ten times as far away as a hit or a kill, 100 against 10. The
  // percentages beside these ranges are 0 unless the data sets them.
  props.Float("shotSenseRange", &AnimalInfo::shotSenseRange, 100);
  props.Float("shotStartlePct", &AnimalInfo::shotStartlePct);
  props.Float("shotRunPct", &AnimalInfo::shotRunPct);
  props.Float("hitSenseRange", &AnimalInfo::hitSenseRange, 10);
  props.Float("hitStartlePct", &AnimalInfo::hitStartlePct);
  props.Float("hitRunPct", &AnimalInfo::hitRunPct);
  props.Float("killSenseRange", &AnimalInfo::killSenseRange, 10);
  props.Float("killStartlePct", &AnimalInfo::killStartlePct);
  props.Float("killRunPct", &AnimalInfo::killRunPct);
  props.Bool("bulletCamMe", &AnimalInfo::bulletCamMe);
}

// Joins the name, a dash and the counter in the record's own buffer, so a second call for the same
// species overwrites the first text. Copy it to keep it. The name is localized, so the result
// depends on the language, and code should not look for a fixed spelling.
std::string_view AnimalInfo::NextSpawnName() const {
  // Written in place, as Narrow would, so that a spawn while the stage plays makes no text.
  char* out = spawnName.data();
  // Each UTF-16 unit becomes exactly one byte, so at most 64 are written. Units up to 0xFF keep
  // their value, and a Cyrillic letter, for example, becomes '?'. A longer name is cut, and an
  // empty one gives "-0".
  for (char16_t c : std::u16string_view(name).substr(0, kNameSize)) *out++ = c <= 0xFF ? static_cast<char>(c) : '?';
  *out++ = '-';
  // After 64 characters and the dash, 11 of the 76 bytes are left, just enough for the longest
  // 32-bit int with its sign, so the error code needs no check. The counter goes up after its
  // value is taken, which makes the first number 0.
  out = std::to_chars(out, spawnName.data() + spawnName.size(), spawnCounter++).ptr;
  // The length has to come from the write position: to_chars adds no terminator, and the end of an
  // earlier, longer name may still follow. "Elk-0" gives 5.
  return {spawnName.data(), static_cast<size_t>(out - spawnName.data())};
}

TableRef<AnimalInfoTable> AnimalInfoTable::Acquire(std::string_view file) { return AcquireSections(file, kForm); }

void AnimalInfoTable::Reload(std::string_view file) { ReloadSections(file, kForm); }

// Names start again at "-0" afterwards, so entities that outlive the reset can share a name with
// new ones.
void AnimalInfoTable::ResetSpawnCounters() {
  for (AnimalInfo& species : records) species.spawnCounter = 0;
}

/*
 * Loads weapons from either of two file forms into one shared table: INI sections through the
 * registered properties, or comma-separated lines through ReadWeapon. The column form fills a
 * fixed number of slots, whose guid marks them as free until a row takes them, and FindById
 * searches by the same rule that placed the rows. Records of both forms start from the property
 * defaults. The limits are read only in the INI form.
 */
#include "game/session/tables/weapon_table.h"

#include "engine/host/text.h"
#include "game/session/tables/table_cells.h"
#include "game/session/tables/table_loading.h"

namespace {

constexpr IniForm kIniForm{"Weapon", "numWeapons", kWeaponIniKey};

// Reads the cells after the id, which ReadLineId has already taken. Cells have no names, so the
// order of these calls is the file's order and must agree with kWeaponCells; a field added or
// moved in one place alone shifts all that follow it.
void ReadWeapon(SLCSVFILE& line, WeaponInfo& w) {
  float unused = 0;
  ReadCells(line, w.useCategory, w.ammoType, w.projectileVel, w.aimSlop, w.aimPitchBias, w.mouseRateFact);
  ReadCells(line, w.initRadius, w.spreadRate, w.powderOverlap, w.breakOverlap, w.hitRangeModMin, w.hitRangeModMax);
  ReadCells(line, w.drawPeepSight, w.reloadRepeat, w.damageNear, w.damageMid, w.damageFar);
  // The last two cells here are read and dropped, so that safeOffset starts at its own cell.
  ReadCells(line, w.postShotPeriod, w.chamberPeriod, w.reloadPeriod, w.clipCapacity, w.ejectMode, unused, unused);
  // Six vectors of three cells and one number make nineteen cells.
  ReadCells(line, w.safeOffset, w.safeRot, w.aimOffset, w.aimRot, w.zoomOffset, w.zoomRot, w.zoomFact);
  ReadCells(line, w.recoilMagZ, w.recoilMagYaw, w.recoilMagPitch, w.recoilDecay, w.recoilMagView, w.projectileType);
  ReadCells(line, w.thumbFile, w.panelFile, w.modelFile, w.mzlFlashModelFile, w.shellModelFile, w.animFile);
  ReadCells(line, w.sfxShotFile[0], w.sfxShotFile[1], w.sfxReloadFile, w.sfxChamberFile, w.sfxBreatheFile,
            w.sfxBreatheInFile);
}

// Rows are matched by guid. A second row with the same guid is read over the first and does not
// raise the count.
constexpr ColumnForm<WeaponInfo> kColumnForm{&WeaponInfo::guid, WeaponInfoTable::kFreeId, ReadWeapon, kWeaponCells};

// Runs as the last step of AcquireSections, while the file is still open, and takes the limits
// from the same [Weapon] section that holds the count.
void ReadLimits(WeaponInfoTable& table) {
  RecordDb<WeaponLimits>("WeaponLimits").Load(table.limits, kOpenFile, kIniForm.prefix);
}

}  // namespace

void WeaponInfo::RegisterProperties(PropertyList<WeaponInfo>& props) {
  // The default differs from kFreeId, so an INI record without a guid is not taken for a free
  // slot.
  props.Int("guid", &WeaponInfo::guid, -1);
  props.Int("useCategory", &WeaponInfo::useCategory, -1);
  props.Int("ammoType", &WeaponInfo::ammoType, 2000);
  props.Float("projectileVel", &WeaponInfo::projectileVel, 100);
  props.Float("aimSlop", &WeaponInfo::aimSlop, 0.01f);
  props.Float("aimPitchBias", &WeaponInfo::aimPitchBias);
  props.Float("mouseRateFact", &WeaponInfo::mouseRateFact, 1);
  props.Float("initRadius", &WeaponInfo::initRadius, 0.1f);
  props.Float("spreadRate", &WeaponInfo::spreadRate, 20);
  props.Bool("drawPeepSight", &WeaponInfo::drawPeepSight);
  props.Bool("reloadRepeat", &WeaponInfo::reloadRepeat);
  props.Int("damageNear", &WeaponInfo::damageNear, 100);
  props.Int("damageMid", &WeaponInfo::damageMid, 100);
  props.Int("damageFar", &WeaponInfo::damageFar, 100);
  props.Float("postShotPeriod", &WeaponInfo::postShotPeriod, 0.25f);
  props.Float("chamberPeriod", &WeaponInfo::chamberPeriod, 1);
  props.Float("reloadPeriod", &WeaponInfo::reloadPeriod, 3);
  props.Int("clipCapacity", &WeaponInfo::clipCapacity, 5);
  props.Int("ejectMode", &WeaponInfo::ejectMode, 1);
  props.Vector3("safeOffset", &WeaponInfo::safeOffset);
  props.Vector3("safeRot", &WeaponInfo::safeRot);
  props.Vector3("aimOffset", &WeaponInfo::aimOffset);
  props.Vector3("aimRot", &WeaponInfo::aimRot);
  props.Vector3("zoomOffset", &WeaponInfo::zoomOffset);
  props.Vector3("zoomRot", &WeaponInfo::zoomRot);
  props.Float("zoomFact", &WeaponInfo::zoomFact, 2.5f);
  props.Float("recoilMagZ", &WeaponInfo::recoilMagZ, -0.075f);
  props.Float("recoilMagYaw", &WeaponInfo::recoilMagYaw, 0.075f);
  props.Float("recoilMagPitch", &WeaponInfo::recoilMagPitch, -0.2f);
  props.Float("recoilDecay", &WeaponInfo::recoilDecay, 0.3f);
  props.Float("recoilMagView", &WeaponInfo::recoilMagView, 0.1f);
  props.Int("projectileType", &WeaponInfo::projectileType, 3);
  props.Float("powderOverlap", &WeaponInfo::powderOverlap, 0.8f);
  props.Float("breakOverlap", &WeaponInfo::breakOverlap, 0.2f);
  props.Float("hitRangeModMin", &WeaponInfo::hitRangeModMin, 36);
  props.Float("hitRangeModMax", &WeaponInfo::hitRangeModMax, 1024);
  props.String("thumbFile", &WeaponInfo::thumbFile, kPathField);
  props.String("panelFile", &WeaponInfo::panelFile, kPathField);
  props.String("modelFile", &WeaponInfo::modelFile, kPathField);
  props.String("mzlFlashModelFile", &WeaponInfo::mzlFlashModelFile, kPathField);
  props.String("shellModelFile", &WeaponInfo::shellModelFile, kPathField);
  props.String("animFile", &WeaponInfo::animFile, kPathField);
  for (int i = 0; i < 2; ++i) props.String(Format("sfxShotFile.%i", i), PROP_FIELD(sfxShotFile[i]), kPathField);
  props.String("sfxReloadFile", &WeaponInfo::sfxReloadFile, kPathField);
  props.String("sfxChamberFile", &WeaponInfo::sfxChamberFile, kPathField);
  props.String("sfxBreatheFile", &WeaponInfo::sfxBreatheFile, kPathField);
  props.String("sfxBreatheInFile", &WeaponInfo::sfxBreatheInFile, kPathField);
}

// These defaults are not the struct's initial values: maxDamageNear has 1000 here and 350 there. A
// column table never runs ReadLimits, so it keeps the struct's.
void WeaponLimits::RegisterProperties(PropertyList<WeaponLimits>& props) {
  props.Int("maxDamageNear", &WeaponLimits::maxDamageNear, 1000);
  props.Int("maxDamageFar", &WeaponLimits::maxDamageFar, 1000);
  props.Int("maxClipSize", &WeaponLimits::maxClipSize, 30);
  props.Float("maxFireRate", &WeaponLimits::maxFireRate, 0.01f);
  props.Float("minFireRate", &WeaponLimits::minFireRate, 0.01f);
  props.Int("maxFeetPerSec", &WeaponLimits::maxFeetPerSec, 1000);
  props.Float("maxZoom", &WeaponLimits::maxZoom, 5);
  props.Float("stdAimGun", &WeaponLimits::stdAimGun, 0.0026f);
  props.Float("stdAimBow", &WeaponLimits::stdAimBow, 0.573f);
  props.Float("stdFreqGun", &WeaponLimits::stdFreqGun, 0.5f);
  props.Float("stdFreqBow", &WeaponLimits::stdFreqBow, 0.5f);
  props.Float("stdAngleOffGun", &WeaponLimits::stdAngleOffGun, 0.0012986f);
  props.Float("stdAngleOffBow", &WeaponLimits::stdAngleOffBow, 0.0012986f);
}

// The capacity fixes the number of slots. Once all are taken, a row with a new guid is skipped,
// while a repeated guid still updates its record. Both arguments are ignored when a table is
// already loaded.
TableRef<WeaponInfoTable> WeaponInfoTable::AcquireDat(std::string_view file, int capacity) {
  return AcquireColumns(file, capacity, kColumnForm);
}

TableRef<WeaponInfoTable> WeaponInfoTable::AcquireIni(std::string_view file) {
  return AcquireSections(file, kIniForm, ReadLimits);
}

// Slots fill from the front, so a used record is met before the first free one. With guids 10 and
// 20 loaded from columns, 20 gives slot 1 and 99 gives slot 2, whose guid is still -999. A caller
// that must know whether the weapon exists has to compare the guid.
const WeaponInfo* WeaponInfoTable::FindById(int id) const { return FindOrFree(records, id, kColumnForm); }

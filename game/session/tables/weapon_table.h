#pragma once

#include <array>
#include <string>

#include "engine/platform/math/vector.h"
#include "game/session/tables/data_table.h"

// A bow, rifle or shotgun.
struct WeaponInfo {
  static void RegisterProperties(PropertyList<WeaponInfo>& props);

  int guid = 0;
  int useCategory = 0;
  int ammoType = 0;         // the item type of its ammunition
  float projectileVel = 0;  // metres a second
  float aimSlop = 0;        // radians
  float aimPitchBias = 0;
  float mouseRateFact = 0;
  float initRadius = 0;
  float spreadRate = 0;
  bool drawPeepSight = false;
  bool reloadRepeat = false;
  int damageNear = 0;
  int damageMid = 0;
  int damageFar = 0;
  float postShotPeriod = 0;
  float chamberPeriod = 0;
  float reloadPeriod = 0;
  int clipCapacity = 0;
  int ejectMode = 0;
  VECTOR3 safeOffset;
  VECTOR3 safeRot;
  VECTOR3 aimOffset;
  VECTOR3 aimRot;
  VECTOR3 zoomOffset;
  VECTOR3 zoomRot;
  float zoomFact = 0;
  float recoilMagZ = 0;
  float recoilMagYaw = 0;
  float recoilMagPitch = 0;
  float recoilDecay = 0;
  float recoilMagView = 0;
  int projectileType = 0;  // 1 shot, 2 none, anything else a bullet
  float powderOverlap = 0;
  float breakOverlap = 0;
  float hitRangeModMin = 0;  // both are squared distances
  float hitRangeModMax = 0;
  std::string thumbFile;
  std::string panelFile;
  std::string modelFile;
  std::string mzlFlashModelFile;
  std::string shellModelFile;
  std::string animFile;
  std::array<std::string, 2> sfxShotFile{};
  std::string sfxReloadFile;
  std::string sfxChamberFile;
  std::string sfxBreatheFile;
  std::string sfxBreatheInFile;
};

// What holds for all weapons. Only the INI form can change it.
struct WeaponLimits {
  static void RegisterProperties(PropertyList<WeaponLimits>& props);

  int maxDamageNear = 350;
  int maxDamageFar = 300;
  int maxClipSize = 30;
  float maxFireRate = 0.12f;
  float minFireRate = 2.0f;
  int maxFeetPerSec = 3290;
  float maxZoom = 3.0f;
  float stdAimGun = 0.002597f;
  float stdAimBow = 0.0103888f;
  float stdFreqGun = 1.0f;
  float stdFreqBow = 1.0f;
  float stdAngleOffGun = 0.0012986f;
  float stdAngleOffBow = 0.0012986f;
};

class WeaponInfoTable : public DataTable<WeaponInfoTable, WeaponInfo> {
 public:
  static constexpr int kFreeId = -999;

  // Both forms share one table: the first to load it decides.
  static TableRef<WeaponInfoTable> AcquireDat(std::string_view file = "WeaponData.dat", int capacity = 200);
  static TableRef<WeaponInfoTable> AcquireIni(std::string_view file = "WeaponData.ini");

  // An unknown id gives the first free record, and null only when none is free.
  const WeaponInfo* FindById(int id) const;

  WeaponLimits limits;
};

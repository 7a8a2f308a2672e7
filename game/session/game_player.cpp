// ENTKVT1GAME: the player, with the weapon and the accessories chosen in the menus.

#include "engine/entity/engine_state.h"
#include "engine/entity/entity.h"
#include "engine/platform/log.h"
#include "engine/render/kernel/device.h"
#include "engine/render/kernel/view.h"
#include "engine/world/view/scene_view.h"
#include "game/menus/round/game_running.h"
#include "game/player/reticle_cursor.h"
#include "game/player/shooter_player.h"
#include "game/player/weapons/bow.h"
#include "game/player/weapons/gun.h"
#include "game/session/kvt1_game.h"

namespace {

// Builds the player entity for a round, together with its weapon and reticle, from the equipped
// items, the info tables and the settings. The weapon is made first and filled completely from its
// table row, then the player gets it along with the reticle, the sensitivity and an aim wobble
// that depends on rank. Each entity has its values set before it is started. The finished player
// is left inactive, and its loadout names go to the in-game screen.
constexpr int kAnyParent = -1;
constexpr float kSteadyWobbleTime = 0.1f;  // the period and the ramp of a wobble without magnitude
constexpr float kReticleMargin = 4;        // pixels

// Pairs each accessory slot of the bow with the item type that fills it; an accessory type missing
// here would never reach the bow.
constexpr std::pair<ENTWEAPON1BOW::Accessory, int> kAccessoryTypes[] = {
    {ENTWEAPON1BOW::kSight, kItemSight},         {ENTWEAPON1BOW::kQuiver, kItemQuiver},
    {ENTWEAPON1BOW::kRest, kItemRest},           {ENTWEAPON1BOW::kStabilizer, kItemStabilizer},
    {ENTWEAPON1BOW::kRearSight, kItemRearSight},
};

ENTWEAPON1BASE* CreateBow(const ENTKVT1GAME& game, const ItemInfo& item, const EquipInfo& ammo) {
  auto* bow = EntCreate<ENTWEAPON1BOW>(gEngine.world);
  if (!bow) return nullptr;
  // Ammunition without a model of its own leaves the bow's arrow file as it was.
  if (!ammo.modelFile.empty()) bow->accessoryFiles[ENTWEAPON1BOW::kArrow] = ammo.modelFile;
  // The bow's own id is the parent in this lookup, so only accessories equipped for this very bow
  // are fitted, and a slot without one keeps its file.
  for (const auto& [slot, type] : kAccessoryTypes)
    if (const EquipInfo* accessory = game.GetEquippedItemData(type, item.id))
      bow->accessoryFiles[slot] = accessory->modelFile;
  bow->drawPeepSight = item.weapon->drawPeepSight;
  return bow;
}

ENTWEAPON1BASE* CreateGun(const WeaponInfo& row) {
  auto* gun = EntCreate<ENTWEAPON1GUN>(gEngine.world);
  if (!gun) return nullptr;
  gun->postShotPeriod = row.postShotPeriod;
  gun->chamberPeriod = row.chamberPeriod;
  gun->reloadRepeat = row.reloadRepeat;
  gun->shellModelFile = row.shellModelFile;
  gun->mzlFlashModelFile = row.mzlFlashModelFile;
  // Only shot takes its radius and spread from the row; with other projectile types the gun keeps
  // the values it was created with.
  if (row.projectileType == ENTWEAPON1BASE::kProjectileShot) {
    gun->initRadius = row.initRadius;
    gun->spreadRate = row.spreadRate;
  }
  return gun;
}

void CopyFiles(ENTWEAPON1BASE& weapon, const WeaponInfo& row) {
  weapon.modelFile = row.modelFile;
  weapon.animFile = row.animFile;
  weapon.shotSoundFiles = row.sfxShotFile;
  weapon.chamberSoundFile = row.sfxChamberFile;
  weapon.reloadSoundFile = row.sfxReloadFile;
  weapon.breatheSoundFile = row.sfxBreatheFile;
  weapon.breatheInSoundFile = row.sfxBreatheInFile;
}

void CopyBallistics(ENTWEAPON1BASE& weapon, const WeaponInfo& row, const EquipInfo& ammo) {
  weapon.clipCapacity = row.clipCapacity;
  weapon.projectileType = row.projectileType;
  // The ammunition's factors are relative changes: a row speed of 300 with a factor of 0.1 gives
  // 330, and a factor of 0 leaves the row's value. The slop below works the same way.
  weapon.projectileSpeed = row.projectileVel * (1 + ammo.speedFactor);
  weapon.aimSlop = row.aimSlop * (1 + ammo.slopFactor);
  weapon.aimPitchBias = row.aimPitchBias;
  weapon.damageNear = row.damageNear;
  weapon.damageMid = row.damageMid;
  weapon.damageFar = row.damageFar;
}

void CopyHandling(ENTWEAPON1BASE& weapon, const WeaponInfo& row) {
  weapon.mouseRateFact = row.mouseRateFact;
  weapon.zoomFact = row.zoomFact;
  weapon.safeOffset = row.safeOffset;
  weapon.safeRot = row.safeRot;
  weapon.aimOffset = row.aimOffset;
  weapon.aimRot = row.aimRot;
  weapon.zoomOffset = row.zoomOffset;
  weapon.zoomRot = row.zoomRot;
  weapon.recoilMagZ = row.recoilMagZ;
  weapon.recoilMagYaw = row.recoilMagYaw;
  weapon.recoilMagPitch = row.recoilMagPitch;
  weapon.recoilDecay = row.recoilDecay;
  weapon.recoilMagView = row.recoilMagView;
}

void SetWobble(ENTKVT1PLAYER& player, float period, float magMin, float magMax, float rampTime) {
  player.wobblePeriod = period;
  player.wobbleMagMin = magMin;
  player.wobbleMagMax = magMax;
  player.wobbleRampTime = rampTime;
}

}  // namespace

void ENTKVT1GAME::CreatePlayer(std::string_view className) {
  // Cleared before anything can fail, so an early return leaves no player rather than the previous
  // one.
  player = nullptr;
  if (!gEngine.world) return;
  auto* created = EntCast<ENTKVT1PLAYER>(EntCreate(className, gEngine.world));
  if (!created) return;

  created->SetName("Player1");
  created->weapon = CreateWeapon();
  created->SetReticle(CreateReticle());
  // The control style indexes the sensitivities, so a value out of range is passed over and the
  // player keeps its own sensitivity.
  if (IsIndexOf(settings.controlStyle[0], settings.sensitivity))
    created->SetSensitivity(settings.sensitivity[settings.controlStyle[0]]);
  created->SetSettings(&settings);
  created->SetWeaponFlags(1);
  // Must come before SetUpAim, which uses this id to look for the bow's sight.
  if (const ItemInfo* item = GetEquippedWeaponItem()) created->weaponItemId = item->id;
  SetUpAim(*created);
  created->Start();
  if (auto* shooter = EntCast<ENTSHOOTERPLAYER>(created)) shooter->LoadPinSetup(settings.loginName);
  // The player waits here until StartStage activates it.
  created->Deactivate();
  // ShowLoadoutNames reads the weapon's id through this member, so it has to be set before that
  // call.
  player = created;
  ShowLoadoutNames();
}

// The higher the rank, the steadier the hand.
void ENTKVT1GAME::SetUpAim(ENTKVT1PLAYER& newPlayer) const {
  // Ranks count from 1 and table rows from 0: rank 3 reads row 2. Rank 0 asks for row -1, and a
  // null answer leads to the steady values at the end of the chain, as does every discipline other
  // than rifle and bow.
  const ExperienceInfo* rank = tables.experience->GetAt(std::max(GetRank(kNoDiscipline), 0) - 1);
  if (rank && currentDiscipline == kDisciplineRifle)
    SetWobble(newPlayer, rank->rifleWobblePeriod, rank->rifleWobbleMagMin, rank->rifleWobbleMagMax,
              rank->rifleWobbleRampTime);
  else if (rank && currentDiscipline == kDisciplineBow)
    SetWobble(newPlayer, rank->bowWobblePeriod, rank->bowWobbleMagMin, rank->bowWobbleMagMax, rank->bowWobbleRampTime);
  else
    SetWobble(newPlayer, kSteadyWobbleTime, 0, 0, kSteadyWobbleTime);

  // Only a bow has a sight to look up, and the lookup needs the bow's id as parent.
  if (currentDiscipline != kDisciplineBow || newPlayer.weaponItemId == kNoItem) return;
  if (const EquipInfo* sight = GetEquippedItemData(kItemSight, newPlayer.weaponItemId))
    newPlayer.sightItemId = sight->guid;
}

void ENTKVT1GAME::ShowLoadoutNames() const {
  if (!inGameScreen) return;
  if (const ItemInfo* ammo = tables.items->FindById(selectedAmmoItem)) inGameScreen->SetAmmoName(ammo->shortName);
  if (const ItemInfo* item = tables.items->FindById(player->weaponItemId)) inGameScreen->SetWeaponName(item->shortName);
}

ENTWEAPON1BASE* ENTKVT1GAME::CreateWeapon() {
  const ItemInfo* item = GetEquippedWeaponItem();
  // An equipped item may have no weapon row, which is treated like having no item: the player is
  // then created without a weapon.
  if (!gEngine.world || !item || !item->weapon) {
    SlLog(SLLOG_GENERAL, "No weapon is equipped for event category %i\n", eventCategory);
    return nullptr;
  }
  const WeaponInfo& row = *item->weapon;
  SlLog(SLLOG_LOAD, "Item: (%i), %s\n", item->id, item->longName.c_str());
  SlLog(SLLOG_LOAD, "Weapon: %s, %s\n", row.modelFile.c_str(), row.panelFile.c_str());

  // Any parent is accepted, so when no ammunition of this type is equipped the first row of the
  // type is used.
  const EquipInfo* equippedAmmo = GetEquippedItemData(row.ammoType, kAnyParent);
  // A default-constructed value replaces missing ammunition, so the functions below can take a
  // reference without a null check.
  const EquipInfo ammo = equippedAmmo ? *equippedAmmo : EquipInfo();
  ENTWEAPON1BASE* weapon = eventCategory == kCategoryArchery ? CreateBow(*this, *item, ammo) : CreateGun(row);
  if (!weapon) return nullptr;

  weapon->SetName("weapon01");
  weapon->gamepadIndex = 0;
  weapon->PlayerId = 0;
  // The weapon keeps its own count, which HandAmmoToWeapon brings up to date whenever the round's
  // count changes.
  weapon->ammoSupply = LocalPlayerState().ammo;
  CopyFiles(*weapon, row);
  CopyBallistics(*weapon, row, ammo);
  CopyHandling(*weapon, row);
  // Everything from the row is in place by now, so the start already sees the final files and
  // values.
  weapon->Start();
  weapon->OnCreated();
  return weapon;
}

// There is one at a time, and it goes with the world.
ENTRETICLECURSOR1* ENTKVT1GAME::CreateReticle() {
  if (reticle) reticle->Destroy();
  auto* cursor = EntCreate<ENTRETICLECURSOR1>(nullptr, "Cursor");
  if (!cursor) return nullptr;
  // Remembered so that the next call, or DestroyWorld, can destroy it.
  reticle = cursor;
  cursor->LinkAsFirstChild(EntFindName(GetRoot(), "Cursors"));
  cursor->textureFile = "Menu\\Kvt1Cursors.dds";
  cursor->imageRect = {0, 0, 74, 74};
  cursor->minX = 0;
  // The limit is the render width times the aspect scale, less the margin: a width of 1920 at a
  // scale of 1 gives 1916.
  cursor->maxX = gD3d.renderWidth * D3dGetAspectScale() - kReticleMargin;
  cursor->minY = 0;
  cursor->maxY = gD3d.renderHeight - kReticleMargin;
  cursor->view = EntFind<ENTSCENEVIEW>(GetRoot(), "TopScreenMenu");
  cursor->SetHotSpot(0, 38, 40);
  cursor->SetHotSpot(1, 38, 40);
  cursor->SetHotSpot(2, 37, 37);
  cursor->SetFrame(0);
  cursor->Start();
  return cursor;
}

/*
 * Sets up a world in which a shooter can fire without a stage, for tests of weapons, shots and the
 * player. TakeGun and TakeBow fill a weapon from its table row and hand it to Take, which starts
 * it, makes a new player to hold it and steps the game before the test goes on. The officer sits
 * at the root, updates the player and records the events that tests count, and backstops give
 * shots something to hit at a known distance.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/entity/engine_state.h"
#include "engine/entity/entity.h"
#include "engine/world/view/scene_view.h"
#include "game/player/cameras/main_camera.h"
#include "game/player/reticle_cursor.h"
#include "game/player/shooter_player.h"
#include "game/player/shots/hit_record.h"
#include "game/player/weapons/bow.h"
#include "game/player/weapons/gun.h"
#include "game/session/tables/weapon_table.h"
#include "tests/harness/harness.h"

// Notes every event, and gives the player the step that it has from the game object in a stage.
class ENTRANGEOFFICER : public ENTBASE {
  ENT_CLASS(ENTRANGEOFFICER, ENTBASE, "RangeOfficer");

 public:
  int GameEvent(int code, const GameEventData& data) override {
    ++counts[code];
    if (code == KVT1_PROJECTILEHIT) hits.push_back(HitRecord::FromArgs(data.Args()));
    return kVisitChildren;
  }
  // PostUpdate's result decides how the visit goes on; before a player is taken, the children are
  // visited as usual.
  int Update(float dt) override { return player ? player->PostUpdate(dt) : kVisitChildren; }

  std::map<int, int> counts;
  std::vector<HitRecord> hits;
  EntRef<ENTSHOOTERPLAYER> player;
};

// An endless upright wall across the line of fire, at pos.z.
class ENTBACKSTOP : public ENTTYPICAL {
  ENT_CLASS(ENTBACKSTOP, ENTTYPICAL, "Backstop");

 public:
  uint32_t GetHitQueries() const override { return kHitByAll; }
  std::optional<float> RayHitTest(VECTOR3 origin, VECTOR3 direction) override {
    // A wall behind the origin gives a negative distance and so no hit. From z = 0 along +Z a wall
    // at 50 gives 50.
    const float distance = (pos.z - origin.z) / direction.z;
    return distance >= 0 ? std::optional(distance) : std::nullopt;
  }
  std::optional<ShotHit> ShotHitTest(VECTOR3 centre, float radius) override {
    // A distance equal to the radius still touches. A group at 39.13 with radius 1 touches a wall
    // at 39.5, 0.37 away.
    if (std::abs(centre.z - pos.z) > radius) return {};
    return ShotHit{{centre.x, centre.y, pos.z}};
  }
};

// The program with a shooter and no stage. From the origin the shooter looks along +Z, from elsewhere at the origin.
class ShootingRange : public Harness {
 public:
  static constexpr int kLarkspur = 1000, kRidgeline = 1001, kBramble = 2003, kKestrel = 2005, kSapling = 3013;

  explicit ShootingRange(HarnessOptions options = {}) : Harness(std::move(options)) {
    // The classes have to be known before Create can make the officer.
    EntCreateClasses<ENTRANGEOFFICER, ENTBACKSTOP>(gEngine.dataPath);
    if (gEngine.gameEntity) gEngine.gameEntity->Destroy();
    officer = &Create<ENTRANGEOFFICER>("Officer", gEngine.root);
  }

  // With the values of a weapon row, 20 rounds in the pocket and no slop.
  ENTWEAPON1GUN& TakeGun(int id, VECTOR3 eye = {}) {
    // The id must have a row in the table.
    const WeaponInfo row = *WeaponInfoTable::AcquireDat()->FindById(id);
    auto& gun = Create<ENTWEAPON1GUN>("weapon01");
    gun.postShotPeriod = row.postShotPeriod;
    gun.chamberPeriod = row.chamberPeriod;
    gun.reloadRepeat = row.reloadRepeat;
    gun.shellModelFile = row.shellModelFile;
    gun.mzlFlashModelFile = row.mzlFlashModelFile;
    gun.spreadRate = row.spreadRate;
    gun.breatheInSoundFile = row.sfxBreatheInFile;
    Take(gun, row, eye);
    return gun;
  }

  ENTWEAPON1BOW& TakeBow(int id, VECTOR3 eye = {}, std::vector<std::string> gear = {"ArrowAlloy", "SightFivePin"}) {
    auto& bow = Create<ENTWEAPON1BOW>("weapon01");
    // The place in gear is the accessory slot; an empty name leaves its slot as it was.
    for (size_t i = 0; i < gear.size(); ++i)
      if (!gear[i].empty()) bow.accessoryFiles[i] = "Models\\Accessories\\" + gear[i] + ".md3";
    Take(bow, *WeaponInfoTable::AcquireDat()->FindById(id), eye);
    return bow;
  }

  ENTBACKSTOP& AddBackstop(float z) {
    auto& wall = Create<ENTBACKSTOP>();
    wall.pos.z = z;
    return wall;
  }

  // A code that was never sent reads as 0, since the map adds it on the lookup.
  int Count(int code) const { return officer->counts[code]; }
  static int CountOf(std::string_view className) { return EntCountClass(gEngine.root, className, 1000); }

  ENTRANGEOFFICER* officer = nullptr;
  EntRef<ENTKVT1CAMERA> camera;
  EntRef<ENTSHOOTERPLAYER> player;

 private:
  void Take(ENTWEAPON1BASE& weapon, const WeaponInfo& row, VECTOR3 eye) {
    // The old weapon is reached through the old player, so it goes first. The camera stays for the
    // next weapon, and eye therefore counts just when there is no camera yet.
    if (player) EntDestroyTree(player->weapon);
    EntDestroyTree(player);
    if (!camera) AddCamera(eye);
    // The fields are filled in before Start, as TakeGun and TakeBow do with theirs.
    CopyRow(row, weapon);
    weapon.ammoSupply = 20;
    weapon.perfectAim = true;
    weapon.Start();

    // From here on the officer's Update drives the player.
    officer->player = player = &Create<ENTSHOOTERPLAYER>("Player1");
    player->weapon = &weapon;
    player->SetReticle(&Create<ENTRETICLECURSOR1>("Reticle", player));
    player->SetPlayerId(0);
    player->Start();
    player->Activate();
    GameSetKeyboardEntity(player);
    StepSeconds(0.6f);
  }

  void AddCamera(VECTOR3 eye) {
    camera = &Create<ENTKVT1CAMERA>("MainCamera");
    camera->pos = eye;
    camera->Start();
    Find<ENTSCENEVIEW>("Scene").entCamera = camera;
  }

  static void CopyRow(const WeaponInfo& row, ENTWEAPON1BASE& weapon) {
    weapon.modelFile = row.modelFile;
    weapon.clipCapacity = row.clipCapacity;
    weapon.projectileType = row.projectileType;
    weapon.projectileSpeed = row.projectileVel;
    weapon.aimPitchBias = row.aimPitchBias;
    weapon.mouseRateFact = row.mouseRateFact;
    weapon.damageNear = row.damageNear;
    weapon.zoomFact = row.zoomFact;
    // The fields pair up by position, and where types are alike a swapped pair would still
    // compile.
    std::tie(weapon.safeOffset, weapon.aimOffset, weapon.zoomOffset) =
        std::tie(row.safeOffset, row.aimOffset, row.zoomOffset);
    std::tie(weapon.safeRot, weapon.aimRot, weapon.zoomRot) = std::tie(row.safeRot, row.aimRot, row.zoomRot);
    std::tie(weapon.recoilMagZ, weapon.recoilMagYaw, weapon.recoilMagPitch, weapon.recoilDecay, weapon.recoilMagView) =
        std::tie(row.recoilMagZ, row.recoilMagYaw, row.recoilMagPitch, row.recoilDecay, row.recoilMagView);
  }
};

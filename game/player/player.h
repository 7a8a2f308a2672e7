#pragma once

#include "engine/entity/ent_typical.h"

class ENTKVT1CAMERA;
class ENTRETICLECURSOR1;
class ENTWEAPON1BASE;
class Settings;

// What the game object and the scripts can ask of any player. This one does nothing. A player owns neither its weapon
// nor its reticle, and either may be missing.
class ENTKVT1PLAYER : public ENTTYPICAL {
  ENT_CLASS(ENTKVT1PLAYER, ENTTYPICAL, "Kvt1Player");

 public:
  // Finds "MainCamera". Gives 0.
  int Start() override;
  void EnableControl(bool enable) override { enable ? Activate() : Deactivate(); }

  virtual void Activate() { active = true; }
  virtual void Deactivate() { active = false; }
  virtual void Refresh() {}
  virtual void SetOrientation(const MAT4& matrix) { modelMatrix = matrix; }
  // Null for a player that does not aim.
  virtual const VECTOR3* GetAimDirection() const { return nullptr; }
  // Frightens the wildlife around the player for a while.
  virtual void CreateNoiseFear(float radius, int type, float duration) {}

  // The player's number is also that of its pad.
  virtual void SetPlayerId(int id) { playerId = gamepadIndex = id; }
  void SetUserValue(uint8_t value) { userValue = value; }
  // The record must outlive the player.
  void SetSettings(const Settings* record) { settings = record; }
  void SetSensitivity(float value) { sensitivity = value; }

  void SetReticle(ENTRETICLECURSOR1* cursor);
  ENTRETICLECURSOR1* GetReticle() const;
  virtual void SetReticleColor(float red, float green, float blue) {}
  virtual void SetReticleColorPacked(uint32_t argb) {}

  // Scripts may ask for another weapon; no player changes it.
  virtual void SetWeapon(int kind, int variant) {}
  // EF_ flags of the weapon.
  virtual void SetWeaponFlags(uint32_t mask) {}
  virtual void ClearWeaponFlags(uint32_t mask) {}
  // The rounds that are loaded.
  virtual int GetAmmo() const { return 0; }
  virtual int GetClipCapacity() const { return 0; }
  virtual float GetZoomFactor() const { return 1; }

  // How the aim sways while zoomed. Set them before Start.
  float wobblePeriod = 0;
  float wobbleMagMin = 0;
  float wobbleMagMax = 0;
  float wobbleRampTime = 0;

  int weaponItemId = -1;
  int sightItemId = -1;
  int playerId = -1;
  bool active = false;
  uint8_t userValue = 0;  // stored only
  float sensitivity = 0.5f;
  const Settings* settings = nullptr;

  EntRef<ENTKVT1CAMERA> mainCamera;
  EntRef<ENTRETICLECURSOR1> reticle;
  EntRef<ENTWEAPON1BASE> weapon;
};

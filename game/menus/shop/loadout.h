#pragma once

#include <vector>

#include "game/menus/game_menu_base.h"

class MDL3EX;
class STATICOBJECT;
struct EquipInfo;
struct MDL3NODE;

constexpr std::string_view LoadoutClassName(bool forBow) { return forBow ? "MenuLoadout" : "MenuLoadoutGun"; }

// The pro shop of the equipped weapon, and the last screen before a stage. The weapon turns in "InsetScene", whose
// world the layout puts outside the menu so that no other view draws it.
class KVT1LOADOUTMENU : public KVT1MENUBASE {
  ENT_BASE_CLASS(KVT1LOADOUTMENU, KVT1MENUBASE);

 public:
  int Update(float dt) override;
  int OnInput(const SLINPUTEVENT& event) override;

 protected:
  template <class Screen>
  static void AddProperties(PropertyList<Screen>& props) {
    props.Caption("Animation");
    props.Angle("pitch", &Screen::pitch);
    props.Angle("yaw", &Screen::yaw);
    props.Angle("spinRate", &Screen::spinRate, 0.5f);
  }

  explicit KVT1LOADOUTMENU(bool forBow) : forBow(forBow) {}

  // The first step of Init.
  void InitLoadout(std::string_view layout);
  // Puts the equipped weapon of that item type into the inset, without the hands that hold it.
  void ShowWeapon(std::string_view entityName, int itemType, std::initializer_list<std::string_view> hiddenNodes);
  // The equipped ammunition; may be null.
  const EquipInfo* Ammunition() const;

  int OnClick(int id) override;
  int OpenAccessoryShop(int type, int parentItem);
  void OnDestroy() override;
  // There is a weapon.
  virtual MAT4 WeaponPose() = 0;

  EntRef<ENTBASE> insetWorld;
  EntRef<STATICOBJECT> weapon;
  int ammoType = 0;
  float pitch = 0;
  float yaw = 0;
  float spinRate = 0;  // radians a second

 private:
  void CountAmmunition();
  int StartStage();

  bool forBow = false;
  ResRef<MDL3EX> weaponModel;  // shared with the player's weapon, which needs the hidden nodes back
  std::vector<MDL3NODE*> hidden;
};

// With the accessories on the bow, and a button for each type.
class MENULOADOUT : public KVT1LOADOUTMENU {
  KVT1_MENU_CLASS(MENULOADOUT, KVT1LOADOUTMENU, "MenuLoadout");
  friend KVT1LOADOUTMENU;

 public:
  static void SetWeaponItem(int item) { bowItem = item; }

  MENULOADOUT() : KVT1LOADOUTMENU(true) {}
  int Init() override;

 private:
  static void ReleaseShared() { bowItem = 0; }

  void Mount(const EquipInfo* equipment, std::string_view entityName, std::string_view attachPoint);
  int OnClick(int id) override;
  MAT4 WeaponPose() override;

  static inline int bowItem = 0;
};

// For rifles and shotguns, which take only ammunition.
class MENULOADOUTGUN : public KVT1LOADOUTMENU {
  KVT1_MENU_CLASS(MENULOADOUTGUN, KVT1LOADOUTMENU, "MenuLoadoutGun");
  friend KVT1LOADOUTMENU;

 public:
  static void SetWeaponItem(int item) { gunItem = item; }

  MENULOADOUTGUN() : KVT1LOADOUTMENU(false) {}
  int Init() override;

 private:
  static void ReleaseShared() { gunItem = 0; }

  int OnClick(int id) override;
  MAT4 WeaponPose() override;

  static inline int gunItem = 0;
};

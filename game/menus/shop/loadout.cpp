/*
 * Shows the equipped weapon turning in a small scene of its own, with its ammunition count and the
 * buttons that lead to the accessory shop or into the stage. Init calls InitLoadout first, because
 * that finds the inset world and the ammunition type, then ShowWeapon; the bow's parts are mounted
 * after that, as they need its model. Update turns the weapon each frame through the pose of the
 * derived class. OnDestroy gives back the nodes hidden on the shared model and removes the inset
 * world.
 */
#include "game/menus/shop/loadout.h"

#include "engine/host/text.h"
#include "engine/platform/frame_clock.h"
#include "engine/render/model/mdl3_format.h"
#include "engine/render/model/mdl3ex.h"
#include "engine/scene/props/static_object.h"
#include "engine/world/view/scene_view.h"
#include "game/menus/shop/accessory_select.h"
#include "game/menus/shop/accessory_types.h"
#include "game/menus/shop/ammo_warning.h"
#include "game/menus/shop/prices.h"
#include "game/session/kvt1_game.h"

namespace {

constexpr int kAnyParent = -1;  // when asking what is equipped
constexpr int kNoParent = 0;    // of what fits every weapon

// The ids of the buttons. Those of the bow's accessories come first.
constexpr int kArrowsButton = 5;
constexpr int kBowColorsButton = 6;
constexpr int kAmmoButton = 2;
constexpr int kGunColorsButton = 3;

constexpr float kGunPitch = -0.3f;
constexpr float kGunDrop = 0.15f;  // metres

}  // namespace

void KVT1LOADOUTMENU::InitLoadout(std::string_view layout) {
  SetDefaults();
  layoutFiles = {layout, kTopBarLayout, kBottomBarLayout};
  helpTopic = kHelpLoadout;
  Super::Init();
  SetTitle(u"PRO SHOP");
  HideIds({C_SELECT, C_PREV, C_NEXT});
  ShowControl("BtnNavigatePlay");
  ShowControl("BtnColors", game->eventCategory == kCategoryArchery);

  insetWorld = EntFindName(GetRoot(), "InsetWorld");
  if (ENTSCENEVIEW* const scene = Find<ENTSCENEVIEW>("InsetScene")) scene->entDrawRoot = insetWorld;

  const ItemInfo* const item = game->GetEquippedWeaponItem();
  // CountAmmunition looks the ammunition up by this type, so it has to be set first; without a
  // weapon it is 0.
  ammoType = item && item->weapon ? item->weapon->ammoType : 0;
  CountAmmunition();
  ShowCursor();
  game->ResumeGame();
}

void KVT1LOADOUTMENU::ShowWeapon(std::string_view entityName, int itemType,
                                 std::initializer_list<std::string_view> hiddenNodes) {
  const WeaponInfo* const info = game->GetEquippedWeaponInfo(itemType);
  if (const ItemInfo* const item = info ? FindShopItem(*game->tables.items, info->guid) : nullptr)
    SetText("TxtWeaponName", Widen(UpperCase(item->longName)));

  // Null without an equipped weapon, an inset world or an entity of that name; Update and Mount
  // then do nothing with it.
  weapon = info && insetWorld ? EntFind<STATICOBJECT>(insetWorld, entityName) : nullptr;
  if (!weapon) return;
  weapon->modelFile = info->modelFile;
  weapon->SetFlags(EF_DRAW);
  weapon->Start();
  // Holding the model also keeps the raw node pointers in hidden usable until OnDestroy has
  // cleared their flags.
  weaponModel = weapon->model;
  for (const std::string_view name : hiddenNodes)
    if (MDL3NODE* const node = weaponModel ? weaponModel->FindNode(name) : nullptr) {
      node->SetFlags(SKIPDRAW);
      hidden.push_back(node);
    }
}

void KVT1LOADOUTMENU::OnDestroy() {
  for (MDL3NODE* const node : hidden) node->ClearFlags(SKIPDRAW);
  // The inset world lies outside the menu's own tree, so closing the menu would not take it along.
  EntDestroyTree(insetWorld);
  Super::OnDestroy();
}

const EquipInfo* KVT1LOADOUTMENU::Ammunition() const { return game->GetEquippedItemData(ammoType, kAnyParent); }

// No equipped ammunition, or none of it in the inventory, counts as 0. The count also goes to the
// player's state, where StartStage compares it with the stage's minimum.
void KVT1LOADOUTMENU::CountAmmunition() {
  const EquipInfo* const ammunition = Ammunition();
  const InventoryEntry* const held = ammunition ? game->profile.FindItem(ammunition->guid) : nullptr;
  const int count = held ? held->quantity : 0;
  game->LocalPlayerState().ammo = count;
  game->selectedAmmoItem = ammunition ? ammunition->guid : 0;
  SetText("TxtAmmoCount", Widen(std::to_string(count)));
}

int KVT1LOADOUTMENU::Update(float dt) {
  // At a spinRate of 0.5, a frame of 0.02 seconds adds 0.01 radians.
  yaw += spinRate * GameFrameTime;
  if (weapon) weapon->modelMatrix = weapon->localMatrix = weapon->worldMatrix = WeaponPose();
  return Super::Update(dt);
}

int KVT1LOADOUTMENU::OnInput(const SLINPUTEVENT& event) { return IsBack(event) ? OnClick(C_BACK) : kInputPassOn; }

int KVT1LOADOUTMENU::OnClick(int id) {
  if (id == C_BACK) return SwitchTo("MenuWeaponSelect", kLeaveBelow);
  return id == C_SELECT ? StartStage() : Super::OnClick(id);
}

int KVT1LOADOUTMENU::OpenAccessoryShop(int type, int parentItem) {
  // SwitchTo is given just a class name, so what the next screen needs goes into its static
  // setters beforehand.
  MENUACCESSORYSELECT::SetItemType(type);
  MENUACCESSORYSELECT::SetParentItem(parentItem);
  MENUACCESSORYSELECT::SetReturnToBow(forBow);
  return SwitchTo("MenuAccessorySelect");
}

int KVT1LOADOUTMENU::StartStage() {
  if (!game->selectedStage) return kInputPassOn;
  // With a minimum of 10, ten arrows start the stage and nine lead to the warning.
  if (game->LocalPlayerState().ammo >= game->selectedStage->minAmmo) return SwitchTo("MenuLoadScript", kLeaveBelow);
  MENUAMMOWARN::SetReturnToBow(forBow);
  return SwitchTo("MenuAmmoWarn", kLeaveBelow);
}

int MENULOADOUT::Init() {
  InitLoadout("Menu\\Kvt1MenuLoadout.ini");
  ShowControls({"BtnSights", "BtnRests", "BtnQuivers", "BtnStabalizers", "BtnRearSights", "BtnArrows"},
               game->eventCategory == kCategoryArchery);
  SetPicture("ImgColors", "Menu\\ItemCards\\BowColors\\Kvt1PanelBowColorCamoThumb.dds");
  ShowWeapon("Bow", kItemBow, {"Sleeves", "Gloves"});

  for (const AccessoryType& accessory : kAccessoryTypes) {
    // Asked with the bow as parent, since accessories are equipped for one bow; ammunition is
    // looked up with any parent.
    const EquipInfo* const fitted = game->GetEquippedItemData(accessory.type, bowItem);
    Mount(fitted, accessory.entity, accessory.attachPoint);
    SetPicture(accessory.thumbnail, fitted ? fitted->cardFile : accessory.noneThumbnail);
  }
  const EquipInfo* const arrows = Ammunition();
  Mount(arrows, "Arrow", "AttachPointArrow");
  if (arrows) SetPicture("ImgArrows", arrows->cardFile);
  return 0;
}

void MENULOADOUT::Mount(const EquipInfo* equipment, std::string_view entityName, std::string_view attachPoint) {
  // ShowWeapon must have run before: without the weapon's model there is no node to place the part
  // at.
  if (!equipment || !weapon || !weapon->model) return;
  STATICOBJECT* const part = EntFind<STATICOBJECT>(insetWorld, entityName);
  if (!part) return;
  part->modelFile = equipment->modelFile;
  part->pos = weapon->model->GetNodePos(attachPoint);
  part->SetFlags(EF_DRAW);
  part->Start();
}

int MENULOADOUT::OnClick(int id) {
  // The button's id is also its index in kAccessoryTypes, so layout and table must keep the same
  // order. A sixth entry would take id 5 from the arrows, because this test comes first.
  if (IsIndexOf(id, kAccessoryTypes)) return OpenAccessoryShop(kAccessoryTypes[id].type, bowItem);
  if (id == kArrowsButton) return OpenAccessoryShop(ammoType, kNoParent);
  return id == kBowColorsButton ? kInputConsumed : Super::OnClick(id);
}

MAT4 MENULOADOUT::WeaponPose() { return Mat4RotationX(pitch) * Mat4RotationY(yaw); }

int MENULOADOUTGUN::Init() {
  InitLoadout("Menu\\Kvt1MenuLoadoutGun.ini");
  const bool isRifle = game->currentDiscipline == kDisciplineRifle;
  SetPicture("ImgColors", isRifle ? "Menu\\ItemCards\\RifleColors\\Kvt1PanelRifleColorCamoThumb.dds"
                                  : "Menu\\ItemCards\\ShotgunColors\\Kvt1PanelShotColorCamoThumb.dds");
  ShowWeapon("Gun", isRifle ? kItemRifle : kItemShotgun, {"Arms", "GloveOrrin", "Arms - Not Rigged"});
  MENUACCESSORYSELECT::SetItemType(ammoType);
  if (const EquipInfo* const ammunition = Ammunition()) SetPicture("ImgAmmo", ammunition->cardFile);
  return 0;
}

int MENULOADOUTGUN::OnClick(int id) {
  if (id == kAmmoButton) return OpenAccessoryShop(ammoType, kNoParent);
  return id == kGunColorsButton ? kInputConsumed : Super::OnClick(id);
}

MAT4 MENULOADOUTGUN::WeaponPose() {
  pitch = kGunPitch;
  // A gun's origin is the shooter's eye, but it is to turn about its middle.
  const MAT4 centred = Mat4Translation(kAxisZ * -BoxCenter(weapon->boundingBox).z);
  // The factors work from left to right: a gun with its middle at z 0.4 is shifted by -0.4, then
  // tilted, turned and lowered by 0.15 metres. If it were turned before the shift, it would swing
  // round the eye instead. Tilting before turning keeps the barrel at the same slope all the way
  // round.
  return centred * Mat4RotationX(pitch) * Mat4RotationY(yaw) * Mat4Translation(kDown * kGunDrop);
}

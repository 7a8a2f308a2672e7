#pragma once

#include "game/menus/card_menu.h"

// Edits the settings, on four cards. Volumes apply at once and the rest on leaving, which writes no file.
class MENUOPTIONS : public KVT1CARDMENU {
  KVT1_MENU_CLASS(MENUOPTIONS, KVT1CARDMENU, "MenuOptions");

 public:
  int Init() override;
  int Update(float dt) override;

 private:
  static void AcquireShared();
  static void ReleaseShared();
  int OnClick(int id) override;
  void OnCardChanged() override;

  void InitSliders();
  void InitCheckBoxes();
  void ShowCardControls();
  void StoreSliders(int card);
  void StoreAll();

  static inline int lastCard = 0;
  static inline ResRef<DS2SAMPLE> effectsTest, voiceTest;
  float effectsCooldown = 0;  // seconds
  float voiceCooldown = 0;
};

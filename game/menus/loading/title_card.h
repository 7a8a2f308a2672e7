#pragma once

#include "game/menus/game_menu_base.h"

// Fades a logo in, holds it, fades it out and opens the screen that "nextClass" names. Its script sets it up.
class MZT2MENUTITLECARD : public KVT1MENUBASE {
  KVT1_MENU_CLASS(MZT2MENUTITLECARD, KVT1MENUBASE, "MenuTitleCard");

 public:
  int Init() override;
  int Start() override;
  int Update(float dt) override;
  int HandleInput(const SLINPUTEVENT& event) override;
  std::string DeadEnd() const override;
  void LoadProps(std::string_view file) override { LoadSection(file); }
  [[nodiscard]] bool SaveProps(std::string_view file) override { return SaveSection(file); }

 private:
  enum class Phase { kFadeIn, kHold, kFadeOut, kDone };

  static void AddProperties(PropertyList<MZT2MENUTITLECARD>& props);
  // A card whose script fails, or names no screen after it, would stay black for ever.
  void RunScript();
  bool LeadsOn() const;
  void CreatePictures();
  void Enter(Phase next);
  void ShowLogo();
  void Finish();

  float fadeInDuration = 1;  // seconds
  float holdDuration = 4;
  float fadeOutDuration = 1;
  std::string nextMenuScript;
  std::string textureFile;
  uint32_t backgroundColor = 0xFF000000;
  float width = 512;
  float height = 512;
  float u = 1;  // these two are stored only
  float v = 1;

  std::string startedScript;  // the scriptFile of the last Start
  Phase phase = Phase::kFadeIn;
  float timer = 0;  // what is left of the phase
  EntRef<CTL4STATICGRAPHIC> logo;
};

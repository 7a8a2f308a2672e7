#include "game/menus/round/game_running.h"

#include "engine/entity/entity.h"
#include "engine/host/text.h"
#include "engine/ui/controls/static_text.h"
#include "engine/ui/hud/announce.h"
#include "engine/ui/hud/score.h"
#include "engine/ui/hud/timed_text.h"
#include "engine/ui/hud/timer.h"

namespace {

void SetText(ENTBASE* screen, std::string_view name, std::string_view text) {
  auto* const label = EntFind<CTL4STATICTEXT>(screen, name);
  if (!label) return;
  label->caption.assign(text.begin(), text.end());
  label->Recalc();
}

}  // namespace

void MENUGAMERUNNING::SetScore(int, int score, int extraHits) {
  auto* const readout = EntFind<HUDSCORE>(this, "Score");
  if (!readout) return;
  readout->SetHitBonus(extraHits);
  readout->SetValue(score);
}

void MENUGAMERUNNING::SetAmmoText(int, int loaded, int carried) {
  SetText(this, "TxtAmmoCurrent", FixedText<16>("%i", loaded));
  SetText(this, "TxtAmmoTotal", FixedText<16>("/ %i", carried));
}

void MENUGAMERUNNING::SetWeaponName(std::string_view name) { SetText(this, "TxtWeaponName", name); }

void MENUGAMERUNNING::SetAmmoName(std::string_view name) { SetText(this, "TxtAmmoName", name); }

void MENUGAMERUNNING::ShowCaption(std::u16string_view text, float seconds) {
  if (auto* const caption = EntFind<HUDCAPTION>(this, "OrrinVision")) caption->ShowCaption(text, seconds);
}

void MENUGAMERUNNING::Announce(std::optional<std::u16string_view> text, std::optional<std::u16string_view> second) {
  auto* const announcer = EntFind<HUDANNOUNCE>(this, "Announce");
  for (const auto& line : {text, second})
    if (announcer && line) announcer->Announce(*line);
}

void MENUGAMERUNNING::AnnounceSecondary(std::u16string_view text) {
  if (auto* const announcer = EntFind<HUDANNOUNCE>(this, "Announce3")) announcer->Announce(text);
}

HUDTIMER* MENUGAMERUNNING::GetTimer() const { return EntFind<HUDTIMER>(const_cast<MENUGAMERUNNING*>(this), "Timer"); }

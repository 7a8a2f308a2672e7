/*
 * Shows fixed lines of text in a scrolling control and returns to the options. Init loads the
 * layouts first, because the title, the button and the scroller are looked up among the controls
 * that these create. The back event is posted as a click, so key and button end in the same branch
 * of OnClick.
 */
#include "game/menus/hub/credits.h"

#include "engine/ui/controls/scrolling_text.h"
#include "game/session/kvt1_game.h"

namespace {

constexpr int kBack = 1;
constexpr int kExit = 18;

constexpr std::u16string_view kLines[] = {
    u"<color:0xFFE8B54A>FERNHOLLOW",
    u"Archery, rifle and clays in the open air",
    u"",
    u"<color:0xFFE8B54A>Design, programming, art and music",
    u"The Fernhollow team",
    u"",
    u"<color:0xFFE8B54A>Engine",
    u"Vornic",
    u"",
    u"<color:0xFFE8B54A>Built with",
    u"Lua",
    u"cal3d",
    u"SDL and libepoxy",
    u"OpenAL and Ogg Vorbis",
    u"Dear ImGui",
    u"libsodium",
    u"",
    u"<color:0xFFE8B54A>Typefaces",
    u"URW Base 35",
    u"Liberation",
    u"DejaVu",
    u"",
    u"<color:0xFFE8B54A>Thank you for playing",
};

}  // namespace

// The span views a constant array, so callers may keep it.
std::span<const std::u16string_view> MENUCREDITS::Lines() { return kLines; }

int MENUCREDITS::Init() {
  layoutFiles = {kTopBarLayout, "Menu\\Kvt1MenuCredits.ini"};
  Super::Init();
  SetTitle(u"CREDITS");
  InitControl("BtnExit", u"EXIT", kExit);
  if (auto* const scroll = Find<CTL4SCROLLINGTEXT>("TextScroll")) scroll->SetLines(Lines());
  game->EnableControl(false);
  ShowCursor();
  return 0;
}

int MENUCREDITS::OnInput(const SLINPUTEVENT& event) {
  if (IsBack(event)) PostClick(kBack);
  return kInputPassOn;
}

int MENUCREDITS::OnClick(int id) {
  // The screen below is not activated, as the options open over it at once.
  return id == kBack || id == kExit ? SwitchTo("MenuOptions", kLeaveBelow) : Super::OnClick(id);
}

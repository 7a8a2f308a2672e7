#pragma once

#include <cstdint>
#include <string_view>

#include "engine/entity/ent_ref.h"

class CTL4BASE;
class CTL4STATICTEXT;
class HUDANNOUNCE;
class HUDCAPTION;
class HUDLETTERBOX;
class HUDSCOPE;
class HUDSCORE;
class HUDTIMER;

inline constexpr std::string_view kHudDebugFont = "Fonts\\CourierNew9o.abc";

// Both skip a null control. Writing the same text again costs nothing.
void HudShow(CTL4BASE* control, bool shown);
void HudWrite(CTL4BASE* label, std::string_view text);
// An empty, started label at a place on the screen.
CTL4STATICTEXT* HudCreateLabel(ENTBASE& screen, std::string_view name, std::string_view font, uint32_t color, int x,
                               int y);

// The controls of the in-game screen: those of its layouts, any of which may be missing, and those made in code.
struct HudControls {
  // A picture that shows for a few seconds.
  struct Notice {
    void Show();
    void Update(float dt);

    EntRef<CTL4BASE> picture;
    float secondsLeft = 0;
  };

  // The read-outs stay hidden until Reveal.
  void Build(ENTBASE& screen, int discipline);
  static void Reveal(ENTBASE& screen, int discipline, bool practice);
  void DrawUnderOtherScreen() const;

  EntRef<HUDTIMER> timer;
  EntRef<HUDSCORE> score;
  EntRef<CTL4BASE> ammoLoaded, ammoCarried, stations, experience;
  EntRef<CTL4BASE> lowAmmo, noAmmo, lowArrows, noArrows;
  EntRef<CTL4BASE> peepSight, shootPrompt, helpPanel;
  Notice lostArrow, brokenArrow;

  EntRef<HUDLETTERBOX> letterbox;
  EntRef<HUDSCOPE> scope;
  EntRef<HUDCAPTION> caption;
  EntRef<HUDANNOUNCE> announcer, secondAnnouncer;
  EntRef<CTL4BASE> prompt, headLost;

 private:
  void FindInLayout(ENTBASE& screen);
  void CreateOverlays(ENTBASE& screen);
};

#pragma once

#include <array>
#include <string>

#include "engine/entity/ent_typical.h"
#include "engine/platform/math/spring.h"
#include "engine/ui/hud/ctl3_base.h"

class HUDPULSETEXT;

// Stacks up to five short announcements below each other. They appear one after the other, and close up as the older
// ones end. Its lines are stepped twice a frame, so all their times are half of what is asked for.
class HUDANNOUNCE : public ENTTYPICAL {
  ENT_CLASS(HUDANNOUNCE, ENTTYPICAL, "HudAnnounce");

 public:
  int Init() override;
  int Start() override;
  int Update(float dt) override;

  void Announce(std::u16string_view text);
  // The text is dropped when all lines are busy.
  void ShowLine(std::u16string_view text, float seconds);

  // For the lines; set them before Start.
  int lineTextHAlign = 0;
  int lineHAnchor = kAnchorStart;
  int lineVAnchor = kAnchorStart;
  std::string lineFontFile;

 private:
  static constexpr int kLineCount = 5;
  static constexpr int kFree = -1;

  struct Slot {
    bool IsBusy() const;

    int order = kFree;  // from the top
    EntRef<HUDPULSETEXT> line;
    FLTSPRING slide;  // its y
  };

  static void RegisterProperties(PropertyList<HUDANNOUNCE>& props);
  void FreeOneSlot();
  void Renumber();

  std::array<Slot, kLineCount> slots;
  float nextY = 0;         // where a new line enters
  float pendingDelay = 0;  // seconds that it will wait
};

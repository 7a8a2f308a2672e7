/*
 * Runs a small stack of text lines held in fixed slots. ShowLine claims a slot whose line is idle,
 * and Update frees ended ones and moves the rest. Slots never change places in the array: `order`
 * alone gives the rank on screen, and Renumber turns it into the target of each slide.
 */
#include "engine/ui/hud/announce.h"

#include <algorithm>

#include "engine/entity/entity.h"
#include "engine/ui/hud/timed_text.h"

namespace {

constexpr float kLineSpacing = 40;
constexpr float kShowSeconds = 4;
constexpr float kStaggerSeconds = 0.5f;
constexpr std::string_view kLineName = "Announce";

}  // namespace

void HUDANNOUNCE::RegisterProperties(PropertyList<HUDANNOUNCE>& props) {
  props.Caption("Position:");
  props.Float("pos.x", PROP_FIELD(pos.x));
  props.Float("pos.y", PROP_FIELD(pos.y));
}

bool HUDANNOUNCE::Slot::IsBusy() const { return line && line->GetPhase() != HUDPULSETEXT::Phase::kDone; }

int HUDANNOUNCE::Init() {
  Super::Init();
  for (Slot& slot : slots) {
    slot.line = EntCreate<HUDPULSETEXT>(this);
    if (slot.line) slot.line->SetCaptionAndNameA(kLineName);
  }
  return 0;
}

int HUDANNOUNCE::Start() {
  Super::Start();
  nextY = pos.y;
  pendingDelay = 0;
  for (const Slot& slot : slots) {
    HUDPULSETEXT* line = slot.line;
    if (!line) continue;
    line->SetCaptionAndNameA(kLineName);
    line->SetScreenPos(pos.x, pos.y);
    line->hAnchor = lineHAnchor;
    line->vAnchor = lineVAnchor;
    line->textHAlign = lineTextHAlign;
    line->SetFontName(lineFontFile);
    line->Start();
  }
  return 0;
}

void HUDANNOUNCE::Announce(std::u16string_view text) {
  ShowLine(text, kShowSeconds);
  // Three calls in a row from a delay of 0 set 0, 0.5 and 1; Update counts the delay down again,
  // so later calls wait only for what is left.
  pendingDelay += kStaggerSeconds;
}

void HUDANNOUNCE::ShowLine(std::u16string_view text, float seconds) {
  // This may pick a slot that has ended but is not freed yet; its old order is simply overwritten
  // below.
  const auto slot = std::ranges::find_if(slots, [](const Slot& each) { return each.line && !each.IsBusy(); });
  if (slot == slots.end()) return;
  slot->line->preDelay = pendingDelay;
  slot->line->ShowText(text, seconds);
  // Above every rank, so Renumber places the new line last.
  slot->order = kLineCount;
  Renumber();
  // The line enters here and slides to the target that Renumber has just set.
  slot->slide.current = nextY;
  nextY += kLineSpacing;
}

int HUDANNOUNCE::Update(float dt) {
  pendingDelay = std::max(pendingDelay - dt, 0.0f);
  // Frees at most one slot a call, so lines that end together close up over several updates.
  FreeOneSlot();
  float lowestY = pos.y;
  for (Slot& slot : slots) {
    slot.slide.Update(dt);
    if (!slot.IsBusy()) continue;
    slot.line->SetScreenPos(pos.x, slot.slide.current);
    slot.line->Update(dt);
    lowestY = std::max(lowestY, slot.slide.current);
  }
  // With no busy line this is one spacing below pos.y, so a first announcement enters 40 lower and
  // slides up.
  nextY = lowestY + kLineSpacing;
  return kVisitChildren;
}

void HUDANNOUNCE::FreeOneSlot() {
  const auto slot = std::ranges::find_if(slots, [](const Slot& each) { return each.order != kFree && !each.IsBusy(); });
  if (slot == slots.end()) return;
  slot->order = kFree;
  Renumber();
}

void HUDANNOUNCE::Renumber() {
  // Each pass gives the next rank to the smallest order not yet ranked, which closes gaps. If the
  // top one of 0, 1, 2 is freed, 1 becomes 0 and 2 becomes 1. Free slots hold -1, below every
  // rank, and are passed over.
  for (int rank = 0; rank < kLineCount; ++rank) {
    Slot* next = nullptr;
    for (Slot& slot : slots)
      if (slot.order >= rank && (!next || slot.order < next->order)) next = &slot;
    if (!next) return;
    next->order = rank;
    next->slide.SetTarget(pos.y + kLineSpacing * rank);
  }
}

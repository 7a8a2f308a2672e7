/*
 * Turns live engine state into lines of text for the developer overlay. DrawOverlayPage builds a
 * Printer and hands it to the function that belongs to the page number, which reads the state
 * afresh and prints downwards. The Printer holds the height of the next line, so the order of the
 * calls is the order on the screen. No figures are kept from one call to the next.
 */
#include "game/menus/developer/overlay_pages.h"

#include <array>

#include "engine/entity/script/script_manager.h"
#include "engine/host/text.h"
#include "engine/platform/convert.h"
#include "engine/platform/head_tracking.h"
#include "engine/platform/input/pads.h"
#include "engine/platform/sound/emitter.h"
#include "engine/render/kernel/device.h"
#include "engine/render/kernel/view.h"
#include "engine/ui/common/font_style.h"
#include "engine/ui/controls/control_base.h"
#include "engine/ui/menu/menu_stack.h"

namespace {

using Line = FixedText<255>;

constexpr uint32_t kTextColor = 0xFF30FF30;
constexpr float kLeft = 10;
constexpr float kTop = 30;

// Writes from the top of the screen downwards.
class Printer {
 public:
  explicit Printer(CXBFont& font) : font(Styled(font, {.color = kTextColor})) {}

  // Moves down by one line height even if the text has line breaks inside, so a block of several
  // lines, as in PrintVideo, has to be the last thing printed.
  void Print(std::string_view text) {
    font.DrawTextA(kLeft, y, text);
    NextLine();
  }
  // Leaves y alone, so cells share a row until NextLine. A column is as wide as "-000", which has
  // room for -100, the cell of a value of -1.
  void PrintCell(int column, std::string_view text) {
    font.DrawTextA(kLeft + static_cast<float>(column) * font.TextWidthA("-000"), y, text);
  }
  void NextLine() { y += font.fontHeight; }

 private:
  CXBFont& font;
  float y = kTop;
};

// One row: a mark for presence, then 24 values in hundredths, so 0.5 shows as 50. The last four
// come from direction bits and show as 100 or 0.
void PrintPad(Printer& out, const SLPAD& pad) {
  const auto leans = [&](uint32_t direction) { return pad.digitalNow & direction ? 1.0f : 0.0f; };
  const std::array<float, 24> values = {
      pad.leftX,    pad.leftY,     pad.rightX,        pad.rightY,         pad.buttonA,        pad.buttonB,
      pad.buttonX,  pad.buttonY,   pad.rightShoulder, pad.leftShoulder,   pad.leftTrigger,    pad.rightTrigger,
      pad.start,    pad.back,      pad.leftThumb,     pad.rightThumb,     pad.dpadUp,         pad.dpadDown,
      pad.dpadLeft, pad.dpadRight, leans(SLPAD_LUP),  leans(SLPAD_LDOWN), leans(SLPAD_LLEFT), leans(SLPAD_LRIGHT)};
  int column = 0;
  out.PrintCell(column, pad.present ? "X" : "O");
  for (const float value : values) out.PrintCell(++column, Line("%i", ToInt(value * 100)));
  out.NextLine();
}

void PrintSystem(Printer& out) {
  const VECTOR3 head = SlHeadTrackGet();
  out.Print(Line("visFactor: %6.2f", D3dGetViewDistScale()));
  out.Print("SYSTEM VARIABLES");
  out.Print(Line("Head Tracking - X %6.2f, Y %6.2f, Z %6.2f", head.x, head.y, head.z));
  // Pads have no pointer of their own here; the first player's is the mouse.
  out.Print(Line("Position - X %6.2f, Y %6.2f", Ctl4PointerX, Ctl4PointerY));
  out.Print("CONTROLLERS");
  for (int pad = 0; pad < kPadCount; ++pad) PrintPad(out, SlPadGet(pad));
  out.Print("MENU STACK:");
  for (int level = 0; level < MenuDepth(); ++level)
    if (const MENU3BASE* const menu = MenuAt(level))
      out.Print(Line("menu %02i: active:%i  [%s] ", level, menu->active, menu->GetClassName()));
}

void PrintVideo(Printer& out) {
  // Copied before the heading is printed, so that drawing it cannot change the figures.
  const D3DCOUNTERS counters = gD3dCounters;
  out.Print("VIDEO");
  out.Print(
      Line("draw calls: %i \ntotal triangles: %i \nindex buffer creates:%i \nindex buffer destroys:%i \nindex buffer "
           "locks: %i",
           counters.drawCalls, counters.triangles, counters.indexBufferCreates, counters.indexBufferDestroys,
           counters.indexBufferLocks));
}

const char* NameOf(const DS2SAMPLE* sample) { return sample ? sample->Name().c_str() : "----"; }

void PrintAudio(Printer& out) {
  out.Print("AUDIO TRACKS");
  for (int i = 0; i < Ds2GetVoiceCount(); ++i) {
    const VoiceInfo voice = Ds2GetVoiceInfo(i);
    out.Print(Line("#:%02i  state:%s  rate:%4.2f  volume:%4.2f   sample:%s\n", i, Ds2VoiceStateName(voice.state),
                   voice.pitch, voice.volume, NameOf(voice.sample)));
  }
  out.Print("3D EMITTERS");
  for (const DS2EMITTER* emitter = DS2EMITTER::First(); emitter; emitter = emitter->Next()) {
    const VECTOR3 at = emitter->Position();
    out.Print(Line("(%6.2f, %6.2f, %6.2f)  state:%s  sample:%s\n", at.x, at.y, at.z,
                   Ds2EmitterStateName(emitter->State()), NameOf(emitter->Sample())));
  }
}

// The time is the clock less the target of the wait: a clock of 2 against a target of 5 shows as
// -3.00. The state name goes through a std::string to have the terminator that %s needs.
void PrintScripts(Printer& out) {
  out.Print("LUA SCRIPTS");
  for (const LuaScript* script : ScriptManager::Instance().Scripts())
    out.Print(Line("time:%6.2f  state:%s  autoDel:%i  %32s\n", script->Clock() - script->WaitTarget(),
                   std::string(ScriptStateName(script->State())).c_str(), script->autoDelete, script->Name().c_str()));
}

}  // namespace

void DrawOverlayPage(CXBFont& font, int page, float framesPerSecond) {
  // These must stand in the order of the page numbers from kOverlaySystem on, since the difference
  // is the index. A page outside the table stops at the range check, before the frame rate is
  // printed.
  constexpr std::array kPages = {PrintSystem, PrintVideo, PrintAudio, PrintScripts};
  Printer out(font);
  if (page == kOverlayPhysics) out.Print("PHYSICS");
  if (!IsIndexOf(page - kOverlaySystem, kPages)) return;
  out.Print(Line("FPS: %6.2f", framesPerSecond));
  out.NextLine();
  kPages[page - kOverlaySystem](out);
}

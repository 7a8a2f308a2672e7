#pragma once

#include <array>

#include "engine/ui/controls/control_base.h"

// One line of text to type, in printable ASCII. A press gives it the keyboard; Enter, Escape or a press of another
// control takes that away. Every character posts CTLN_CLICKED. Layouts cannot give it an id: the screen does.
class CTL4EDITLINE : public CTL4BASE {
  CTL4_CLASS(CTL4EDITLINE, CTL4BASE, "Ctl4EditLine");

 public:
  static constexpr size_t kMaxTextLength = 255;

  int Init() override;
  int Start() override;
  int Recalc() override;
  int Update(float dt) override;
  int Draw() override;
  int HandleInput(const SLINPUTEVENT& event) override;
  void Press() override;
  void ReleaseCapture() override;

  const std::string& Text() const { return text; }
  // The line's first focus still empties it.
  void SetText(std::string_view newText);
  // A remembered text, which outlasts the first focus.
  void PresetText(std::string_view newText);

  struct VisiblePart {
    std::string_view text;
    float caretX = 0;
  };
  // What fits into the box around the caret. Empty without a font.
  VisiblePart Visible() const;

  std::string defaultText;  // shown before the first focus, and when editing ends with nothing
  bool passwordMode = false;
  bool allowLeadingWhite = false;

 private:
  void LayOutBox();
  CXBFont& LineFont() const;
  void MoveCaret(size_t index);
  void StopEditing();
  void EditKey(int scanCode);
  void TypeChar(int character);
  void InsertChar(char character);
  void RepeatHeldKey();
  void HandleTyping(const SLINPUTEVENT& event);
  void HandleIdle(const SLINPUTEVENT& event);
  void DrawBox() const;
  void DrawLine() const;

  std::array<uint32_t, 4> backColors = {};  // by state
  std::array<uint32_t, 4> frameColors = {};
  int frameWidth = 0;
  int textOffsetX = 0;
  int textOffsetY = 0;
  float charBias = 0;  // takes the place of kernBias
  int cursorWidth = 0;
  int cursorOffsetX = 0;
  int cursorOffsetY = 0;
  float cursorFlashRate = 0;  // stored only

  std::string text;
  size_t caretIndex = 0;
  bool insertMode = true;
  bool firstFocusDone = false;
  int heldKey = -1;
  float repeatTimer = 0;    // seconds
  uint32_t blinkClock = 0;  // milliseconds
};

#pragma once

#include <vector>

#include "engine/ui/controls/control_base.h"

// A block of text, wrapped to the width. Its height only bounds the background.
class CTL4STATICTEXTBOX : public CTL4BASE {
  CTL4_CLASS(CTL4STATICTEXTBOX, CTL4BASE, "Ctl4StaticTextBox");

 public:
  static constexpr size_t kMaxTextLength = 2047;

  int Init() override;
  int Start() override;
  int Recalc() override;
  int Draw() override;

  // Wraps the text into the back buffer, which SwapBuffers then shows.
  void SetText(std::u16string_view text);
  void SwapBuffers() { shownLines.swap(backLines); }
  // Both at once.
  void ShowText(std::u16string_view text);
  const std::vector<std::u16string>& Lines() const { return shownLines; }

  int leadingBias = 0;
  bool drawBox = false;
  uint32_t boxColor = 0x60404040;

 private:
  void DrawLines() const;

  std::vector<std::u16string> shownLines;
  std::vector<std::u16string> backLines;
};

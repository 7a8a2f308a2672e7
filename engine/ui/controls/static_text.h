#pragma once

#include <optional>

#include "engine/ui/controls/control_base.h"

// A label.
class CTL4STATICTEXT : public CTL4BASE {
  CTL4_CLASS(CTL4STATICTEXT, CTL4BASE, "Ctl4StaticText");

 public:
  int Init() override;
  int Start() override;
  int Recalc() override;
  int Draw() override;

  // Shown in place of the caption. It is not copied, so it must outlive the control.
  void SetTextRef(std::optional<std::u16string_view> text) { textRef = text; }
  std::u16string_view Text() const { return textRef.value_or(caption); }

  int leadingBias = 0;
  int clipWidth = 0;  // a wider text ends in "..."; 0 for no limit

 private:
  std::optional<std::u16string_view> textRef;
};

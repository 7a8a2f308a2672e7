#pragma once

#include "engine/ui/controls/button_base.h"

// A button that is nothing but its caption, in the colour of its state.
class CTL4CAPTIONBUTTON : public CTL4BUTTONBASE {
  ENT_BASE_CLASS(CTL4CAPTIONBUTTON, CTL4BUTTONBASE);

 public:
  int Start() override;
  int Recalc() override;

 protected:
  static void AddProperties(PropertyList<CTL4CAPTIONBUTTON> props);
  // The whole of Draw.
  int DrawCaption(int look, std::u16string_view mark) const;
};

class CTL4TEXTBUTTON : public CTL4CAPTIONBUTTON {
  CTL4_CLASS(CTL4TEXTBUTTON, CTL4CAPTIONBUTTON, "Ctl4TextButton");

 public:
  int Draw() override;

 private:
  void OnDestroy() override;
};

// Has "X " or "O " in front of its caption. The mark does not count towards the width or the hit area.
class CTL4TEXTCHECKBOX : public CTL4CAPTIONBUTTON {
  CTL4_CLASS(CTL4TEXTCHECKBOX, CTL4CAPTIONBUTTON, "Ctl4TextCheckBox");

 public:
  int Draw() override;
};

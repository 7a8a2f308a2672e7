#pragma once

#include "engine/ui/common/flat_draw.h"
#include "engine/ui/controls/button_base.h"

// A button that shows one of the pictures that stand under each other in a texture. It is as large as a picture.
class CTL4STRIPBUTTON : public CTL4BUTTONBASE {
  ENT_BASE_CLASS(CTL4STRIPBUTTON, CTL4BUTTONBASE);

 public:
  int Init() override;
  int Recalc() override;
  // In real time, so also during a pause.
  int Update(float dt) override;

  std::string textureName;
  PixelRect pxlUV;            // the first picture
  int buttonPixelHeight = 0;  // from one picture to the next
  bool filter = false;

 protected:
  void DrawPicture(int row, uint32_t tint) const;

  ResRef<I3DTEXTURE2> strip;
};

// Its strip, `textureName`, has a picture for each ControlState. It draws no caption.
class CTL4GRAPHICBUTTON : public CTL4STRIPBUTTON {
  CTL4_CLASS(CTL4GRAPHICBUTTON, CTL4STRIPBUTTON, "Ctl4GraphicButton");

 public:
  int Start() override;
  int Recalc() override;
  int Draw() override;

  bool initState = true;  // while false, every layout hides and disables the button

 private:
  float pressOffsetX = 0;  // these two are stored only
  float pressOffsetY = 0;
};

// Its strip, `textureCkBox`, has a picture for each ControlState and then the same four checked. Only the picture can
// be clicked, not the caption.
class CTL4GRAPHICCHECKBOX : public CTL4STRIPBUTTON {
  CTL4_CLASS(CTL4GRAPHICCHECKBOX, CTL4STRIPBUTTON, "Ctl4GraphicCheckBox");

 public:
  int Start() override;
  int Draw() override;

  std::string textureCkBox;
  float captionDelX = 0;
  float captionDelY = 0;

 private:
  int textAlign = 0;         // stored only
  ResRef<I3DTEXTURE2> held;  // `textureName`, which is never drawn
};

#pragma once

#include "engine/entity/entity.h"
#include "engine/render/font/font.h"
#include "engine/ui/menu/menu_base.h"

class SHADER1;

// Pages of live figures for developers, drawn over the frame. There is one, beside the menus and never on their stack.
class MENUDEBUG : public MENU3BASE {
  ENT_CLASS(MENUDEBUG, MENU3BASE, "MenuDebug");

 public:
  MENUDEBUG();
  ~MENUDEBUG() override;

  int Init() override;
  int OnInput(const SLINPUTEVENT& event) override;
  int Draw() override;

  int Page() const { return page; }

 private:
  static void RegisterProperties(PropertyList<MENUDEBUG>& props) { AddName(props); }
  int OnClick(int id);
  void MeasureFrameRate();
  void DrawReflectionMap();

  int page = 0;  // 0 draws nothing
  ResRef<TEXFONT2> font;
  ResRef<SHADER1> material;
  int frameCount = 0;
  uint64_t measuredAt = 0;  // of SlTimeMs
  float framesPerSecond = 0;
};

#pragma once

#include "engine/ui/common/ctl_base.h"

// The point of the view that an overlay's position counts from. Files store these numbers.
enum ScreenAnchor { kAnchorCentre, kAnchorStart, kAnchorTenth, kAnchorEnd, kAnchorNineTenths };

// An overlay: a control that is anchored to the screen rather than laid out in a parent. Its assets lie in the data
// root.
class CTL3BASE : public CTLBASE {
  ENT_BASE_CLASS(CTL3BASE, CTLBASE);

 public:
  // Also presses the control on its hot key.
  int HandleInput(const SLINPUTEVENT& event) override;
  int DrawDev() override;

  void SetScreenPos3(VECTOR3 position) { pos = position; }
  void SetCaptionAndName(std::u16string_view text);
  void SetCaptionAndNameA(std::string_view text);

  // The view being drawn, as its projection tells it.
  static RECTF ViewRect();
  // These are for drawing, as they depend on that view.
  VECTOR3 AnchoredPos(VECTOR3 point) const;
  RECTF AnchoredRect(const RECTF& rect) const;

  int hAnchor = kAnchorStart;
  int vAnchor = kAnchorStart;
  int textHAlign = 0;  // HAL_ and VAL_ values
  int textVAlign = 0;
  std::u16string labelText;  // unless empty, replaces an element's own label
  int hotKey = 0;            // scan code

 protected:
  ControlFamily& Family() const override;
  std::string AssetPath(std::string_view file) const override;

  // "pos.x" and "pos.y".
  static void AddPosition(PropertyList<CTL3BASE> props);
};

// Marks the elements of the heads-up display.
class HUDBASE : public CTL3BASE {
  ENT_BASE_CLASS(HUDBASE, CTL3BASE);

 protected:
  static constexpr float kDepth = 0.1f;  // of their frames and bars
};

// The overlay focus, and the pointer as the overlays last saw it.
extern ControlFamily gCtl3Family;

inline bool Ctl3SetFocus(CTL3BASE* control) { return gCtl3Family.SetFocus(control); }

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/render/font/font.h"
#include "engine/ui/common/ctl_base.h"

class SHADER1;

// The point of the parent that a position is measured from.
enum HorizontalAnchor { HAN_LEFT, HAN_CENTER, HAN_RIGHT };
enum VerticalAnchor { VAN_TOP, VAN_CENTER, VAN_BOTTOM };

// The first line of a control class, in place of ENT_CLASS.
#define CTL4_CLASS(Class, Base, registeredName)                                   \
  ENT_CLASS(Class, Base, registeredName);                                         \
  static void OnRegisterClass(std::string_view dataPath) { ClassInit(dataPath); } \
  static void OnUnloadClass() { ClassShutdown(); }                                \
  static void RegisterProperties(PropertyList<Class>& props)

// The base of the controls that menus are built from. Places are in pixels, with y downwards. A control reports to its
// screen by posting SLEV_CONTROL events. After changing a field that bears on the layout, call Recalc.
class CTL4BASE : public CTLBASE {
  ENT_BASE_CLASS(CTL4BASE, CTLBASE);

 public:
  static constexpr size_t kMaxFileNameLength = 259;

  int Update(float dt) override;
  int DrawDev() override;
  void SetPos(VECTOR3 position) override { pos = position; }
  const MAT4& GetLocalMatrix() const override { return localMatrix; }
  const MAT4& GetWorldMatrix() const override { return worldMatrix; }

  // Loads the font at once, and leaves `fontName` alone.
  void SetFontName(std::string_view file) override;
  // Also takes the keyboard from whoever has it.
  void Press() override;
  // Not while another control is being typed into.
  bool NavigateTo(CTLBASE* target) override;

  void Enable();
  void SetVisible(bool visible) { visible ? SetFlags(EF_DRAW) : ClearFlags(EF_DRAW); }
  // From 128 to 255: the alpha of the focused look.
  uint32_t PulseAlpha() const;

  VECTOR3 rotOffset;  // the pivot, from the top left corner
  VECTOR3 rotation;   // radians
  float width = 0;
  float height = 0.1f;
  int hAlign = HAL_LEFT;  // the point of the control that `pos` names
  int vAlign = VAL_TOP;
  int hAnchor = HAN_LEFT;  // under EF_PARENTRELATIVE
  int vAnchor = VAN_TOP;

  std::string strExtra1;  // for the screen's own use
  std::string fontName;   // loaded by Start
  float hScale = 1;
  float vScale = 1;
  float italic = 0;

  uint32_t color = 0;
  uint32_t colorDisabled = 0xFF404040;
  uint32_t colorNormal = 0xFFEFEFEF;
  uint32_t colorHover = 0xFFF0F000;
  uint32_t colorPressed = 0xFFF0F000;
  bool useParentAlpha = true;

  bool fading = false;  // alpha moves towards its target
  float fadeRate = 2;   // a second
  float alphaTarget = 1;
  float alpha = 1;

 protected:
  static constexpr size_t kFileNameSize = kMaxFileNameLength + 1;

  static void ClassInit(std::string_view dataPath);
  static void ClassShutdown();
  static SHADER1* ColorMaterial();
  static SHADER1* PictureMaterial();

  // Runs of properties that many controls share.
  static void AddCaption(PropertyList<CTL4BASE> props);
  static void AddPosition(PropertyList<CTL4BASE> props);
  // "height", then "width".
  static void AddSize(PropertyList<CTL4BASE> props);
  static void AddWidth(PropertyList<CTL4BASE> props);
  static void AddHeight(PropertyList<CTL4BASE> props);
  static void AddRotation(PropertyList<CTL4BASE> props);
  static void AddStateColors(PropertyList<CTL4BASE> props);
  static void AddTextStyle(PropertyList<CTL4BASE> props);
  static void AddAlignment(PropertyList<CTL4BASE> props);
  static void AddParentAlpha(PropertyList<CTL4BASE> props);
  static void AddEntityFlags(PropertyList<CTL4BASE> props);

  ControlFamily& Family() const override;
  std::string AssetPath(std::string_view file) const override;
  // Takes the keyboard from whoever has it.
  static void EndCapture();

  void ApplyAlignment(float& x, float& y) const;
  void ApplyAnchor(float& x, float& y) const;
  // Sets the matrices for a control at that place. The scale acts about the top left corner.
  void PlaceAt(VECTOR3 place, float scale = 1);
  void PlaceAtOrigin() { localMatrix = worldMatrix = Mat4Identity(); }
  // The screen image of two corners.
  void SetHitArea(const RECTF& area);
  // The usual layout: the matrices, and a hit area just inside the edges.
  void LayOut(float scale = 1);

  // Loads `fontName`, unless it is empty or has been tried already.
  void LoadNamedFont();
  // The font, set to this control's style and aligned to the top left. There must be one.
  CXBFont& StyledFont() const;
  uint32_t StateColor(int shown) const;
  uint32_t Pulsing(uint32_t base) const { return (base & 0xFFFFFF) | PulseAlpha() << 24; }
  // The factor on the alpha that `useParentAlpha` asks for.
  float InheritedAlpha() const;

 private:
  MAT4 localMatrix = Mat4Identity();
  MAT4 worldMatrix = Mat4Identity();
  std::string requestedFont;
};

// One of each in the program, whatever the menu.
inline ControlFamily gCtl4Family;
inline EntRef<CTLBASE>& Ctl4FocusControl = gCtl4Family.focus;
inline float& Ctl4PointerX = gCtl4Family.pointerX;
inline float& Ctl4PointerY = gCtl4Family.pointerY;
inline bool& Ctl4NavigationEnabled = gCtl4Family.navigationEnabled;
inline EntRef<CTL4BASE> Ctl4CaptureControl;  // holds the keyboard
inline bool Ctl4KeepFocusOnLeave = true;     // otherwise a button loses the focus when the pointer is off it

// Null leaves no focus. False when the control has it already.
inline bool Ctl4SetFocus(CTL4BASE* control) { return gCtl4Family.SetFocus(control); }

// Depth first below the entity, going down through controls only.
CTL4BASE* CtlFindById(ENTBASE* entity, int id);
// Hides and disables that control, and gives it.
CTL4BASE* CtlHideById(ENTBASE* entity, int id);

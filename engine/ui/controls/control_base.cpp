/*
 * Holds what the controls share: their materials and data path, runs of properties, layout, state
 * colours, and the rules for focus and keyboard capture. ClassInit fills the shared resources and
 * ClassShutdown drops them, so the material getters are of use only in between. Layout goes from
 * PlaceAt, which builds the matrices, to SetHitArea, which carries a local rectangle to the screen
 * with them. Only one control at a time can hold the keyboard, and EndCapture is how it gets taken
 * away.
 */
#include "engine/ui/controls/control_base.h"

#include <algorithm>
#include <cmath>

#include "engine/entity/entity.h"
#include "engine/platform/convert.h"
#include "engine/platform/files/data_path.h"
#include "engine/platform/math/approach.h"
#include "engine/render/draw/dev_draw.h"
#include "engine/render/kernel/transforms.h"
#include "engine/render/material/material.h"
#include "engine/ui/common/font_style.h"
#include "engine/ui/menu/menu_base.h"

namespace {

constexpr float kPulseRate = 4;  // radians a second
constexpr uint32_t kDevHitColor = 0x2FFF0000;
constexpr uint32_t kDevBoundsColor = 0x2F00FF00;

constexpr EnumEntry kHAligns[] = {{"HAL_LEFT", HAL_LEFT}, {"HAL_CENTER", HAL_CENTER}, {"HAL_RIGHT", HAL_RIGHT}};
constexpr EnumEntry kVAligns[] = {{"VAL_TOP", VAL_TOP}, {"VAL_CENTER", VAL_CENTER}, {"VAL_BOTTOM", VAL_BOTTOM}};
constexpr EnumEntry kHAnchors[] = {{"HAN_LEFT", HAN_LEFT}, {"HAN_CENTER", HAN_CENTER}, {"HAN_RIGHT", HAN_RIGHT}};
constexpr EnumEntry kVAnchors[] = {{"VAN_TOP", VAN_TOP}, {"VAN_CENTER", VAN_CENTER}, {"VAN_BOTTOM", VAN_BOTTOM}};
constexpr ENUMTABLE kHAlignTable{kHAligns};
constexpr ENUMTABLE kVAlignTable{kVAligns};
constexpr ENUMTABLE kHAnchorTable{kHAnchors};
constexpr ENUMTABLE kVAnchorTable{kVAnchors};

// One set for all control classes. ClassInit runs for each class that is registered and fills it
// anew, and ClassShutdown empties it for all of them at once.
struct SharedByControls {
  SLDATAPATH dataPath;
  ResRef<SHADER1> colorMaterial;
  ResRef<SHADER1> pictureMaterial;
} gShared;

// All four alignments and anchors number the start, the middle and the end alike.
float OffsetAlong(float extent, int place) {
  // For an extent of 200 the start, middle and end give 0, 100 and 200. An unknown value counts as
  // the start.
  if (place == HAL_CENTER) return extent / 2;
  return place == HAL_RIGHT ? extent : 0;
}

}  // namespace

void CTL4BASE::ClassInit(std::string_view dataPath) {
  dataPath.empty() ? gShared.dataPath.SetPath() : gShared.dataPath.SetPath(dataPath);
  gShared.colorMaterial = SHADER1::Find("Color");
  gShared.pictureMaterial = SHADER1::Find("HudTexMat");
}

void CTL4BASE::ClassShutdown() {
  gShared = {};
  // Assigned in place, so Ctl4FocusControl and the other references into it stay valid.
  gCtl4Family = {};
  Ctl4KeepFocusOnLeave = true;
}

std::string CTL4BASE::AssetPath(std::string_view file) const { return gShared.dataPath.Make(file); }
SHADER1* CTL4BASE::ColorMaterial() { return gShared.colorMaterial; }
SHADER1* CTL4BASE::PictureMaterial() { return gShared.pictureMaterial; }

// Properties

void CTL4BASE::AddCaption(PropertyList<CTL4BASE> props) {
  props.WideString("caption", &CTL4BASE::caption, kMaxCaptionLength + 1);
}

void CTL4BASE::AddPosition(PropertyList<CTL4BASE> props) { props.Vector3("pos", &CTL4BASE::pos).Range(-200, 2120, 1); }

void CTL4BASE::AddSize(PropertyList<CTL4BASE> props) {
  AddHeight(props);
  AddWidth(props);
}

void CTL4BASE::AddWidth(PropertyList<CTL4BASE> props) { props.Float("width", &CTL4BASE::width).Range(0, 1920, 1); }

void CTL4BASE::AddHeight(PropertyList<CTL4BASE> props) { props.Float("height", &CTL4BASE::height).Range(0, 1080, 1); }

void CTL4BASE::AddRotation(PropertyList<CTL4BASE> props) {
  props.Vector3("rotOffset", &CTL4BASE::rotOffset);
  // The range is a full turn in radians, and the last number is one degree.
  props.Vector3("rotation", &CTL4BASE::rotation).Range(0, 6.283185f, 0.017453292f);
}

void CTL4BASE::AddStateColors(PropertyList<CTL4BASE> props) {
  props.PackedColor("colorDisabled", &CTL4BASE::colorDisabled);
  props.PackedColor("colorNormal", &CTL4BASE::colorNormal);
  props.PackedColor("colorHover", &CTL4BASE::colorHover);
  props.PackedColor("colorPressed", &CTL4BASE::colorPressed);
}

void CTL4BASE::AddTextStyle(PropertyList<CTL4BASE> props) {
  props.Float("horizScale", &CTL4BASE::hScale, 1);
  props.Float("vertScale", &CTL4BASE::vScale, 1);
  props.Float("italic", &CTL4BASE::italic);
  props.Int("kernBias", &CTL4BASE::kernBias);
}

void CTL4BASE::AddAlignment(PropertyList<CTL4BASE> props) {
  props.Caption("Alignment");
  props.BitFlag("EF_PARENTRELATIVE", &CTL4BASE::flags, EF_PARENTRELATIVE);
  props.Enum("hAlign", &CTL4BASE::hAlign, HAL_LEFT, kHAlignTable);
  props.Enum("vAlign", &CTL4BASE::vAlign, VAL_TOP, kVAlignTable);
  props.Enum("hAnchor", &CTL4BASE::hAnchor, HAN_LEFT, kHAnchorTable);
  props.Enum("vAnchor", &CTL4BASE::vAnchor, VAN_TOP, kVAnchorTable);
}

void CTL4BASE::AddParentAlpha(PropertyList<CTL4BASE> props) {
  props.Bool("useParentAlpha", &CTL4BASE::useParentAlpha, true);
}

void CTL4BASE::AddEntityFlags(PropertyList<CTL4BASE> props) {
  props.Caption("Entity Flags");
  AddFlags(props, {EF_DRAW, EF_DRAWREFLECTION, EF_CASTSHADOW, EF_RECEIVESHADOW});
}

// Every frame

int CTL4BASE::Update(float dt) {
  // At the default rate of 2, a frame of 0.02 seconds allows a step of 0.04, and a full fade takes
  // half a second. `fading` stays set on arrival, so a new alphaTarget is followed at once.
  if (fading) alpha = FltApproach(alpha, alphaTarget, fadeRate * dt);
  return Super::Update(dt);
}

int CTL4BASE::DrawDev() {
  // hitRect is in screen coordinates already, while the bounds below are local and need the world
  // matrix.
  D3dSetWorld(Mat4Identity());
  DevDrawRectR(hitRect, kDevHitColor);
  D3dSetWorld(worldMatrix);
  DevDrawRect(0, 0, width, height, kDevBoundsColor);
  return kVisitChildren;
}

// Layout

void CTL4BASE::ApplyAlignment(float& x, float& y) const {
  // Subtracted, because `pos` names a point inside the control: 100 wide and centred at x 500, it
  // starts at 450.
  x -= OffsetAlong(width, hAlign);
  y -= OffsetAlong(height, vAlign);
}

void CTL4BASE::ApplyAnchor(float& x, float& y) const {
  // Only a parent that is itself a control has a size to anchor to. Under another parent the
  // anchor adds nothing, though PlaceAt still applies that parent's matrix.
  const CTL4BASE* const holder = TestFlags(EF_PARENTRELATIVE) ? EntCast<CTL4BASE>(Parent()) : nullptr;
  if (!holder) return;
  x += OffsetAlong(holder->width, hAnchor);
  y += OffsetAlong(holder->height, vAnchor);
}

void CTL4BASE::PlaceAt(VECTOR3 place, float scale) {
  ApplyAlignment(place.x, place.y);
  ApplyAnchor(place.x, place.y);

  localMatrix = Mat4Identity();
  if (rotation != VECTOR3{}) {
    // Brings the pivot to the origin, turns about it and puts it back. Without the two shifts the
    // control would turn about its top left corner. The order of the turns matters, as turns about
    // different axes do not commute.
    localMatrix.SetPosition(-rotOffset);
    Mat4RotateZ(localMatrix, rotation.z);
    Mat4RotateY(localMatrix, rotation.y);
    Mat4RotateX(localMatrix, rotation.x);
    localMatrix.SetPosition(localMatrix.Position() + rotOffset);
  }
  if (scale != 1) localMatrix *= Mat4Scaling({scale, scale, scale});
  // Added after the scaling, so the place itself is not scaled: at scale 0.5 a control at x 400
  // still starts at 400.
  localMatrix.SetPosition(localMatrix.Position() + place);

  // A relative control takes its parent's world matrix as it stands now, so parents are laid out
  // before their children. With the flag set but no parent, worldMatrix keeps its value.
  if (!TestFlags(EF_PARENTRELATIVE))
    worldMatrix = localMatrix;
  else if (Parent())
    worldMatrix = localMatrix * Parent()->GetWorldMatrix();
}

void CTL4BASE::SetHitArea(const RECTF& area) {
  // Uses the current worldMatrix, so PlaceAt comes first, and a control that moves later needs a
  // new call.
  const VECTOR3 first = Vec3TransformPoint({area.left, area.top, 0}, worldMatrix);
  const VECTOR3 last = Vec3TransformPoint({area.right, area.bottom, 0}, worldMatrix);
  hitRect = {first.x, first.y, last.x, last.y};
}

void CTL4BASE::LayOut(float scale) {
  PlaceAt(pos, scale);
  // An unscaled control of 100 by 30 with its corner at (10, 10) is hit from (11, 11) to (108,
  // 38).
  SetHitArea({1, 1, width - 2, height - 2});
}

// Look

void CTL4BASE::SetFontName(std::string_view file) {
  Super::SetFontName(file);
  // Kept whether or not the load worked, so that LoadNamedFont, which a Recalc may call again and
  // again, does not retry a bad name.
  requestedFont = file;
}

void CTL4BASE::LoadNamedFont() {
  if (!fontName.empty() && fontName != requestedFont) SetFontName(fontName);
}

CXBFont& CTL4BASE::StyledFont() const {
  return Styled(*font, {.color = color, .kernBias = kernBias, .italic = italic, .hScale = hScale, .vScale = vScale});
}

uint32_t CTL4BASE::PulseAlpha() const {
  // At the peak the sum is 256, which does not fit a byte: Pulsing would shift it out of the
  // colour and leave an alpha of 0. Hence the limit of 255.
  return std::min(128 + ToInt(std::abs(std::sin(kPulseRate * clock)) * 128), 255);
}

uint32_t CTL4BASE::StateColor(int shown) const {
  switch (shown) {
    case CTLS_NORMAL:
      return colorNormal;
    case CTLS_FOCUSED:
      return colorHover;
    case CTLS_PRESSED:
      return colorPressed;
    default:
      return colorDisabled;
  }
}

float CTL4BASE::InheritedAlpha() const {
  // Only a parent that is a menu hands its alpha down; a control inside another control gets the
  // factor 1.
  const MENU3BASE* const menu = useParentAlpha ? EntCast<MENU3BASE>(Parent()) : nullptr;
  return menu ? menu->alpha : 1;
}

// State and focus

ControlFamily& CTL4BASE::Family() const { return gCtl4Family; }

void CTL4BASE::EndCapture() {
  // The holder is told while it is still registered, so that it can finish its work; CTL4EDITLINE
  // puts its default text back here.
  if (Ctl4CaptureControl) Ctl4CaptureControl->ReleaseCapture();
  Ctl4CaptureControl = nullptr;
}

void CTL4BASE::Enable() {
  enabled = true;
  state = CTLS_NORMAL;
}

void CTL4BASE::Press() {
  Super::Press();
  EndCapture();
}

bool CTL4BASE::NavigateTo(CTLBASE* target) {
  // The control that holds the keyboard does not block itself.
  const bool otherIsTyping = Ctl4CaptureControl && Ctl4CaptureControl != this;
  return !otherIsTyping && Super::NavigateTo(target);
}

CTL4BASE* CtlFindById(ENTBASE* entity, int id) {
  if (!entity) return nullptr;
  for (CTL4BASE& control : entity->Children<CTL4BASE>()) {
    // A control is tested before what lies below it, so of several with the same id the first in
    // this order wins. The starting entity itself is not tested.
    if (control.id == id) return &control;
    if (CTL4BASE* const found = CtlFindById(&control, id)) return found;
  }
  return nullptr;
}

CTL4BASE* CtlHideById(ENTBASE* entity, int id) {
  CTL4BASE* const control = CtlFindById(entity, id);
  if (!control) return nullptr;
  control->SetVisible(false);
  // Clearing EF_DRAW only stops the drawing; a button that was merely hidden would still react to
  // clicks.
  control->Disable();
  return control;
}

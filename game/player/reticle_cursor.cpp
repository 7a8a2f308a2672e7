/*
 * Places the aiming reticle, either from mouse positions or from normalised ones, and hands its
 * drawing to the strip cursor it builds on. Mouse positions are scaled, offset and kept within the
 * limits; normalised ones go straight into x and y.
 */
#include "game/player/reticle_cursor.h"

#include "engine/entity/entity.h"
#include "engine/platform/convert.h"
#include "engine/platform/input/input_event.h"
#include "engine/render/kernel/device.h"
#include "engine/render/kernel/view.h"
#include "engine/world/view/scene_view.h"

namespace {

// The pixels that normalised positions span.
RECTF AreaOf(const ENTSCENEVIEW* view) {
  const ENTSCENEVIEW::Size size =
      view ? view->GetViewportSize() : ENTSCENEVIEW::Size{gD3d.renderWidth, gD3d.renderHeight};
  return {0, 0, D3dGetAspectScale() * static_cast<float>(size.width), static_cast<float>(size.height)};
}

}  // namespace

void ENTRETICLECURSOR1::RegisterProperties(PropertyList<ENTRETICLECURSOR1>& props) { props.Inherit<Super>(); }

int ENTRETICLECURSOR1::Start() {
  SetFrame(kCursorHidden);
  edgeBias = 0;
  return Super::Start();
}

int ENTRETICLECURSOR1::HandleInput(const SLINPUTEVENT& event) {
  // The event is passed on even when it has moved the reticle.
  if (event.type == SLEV_MOUSEPOS)
    SetPos(inputScaleX * event.FloatValue() + inputOffsetX, inputScaleY * event.FloatExtra() + inputOffsetY);
  return kInputPassOn;
}

int ENTRETICLECURSOR1::Draw() {
  DrawImage(edgeBias);
  return kVisitChildren;
}

void ENTRETICLECURSOR1::SetHotSpot(int frame, int spotX, int spotY) {
  // A frame without a hot spot is ignored.
  if (IsIndexOf(frame, hotSpots)) hotSpots[frame] = {spotX, spotY};
}

void ENTRETICLECURSOR1::SetNormalizedPos(float nx, float ny) {
  const RECTF area = AreaOf(view);
  // In an area of 1280 by 720, (0.5, 0.5) gives x = 960 and y = 180, as y is flipped.
  x = area.right * (1 + nx) / 2;
  y = area.bottom * (1 - ny) / 2;
}

ENTRETICLECURSOR1::NormalizedPos ENTRETICLECURSOR1::GetNormalizedPos() const {
  const RECTF area = AreaOf(view);
  return {x / area.right * 2 - 1, 1 - y / area.bottom * 2};
}

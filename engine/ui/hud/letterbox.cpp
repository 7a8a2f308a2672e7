/*
 * Draws a bar along the top and the bottom of the view. Update moves `openness` towards 1 or 0,
 * and Draw scales both the depth of the bars and their opacity by it, so they grow and fade in
 * together.
 */
#include "engine/ui/hud/letterbox.h"

#include "engine/entity/entity.h"
#include "engine/entity/view_steps.h"
#include "engine/platform/frame_clock.h"
#include "engine/platform/math/approach.h"
#include "engine/render/kernel/color.h"
#include "engine/render/material/material.h"
#include "engine/ui/common/flat_draw.h"

void HUDLETTERBOX::RegisterProperties(PropertyList<HUDLETTERBOX>& props) {
  AddName(props);
  props.Float("topDepth", &Self::topDepth, 0.1f);
  props.Float("bottomDepth", &Self::bottomDepth, 0.1f);
  props.Float("duration", &Self::duration, 1);
  props.Color4("color", &Self::color);
  props.Caption("Commands:");
  props.Command("Activate", &Self::Activate);
  props.Command("DeActivate", &Self::DeActivate);
}

int HUDLETTERBOX::Init() {
  Super::Init();
  SetDefaults();
  material = SHADER1::Find("Color");
  return 0;
}

int HUDLETTERBOX::Start() {
  // A colour set before Start is replaced by opaque black.
  color = {0, 0, 0, 1};
  opening = false;
  openness = 0;
  return Super::Start();
}

int HUDLETTERBOX::Update(float dt) {
  // With a duration of 2 and a frame of 0.02 the step is 0.01, so opening takes 100 frames. A
  // duration of 0 or less gets there in one step.
  openness = FltApproach(openness, opening ? 1 : 0, duration > 0 ? GameFrameTime / duration : 1);
  return kSkipChildren;
}

int HUDLETTERBOX::Draw() {
  if (!TestFlags(EF_DRAW) || openness == 0) return kVisitChildren;
  const ClipSpaceScope clipSpace;
  const uint32_t shade = PackArgb({color.x, color.y, color.z, color.w * openness});
  // Clip space is 2 high, so a depth of 0.1 reaches from 1 to 0.9 when open, a twentieth of the
  // view.
  UiFillRect(material, {-1, 1, 1, 1 - topDepth * openness}, shade, kDepth);
  UiFillRect(material, {-1, bottomDepth * openness - 1, 1, -1}, shade, kDepth);
  return kVisitChildren;
}

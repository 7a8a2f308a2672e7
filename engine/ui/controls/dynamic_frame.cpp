/*
 * Moves a frame by stepping four springs in every update and copying their values into the fields
 * that layout and drawing read. Alpha, scale and rotation are copied before the position is set.
 * Recalc turns them into matrices and passes the layout on to the children, and Draw fills the
 * rectangle under the resulting world matrix.
 */
#include "engine/ui/controls/dynamic_frame.h"

#include "engine/entity/entity.h"
#include "engine/platform/frame_clock.h"
#include "engine/render/draw/quads.h"
#include "engine/render/kernel/transforms.h"
#include "engine/ui/common/flat_draw.h"

void CTL4DYNAMICFRAME::RegisterProperties(PropertyList<CTL4DYNAMICFRAME>& props) {
  AddName(props);
  AddGeometry(props);
  props.Caption("Targets");
  props.Float("morphTime", &Self::morphTime, 0.25f);
  props.Vector3("posTarget", PROP_FIELD(posSpring.target)).Range(-200, 2120, 1);
  props.Float("scaleTarget", PROP_FIELD(scaleSpring.target), 1).Range(0, 5, 0.1f);
  props.Float("alphaTarget", PROP_FIELD(alphaSpring.target), 1).Range(0, 1, 0.01f);
  props.Vector3("rotTarget", PROP_FIELD(rotSpring.target)).Range(0, 6.283185f, 0.01f);
  props.Caption("Appearance");
  props.PackedColor("color", &Self::color);
  AddAlignment(props);
  AddParentAlpha(props);
  props.Caption("Features");
  props.Float("fadeOutPeriod", &Self::fadeOutPeriod);
  AddEntityFlags(props);
}

int CTL4DYNAMICFRAME::Init() {
  // The base default is 1, which would show the frame in full before the first update copies the
  // spring's value.
  alpha = 0;
  return Super::Init();
}

int CTL4DYNAMICFRAME::Recalc() {
  LayOut(scale);
  RecalcChildren();
  return 0;
}

void CTL4DYNAMICFRAME::StepSprings(float dt) {
  posSpring.SetSmoothTime(morphTime);
  alphaSpring.SetSmoothTime(morphTime);
  scaleSpring.SetSmoothTime(morphTime);
  posSpring.Update(dt);
  alphaSpring.Update(dt);
  rotSpring.Update(dt);
  scaleSpring.Update(dt);
}

int CTL4DYNAMICFRAME::Update(float) {
  // Once this fails, nothing more of the frame is touched and its children are not visited.
  if (!SurvivesFadeOut()) return kSkipChildren;
  // The springs run on GameFrameTime, and the argument of Update is ignored.
  StepSprings(GameFrameTime);
  alpha = alphaSpring.current;
  scale = scaleSpring.current;
  rotation = rotSpring.current;
  SetScreenPos(posSpring.current.x, posSpring.current.y);
  return kVisitChildren;
}

int CTL4DYNAMICFRAME::Draw() {
  // The flag hides only the frame's own rectangle; its children are still visited.
  if (!TestFlags(EF_DRAW)) return kVisitChildren;
  D3dSetWorld(GetWorldMatrix());
  UiFillRect(ColorMaterial(), {0, 0, width, height}, D3dColorScaleAlpha(color, alpha));
  return kVisitChildren;
}

/*
 * Runs the focus, press and release states of a control and posts events for them. The focus lives
 * in the ControlFamily that the derived class supplies, and moving it through SetFocus calls
 * OnFocusLost on the old holder and OnFocus on the new one. Input events only record the pointer
 * and step the focus here; nothing in HandleInput presses or releases a control.
 */
#include "engine/ui/common/ctl_base.h"

#include "engine/entity/entity.h"
#include "engine/platform/frame_clock.h"
#include "engine/platform/input/input_queue.h"
#include "engine/platform/sound/sound.h"
#include "engine/render/font/font.h"
#include "engine/render/texture/texture.h"

bool ControlFamily::SetFocus(CTLBASE* control) { return CtlMoveFocus(focus, control); }

CTLBASE::CTLBASE() = default;
CTLBASE::~CTLBASE() = default;

int CTLBASE::Init() {
  Super::Init();
  SetName("Unnamed");
  return 0;
}

int CTLBASE::Start() {
  pressSound = LoadSound(pressSoundFile);
  releaseSound = LoadSound(releaseSoundFile);
  focusSound = LoadSound(focusSoundFile);
  return 0;
}

int CTLBASE::Shutdown() {
  Destroy();
  return 0;
}

void CTLBASE::OnDestroy() {
  if (HasFocus()) Family().SetFocus(nullptr);
  Super::OnDestroy();
}

int CTLBASE::Update(float dt) {
  clock += GameRealFrameTime;
  return kVisitChildren;
}

int CTLBASE::HandleInput(const SLINPUTEVENT& event) {
  switch (event.type) {
    case SLEV_MOUSEPOS:
      Family().pointerX = event.FloatValue();
      Family().pointerY = event.FloatExtra();
      return kInputPassOn;
    case SLEV_PADUP_PRESS:
      // Consuming a press that moved the focus keeps it from the control that has just received
      // the focus, which would move it one further.
      return NavigateTo(NextUp()) ? kInputConsumed : kInputPassOn;
    case SLEV_PADDOWN_PRESS:
    case SLEV_PADLEFT_PRESS:
    case SLEV_PADRIGHT_PRESS:
      return NavigateTo(NextDown()) ? kInputConsumed : kInputPassOn;
    default:
      return kInputPassOn;
  }
}

void CTLBASE::SetFont(TEXFONT2* newFont) { font = ResRef(newFont); }
void CTLBASE::SetFontName(std::string_view file) { font = LoadFont(file); }

void CTLBASE::SetNeighbours(CTLBASE* above, CTLBASE* below, CTLBASE* toTheLeft, CTLBASE* toTheRight) {
  up = above;
  down = below;
  left = toTheLeft;
  right = toTheRight;
}

void CTLBASE::OnFocus() {
  state = CTLS_FOCUSED;
  Notify(CTLN_FOCUSED);
  Ds2Play(kInterfaceSoundGroup, focusSound);
}

void CTLBASE::Disable() {
  enabled = false;
  state = CTLS_DISABLED;
  // Cleared directly, since SetFocus would call OnFocusLost, which puts CTLS_NORMAL over the
  // CTLS_DISABLED just set.
  if (HasFocus()) Family().focus = nullptr;
}

void CTLBASE::Press() {
  // Must precede the state, because gaining the focus sets CTLS_FOCUSED.
  Family().SetFocus(this);
  state = CTLS_PRESSED;
  Notify(CTLN_PRESSED);
  Ds2Play(kInterfaceSoundGroup, pressSound);
}

void CTLBASE::Release() {
  // Does nothing if the control has kept the focus since Press, so the state is still CTLS_PRESSED
  // and a click follows. If the focus went elsewhere meanwhile, OnFocus sets CTLS_FOCUSED here and
  // there is no click.
  Family().SetFocus(this);
  Notify(CTLN_RELEASED);
  if (state == CTLS_PRESSED) Notify(CTLN_CLICKED);
  state = CTLS_FOCUSED;
}

bool CTLBASE::HitTest(float x, float y) const {
  return x >= hitRect.left && x <= hitRect.right && y >= hitRect.top && y <= hitRect.bottom;
}

bool CTLBASE::NavigateTo(CTLBASE* target) {
  if (!Family().navigationEnabled || !HasFocus() || !target) return false;
  Family().SetFocus(target);
  return true;
}

void CTLBASE::ClearRadioGroup() {
  if (radioGroup == -1) return;
  // Leaves the whole group unchecked, so a control that is to be the checked one needs its flag
  // set after this call.
  checked = false;
  if (!Parent()) return;
  for (CTLBASE& sibling : Parent()->Children<CTLBASE>())
    if (sibling.radioGroup == radioGroup && &sibling.Family() == &Family()) sibling.checked = false;
}

void CTLBASE::Notify(ControlNotification notification) const { SlInputPostEvent(SLEV_CONTROL, id, notification); }

ResRef<TEXFONT2> CTLBASE::LoadFont(std::string_view file) const {
  return file.empty() ? nullptr : TEXFONT2::GetOrLoad(AssetPath(file));
}

ResRef<DS2SAMPLE> CTLBASE::LoadSound(std::string_view file) const {
  return file.empty() ? nullptr : DS2SAMPLE::CreateFromWav(AssetPath(file));
}

ResRef<I3DTEXTURE2> CTLBASE::LoadTexture(std::string_view file) const {
  return file.empty() ? ResRef(I3DTEXTURE2::Default()) : I3DTEXTURE2::Load(AssetPath(file));
}

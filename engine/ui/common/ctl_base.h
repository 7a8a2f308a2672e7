#pragma once

#include <string>
#include <string_view>

#include "engine/entity/ent_base.h"
#include "engine/platform/managed_res.h"
#include "engine/platform/math/rect.h"
#include "engine/ui/common/control_state.h"

class CTLBASE;
class DS2SAMPLE;
class I3DTEXTURE2;
class TEXFONT2;

inline constexpr int kInterfaceSoundGroup = 2;

// What all controls of one family share. The overlays (CTL3BASE) and the menu controls (CTL4BASE) each have their own.
struct ControlFamily {
  // Tells the old holder and the new one. False when that control, or none, has the focus already.
  bool SetFocus(CTLBASE* control);

  EntRef<CTLBASE> focus;
  float pointerX = 0;  // as last seen by any of them
  float pointerY = 0;
  bool navigationEnabled = true;
};

// What the two families of 2D controls have in common: an id, a place, a font and a caption; focus, press and release
// with their notifications and sounds; and the way of the focus from neighbour to neighbour. It draws nothing.
class CTLBASE : public ENTBASE {
  ENT_BASE_CLASS(CTLBASE, ENTBASE);

 public:
  static constexpr size_t kMaxCaptionLength = 255;

  CTLBASE();
  ~CTLBASE() override;

  int Init() override;
  // Loads the three sounds.
  int Start() override;
  int Recalc() override { return 0; }
  // Destroys the control.
  int Shutdown() override;
  // Steps the clock.
  int Update(float dt) override;
  // Notes the pointer, and moves the focus. Left and right go the same way as down.
  int HandleInput(const SLINPUTEVENT& event) override;
  const VECTOR3* GetPos() const override { return &pos; }
  void LoadProps(std::string_view file) override { LoadSection(file); }
  [[nodiscard]] bool SaveProps(std::string_view file) override { return SaveSection(file); }

  void SetScreenPosInt(int x, int y) { SetScreenPos(static_cast<float>(x), static_cast<float>(y)); }
  virtual void SetScreenPos(float x, float y) { pos = {x, y, 0}; }
  virtual void SetFont(TEXFONT2* newFont);
  // A font that does not load leaves none.
  void SetFontName(std::string_view file) override;
  virtual void SetCaption(std::u16string_view text) { caption = text.substr(0, kMaxCaptionLength); }
  void SetNeighbours(CTLBASE* above, CTLBASE* below, CTLBASE* toTheLeft, CTLBASE* toTheRight);

  virtual void OnFocus();
  virtual void OnFocusLost() { state = CTLS_NORMAL; }
  virtual void ReleaseCapture() {}
  // Gives up the focus without OnFocusLost.
  virtual void Disable();
  // Both take the focus. Only a release that follows a press is a click.
  virtual void Press();
  virtual void Release();

  bool HasFocus() const { return Family().focus == this; }
  // The edges count as inside.
  bool HitTest(float x, float y) const;
  // The first enabled control along the chain of neighbours, other than this one; may be null.
  CTLBASE* NextUp() const { return CtlFirstEnabledNeighbour(*this, &CTLBASE::up); }
  CTLBASE* NextDown() const { return CtlFirstEnabledNeighbour(*this, &CTLBASE::down); }
  // Hands the focus on, if this control has it and may do so.
  virtual bool NavigateTo(CTLBASE* target);
  // Unchecks this control and its siblings of the same family and radio group, if it is in one.
  void ClearRadioGroup();

  int id = -1;
  int state = CTLS_NORMAL;
  bool enabled = true;
  bool checked = false;
  int radioGroup = -1;  // none

  VECTOR3 pos;    // pixels
  RECTF hitRect;  // on the screen
  EntRef<CTLBASE> up, down, left, right;

  ResRef<TEXFONT2> font;
  int kernBias = 0;  // added to each character's advance
  std::u16string caption;
  float clock = 0;  // real seconds, which run in a pause too

  // Set them before Start.
  std::string pressSoundFile, releaseSoundFile, focusSoundFile;

 protected:
  void OnDestroy() override;
  virtual ControlFamily& Family() const = 0;
  // Where a font, a picture or a sound of that name lies.
  virtual std::string AssetPath(std::string_view file) const = 0;

  void Notify(ControlNotification notification) const;
  // An empty name gives none, and the default texture.
  ResRef<TEXFONT2> LoadFont(std::string_view file) const;
  ResRef<DS2SAMPLE> LoadSound(std::string_view file) const;
  ResRef<I3DTEXTURE2> LoadTexture(std::string_view file) const;

 private:
  ResRef<DS2SAMPLE> pressSound, releaseSound, focusSound;
};

/*
 * Runs the sign-in form up to the answer of the server. Init fills the lines from the settings,
 * and both the start button and Enter in a line end in Login, which locks the form and hands the
 * typed text to the client. The outcome arrives as a code in GameEvent, which unlocks the form
 * with a message or stores the login and goes on to the synchronization. signingIn is set before
 * the request goes out and cleared by a failure.
 */
#include "game/menus/account/login.h"

#include "engine/app/game.h"
#include "engine/entity/game_event_codes.h"
#include "engine/host/scan_codes.h"
#include "engine/platform/input/keyboard_mouse.h"
#include "engine/ui/controls/button_base.h"
#include "engine/ui/controls/edit_line.h"
#include "game/session/kvt1_game.h"

namespace {

// OnClick receives these numbers as ids. Ids 7 to 15 are links that open the address kept in the
// control, so no other control may take one of them.
enum LoginControl { kStart, kEmail, kPassword, kForgot, kRegister, kRemember, kExit, kFirstLink, kLastLink = 15 };

constexpr std::u16string_view kCopyright = u"Copyright the Fernhollow team";
constexpr uint32_t kTypingColor = 0xFFF1EAD6;

// The way of the focus, in a ring.
constexpr std::array<std::string_view, 7> kFocusOrder = {
    "EdtEmail", "EdtPassword", "BtnForgotPassword", "BtnStart", "BtnRegister", "ChkBoxPassword", "BtnExit"};

}  // namespace

int MENULOGIN::Init() {
  layoutFiles = {"Menu\\MenuLogin.ini"};
  Super::Init();
  InitControl("EdtEmail", u"email address", kEmail);
  InitControl("EdtPassword", u"password", kPassword);
  InitControl("BtnForgotPassword", u"Forgot Password?", kForgot);
  InitControl("BtnRegister", u"Create an Account", kRegister);
  InitControl("ChkBoxPassword", u"Remember Password", kRemember);
  SetText("TxtStatusMsg", u"");
  SetText("TxtCopyright", kCopyright);
  LinkNeighbours();
  FillForm();
  ShowCursor();
  PlayMenuSong();
  return 0;
}

void MENULOGIN::LinkNeighbours() {
  constexpr size_t kCount = kFocusOrder.size();
  for (size_t i = 0; i < kCount; ++i) {
    // Adding kCount first keeps the unsigned index from wrapping below zero: for i = 0 the one
    // before is (0 + 7 - 1) % 7 = 6, "BtnExit".
    CTL4BASE* const before = Find(kFocusOrder[(i + kCount - 1) % kCount]);
    CTL4BASE* const after = Find(kFocusOrder[(i + 1) % kCount]);
    if (CTL4BASE* const control = Find(kFocusOrder[i])) control->SetNeighbours(before, after, before, after);
  }
}

void MENULOGIN::FillForm() {
  auto* const email = Find<CTL4EDITLINE>("EdtEmail");
  auto* const password = Find<CTL4EDITLINE>("EdtPassword");
  for (CTL4EDITLINE* const line : {email, password})
    if (line) line->colorHover = line->colorPressed = kTypingColor;

  if (email) email->SetText(game->settings.loginName);
  if (password && game->GetSavePassword()) password->PresetText(game->settings.password);
  if (auto* const remember = Find<CTL4BUTTONBASE>("ChkBoxPassword")) remember->SetChecked(game->GetSavePassword());
  // Typing goes to the focused line at once, so it must be the one that is still to be filled in.
  Ctl4SetFocus(game->settings.loginName.empty() ? email : password);
}

std::string MENULOGIN::TypedText(std::string_view lineName) {
  const auto* const line = Find<CTL4EDITLINE>(lineName);
  return line ? line->Text() : std::string();
}

// The flag and the button change together. The disabled button stops only clicks; Enter calls
// Login directly and is stopped by the flag.
void MENULOGIN::ShowStatus(std::u16string_view text, bool waiting) {
  signingIn = waiting;
  SetText("TxtStatusMsg", text);
  SetControlEnabled("BtnStart", !waiting);
}

void MENULOGIN::Login() {
  if (signingIn) return;
  ShowStatus(u"Waiting...", true);
  sentPassword = TypedText("EdtPassword");
  // A false return is treated as if the failure code had arrived, which unlocks the form that was
  // locked two steps earlier.
  if (!game->client.Login(TypedText("EdtEmail"), sentPassword)) GameEvent(KVT1_LOGINNOSERVER, {});
}

void MENULOGIN::StoreLogin() {
  Settings& settings = game->settings;
  // With the option off, an empty string replaces a password stored earlier.
  settings.password = settings.savePassword ? sentPassword : std::string();
  settings.loginName = game->client.UserName();
  game->SaveConfig();
  settings.curProfileSlot = 0;
  game->LoadProfileSlot(settings.loginName, settings.curProfileSlot);
}

int MENULOGIN::OnInput(const SLINPUTEVENT& event) {
  if (event.type == SLEV_KEYDOWN && event.value == kScanTab) return MoveFocus(SlShiftIsDown());
  // A line that has the focus shows its caret, so typing must reach it without a click.
  auto* const line = EntCast<CTL4EDITLINE>(Ctl4FocusControl.Get());
  // Enter in either line sends the form.
  if (line && event.type == SL_MENUSELECT) {
    StopTyping(line);
    Login();
    return kInputConsumed;
  }
  // Only printable characters open the line: Backspace is 8 and Enter 13, both below the space at
  // 32. A capture that is already held is left alone.
  if (line && event.type == SLEV_CHAR && event.value >= ' ' && !Ctl4CaptureControl) line->Press();
  return kInputPassOn;
}

void MENULOGIN::StopTyping(CTL4BASE* line) {
  if (Ctl4CaptureControl != line) return;
  line->state = CTLS_FOCUSED;
  line->ReleaseCapture();
  Ctl4CaptureControl = nullptr;
}

// Without a focus, either direction starts at the first entry of the ring. Typing ends before the
// focus moves, or the old line would keep the capture.
int MENULOGIN::MoveFocus(bool backwards) {
  auto* const from = EntCast<CTL4BASE>(Ctl4FocusControl.Get());
  if (!from) {
    Ctl4SetFocus(Find(kFocusOrder.front()));
    return kInputConsumed;
  }
  StopTyping(from);
  from->NavigateTo(backwards ? from->NextUp() : from->NextDown());
  return kInputConsumed;
}

int MENULOGIN::OnClick(int id) {
  if (id == kStart) Login();
  if (id == kForgot) WsOpenForgotPasswordPage();
  if (id == kRegister) WsOpenPlayNowPage();
  if (id == kExit) GAME::Instance()->quitRequested = true;
  if (const CTL4BASE* const control = CtlFindById(this, id)) {
    if (id == kRemember) game->SetSavePassword(control->checked);
    if (id >= kFirstLink && id <= kLastLink) WsOpenUrl(control->strExtra1);
  }
  return kInputPassOn;
}

int MENULOGIN::GameEvent(int code, const GameEventData&) {
  switch (code) {
    case KVT1_LOGINSTARTED:
      ShowStatus(u"Logging in ...", true);
      break;
    case KVT1_LOGINNOSERVER:
      ShowStatus(u"Server could not be found.", false);
      break;
    case KVT1_LOGINREJECTED:
      ShowStatus(u"Incorrect Username or Password.", false);
      break;
    case KVT1_LOGINOK:
      // signingIn stays true, so no second request goes out. StoreLogin comes before the change of
      // menu because it reads sentPassword, a member of this one.
      SetText("TxtStatusMsg", u"");
      StoreLogin();
      return ReplaceWith("MenuServerSynch");
  }
  return kVisitChildren;
}

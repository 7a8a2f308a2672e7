/*
 * Turns a player's actions into harness input: it finds a control or a card by name or index,
 * sends the clicks and keys, and steps the game so that they take effect. Waiting is done by
 * polling the top screen's class name, and a screen, card or answer that fails to appear ends in
 * an exception, so a test stops at the cause. One environment variable switches on drawing and
 * screenshots for the whole run.
 */
#include "tests/game/menus/menu_driver.h"

#include <cstdlib>
#include <stdexcept>

#include "engine/entity/entity.h"
#include "engine/host/text.h"
#include "engine/ui/controls/card_stack.h"
#include "engine/ui/controls/edit_line.h"
#include "engine/ui/controls/text_box.h"

namespace {

// The variable counts as set whatever its value, even an empty one.
bool WantsScreenshots() { return std::getenv("FERNHOLLOW_SHOTS") != nullptr; }

HarnessOptions Prepared(const TestService& service, HarnessOptions options) {
  // A test that asked for drawing keeps it when no screenshots are wanted.
  options.draw |= WantsScreenshots();
  return service.Connect(std::move(options));
}

}  // namespace

MenuDriver::MenuDriver(const TestService& service, HarnessOptions options)
    : Harness(Prepared(service, std::move(options))) {}

std::string MenuDriver::Screen() const { return MenuTop() ? MenuTop()->GetClassName() : ""; }

// The stack is emptied before the push, so the new screen ends up at depth 1, and the closing Step
// gives it one frame before the caller looks at it.
void MenuDriver::Open(std::string_view screen, int argument) {
  while (MenuPop(false)) continue;
  if (!MenuPushArgOnRoot(screen, argument)) throw std::runtime_error("No screen is named " + std::string(screen));
  Step();
}

void MenuDriver::WaitFor(std::string_view screen) {
  if (!WaitUntil([&] { return Screen() == screen; }, waitSeconds))
    throw std::runtime_error("Waited for " + std::string(screen) + ", but the screen is " + Screen());
}

void MenuDriver::SubmitLogin(std::string_view name, std::string_view password) {
  // The world behind the menus takes time to load, and matters only to pictures.
  if (Screen().empty()) Open(WantsScreenshots() ? "MenuLoading" : "MenuLogin");
  WaitFor("MenuLogin");
  for (const auto& [line, text] : {std::pair{"EdtEmail", name}, std::pair{"EdtPassword", password}}) {
    ClickOn(line);
    // The line is cleared first, or the typed text would join whatever the form already holds.
    Find<CTL4EDITLINE>(line).SetText("");
    Type(text);
  }
  ClickOn("BtnStart");
}

void MenuDriver::SignIn(std::string_view name, std::string_view password) {
  SubmitLogin(name, password);
  // The result of this wait is ignored on purpose of the next one: if neither screen came, WaitFor
  // throws and names the screen that is there.
  WaitUntil([&] { return Screen() == "MenuMain" || Screen() == "MenuMessageOfDay"; }, waitSeconds);
  if (Screen() == "MenuMessageOfDay") ClickOn("BtnWelcomeContinue");
  WaitFor("MenuMain");
}

void MenuDriver::ClickOn(std::string_view control) {
  // The point comes from the rectangle the control holds now, so a control that moves must have
  // settled: edges of 100 and 200 give x = 150.
  const RECTF area = Find<CTL4BASE>(control).hitRect;
  Click(ToInt((area.left + area.right) / 2), ToInt((area.top + area.bottom) / 2));
  Step();
}

void MenuDriver::TurnToCard(int index) {
  const auto& stack = Find<CTL4CARDSTACK1>("CardStack");
  while (stack.current != index) {
    // Comparing the index before and after the key keeps the loop finite: at the end of the stack,
    // or under a screen that ignores keys, it throws instead of tapping forever.
    const int before = stack.current;
    Tap(before < index ? "ExDown" : "ExUp");
    if (stack.current == before)
      throw std::runtime_error(Format("The cards of %s stop at %i", Screen().c_str(), before));
  }
}

void MenuDriver::ChooseCard(int index) {
  TurnToCard(index);
  Tap("Enter");
}

std::string MenuDriver::Text(std::string_view control) const {
  const auto* const box = EntCast<CTL4STATICTEXTBOX>(&Find(control));
  if (!box) return ToUtf8(Find<CTL4BASE>(control).caption);
  std::string text;
  for (const std::u16string& line : box->Lines()) text += ToUtf8(line) + "\n";
  // Drops the last line's "\n". For a box without lines, size() - 1 wraps around to the largest
  // value, and substr(0, that) still gives an empty string.
  return text.substr(0, text.size() - 1);
}

void MenuDriver::OccupyTheClient(TestService& service) {
  service.SetFault("get_player_top_score.php", server::Fault::kStall);
  // Requests are sent until the client refuses one, which means that its workers are all waiting.
  // The limit of 100 stops a client that never refuses.
  for (int worker = 0; Session().client.RequestTopScore(kServiceRifle, 0); ++worker)
    if (worker > 100) throw std::runtime_error("The client takes every request");
}

bool MenuDriver::IsEnabled(std::string_view control) const { return Find<CTL4BASE>(control).enabled; }

void MenuDriver::Shoot(std::string_view name) {
  // Without screenshots no game time passes here; with them the game moves on by half a second and
  // a frame. Checks placed after a Shoot have to hold in both cases.
  if (!WantsScreenshots()) return;
  Unseen([&] { StepSeconds(0.5f); });
  Step();
  Screenshot(name);
}

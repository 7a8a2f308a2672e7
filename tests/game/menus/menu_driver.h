#pragma once

#include <string>
#include <string_view>

#include "engine/ui/menu/menu_stack.h"
#include "game/session/kvt1_game.h"
#include "tests/harness/harness.h"
#include "tests/service_support/test_service.h"

// The whole program, worked through its screens as a player would. What does not come about throws.
//
//   TestService service;
//   MenuDriver game(service);
//   game.SignIn();
//   game.ChooseCard(1);
//   game.WaitFor("MenuEvents");
class MenuDriver : public Harness {
 public:
  // No screen is open yet, unless `options.menus` is set. Where screenshots are wanted, the device is the real one.
  explicit MenuDriver(const TestService& service, HarnessOptions options = {});

  ENTKVT1GAME& Session() const { return Find<ENTKVT1GAME>("Game"); }
  // The class of the top screen; empty for none.
  std::string Screen() const;

  // From the start of the program, or from the sign-in form, to the main menu.
  void SignIn(std::string_view name = "hunter", std::string_view password = "secret");
  // Only fills the form in and sends it.
  void SubmitLogin(std::string_view name = "hunter", std::string_view password = "secret");
  // Closes all screens and opens this one, as a script would.
  void Open(std::string_view screen, int argument = kNoMenuArgument);
  void WaitFor(std::string_view screen);

  // With the mouse, in its middle. A control that is hidden or disabled does not react.
  void ClickOn(std::string_view control);
  // With the arrow keys; the second then presses Enter.
  void TurnToCard(int index);
  void ChooseCard(int index);

  // The caption, or a text box's lines with "\n" between them.
  std::string Text(std::string_view control) const;
  bool IsShown(std::string_view control) const { return Find(control).TestFlags(EF_DRAW); }
  bool IsEnabled(std::string_view control) const;

  // Until the service's faults are cleared, every worker of the client waits for an answer, so that the next request
  // is dropped. Then StopThreads waits for them.
  void OccupyTheClient(TestService& service);

  // How long, in real seconds, WaitFor and SignIn wait for an answer of the service.
  float waitSeconds = 60;

  // Where screenshots are wanted: lets the cards settle and takes one.
  void Shoot(std::string_view name);
};

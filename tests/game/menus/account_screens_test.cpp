/*
 * Plays the way in and out of an account: title card, sign-in form, synchronisation, welcome,
 * farewell and network error. Each test drives a whole game through a MenuDriver against its own
 * TestService, whose faults make chosen endpoints refuse, stall or go missing. Input goes in as
 * clicks, keys and typed text, and the outcome is read from the screen on top, the texts of its
 * controls and the session. The service is made before the game that refers to it, so it also
 * outlives it. Where saved files matter, a TempFolder stands in for the documents folder.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/host/process.h"
#include "engine/ui/controls/edit_line.h"
#include "game/menus/account/network_error.h"
#include "tests/game/menus/menu_driver.h"

using server::Fault;
using testing::IsEmpty;

// Follows one player from the first screen to the end of the program, so each WaitFor also checks
// that the screen before it leads on by itself or by the one click made.
TEST(AccountScreens, LeadFromTheTitleCardToTheMainMenuAndOutAgain) {
  TestService service;
  MenuDriver game(service, {.menus = true});
  game.StepSeconds(1);
  EXPECT_EQ(game.Screen(), "MenuTitleCard");
  game.Shoot("menus-title");
  game.WaitFor("MenuLoading");
  game.Shoot("menus-loading");
  game.WaitFor("MenuLogin");
  game.Shoot("menus-login");
  game.SubmitLogin("Robin");
  game.WaitFor("MenuMessageOfDay");
  game.Shoot("menus-welcome");
  game.ClickOn("BtnWelcomeContinue");
  EXPECT_EQ(game.Text("TxtProfileName"), "Robin");
  EXPECT_TRUE(game.Session().profile.HasItem(3013));

  // Card 5 of the main menu is the way out of the account; the game itself keeps running until
  // BtnExit on the form ends it.
  game.ChooseCard(5);
  EXPECT_EQ(game.Screen(), "MenuLogout");
  game.Shoot("menus-logout");
  game.SubmitLogin("Robin");
  game.WaitFor("MenuMain");  // there is no second welcome

  game.Open("MenuLogin");
  game.ClickOn("BtnExit");
  game.Step(2);
  EXPECT_FALSE(game.IsRunning());
  EXPECT_THAT(game.Problems(), IsEmpty());
}

// The two steps stand on either side of the limit: the farewell is still there after 1.2 seconds
// and gone after 1.3.
TEST(AccountScreens, TheFarewellLastsOneAndAQuarterSeconds) {
  TestService service;
  MenuDriver game(service);
  game.Open("MenuLogout");
  game.StepSeconds(1.2f);
  EXPECT_EQ(game.Screen(), "MenuLogout");
  game.StepSeconds(0.1f);
  EXPECT_EQ(game.Screen(), "MenuLogin");
}

// Two games run one after the other on the same documents folder, so what the second one knows of
// the player can only come from the files the first one left.
TEST(AccountScreens, RememberThePasswordOnlyWhenAsked) {
  TestService service;
  const TempFolder documents;
  const HarnessOptions options{.documents = documents / "Documents"};
  {
    // The inner block ends the first game before the second starts; the password travels through
    // the files and not through a live session.
    MenuDriver game(service, options);
    game.Open("MenuLogin");
    game.ClickOn("ChkBoxPassword");
    EXPECT_TRUE(game.Session().GetSavePassword());
    game.SignIn("Robin", "quiver");
  }
  MenuDriver game(service, options);
  game.Open("MenuLogin");
  game.Step(3);
  EXPECT_EQ(game.Find<CTL4EDITLINE>("EdtEmail").Text(), "Robin");
  EXPECT_EQ(game.Find<CTL4EDITLINE>("EdtPassword").Text(), "quiver");
  // The box comes back ticked along with the password, so this click clears it, and the next
  // sign-in has to wipe what was stored.
  game.ClickOn("ChkBoxPassword");
  game.ClickOn("BtnStart");
  game.WaitFor("MenuMain");
  EXPECT_EQ(game.Session().settings.password, "");
  // The settings are kept twice, as an image and as text. Both are read straight from disk, since
  // a password wiped from only one of them would still be there for the next start.
  for (const auto load : {&Settings::LoadImage, &Settings::LoadText}) {
    Settings stored;
    (stored.*load)(load == &Settings::LoadImage ? "Config.dat" : "Config.ini");
    EXPECT_EQ(stored.loginName, "Robin");
    EXPECT_EQ(stored.password, "") << "in either file";
  }
}

// A newcomer types the name first; someone who comes back has the name filled in and types the password.
TEST(AccountScreens, TypingReachesTheFirstEmptyFieldAtOnce) {
  // Nothing is clicked before typing, so the screen itself must have placed the focus. The field
  // left alone must still hold the remembered name, which is empty in the first case and so also
  // fits the empty password field.
  const struct {
    std::string remembered;
    std::string_view typedInto, leftAlone;
  } cases[] = {{"", "EdtEmail", "EdtPassword"}, {"Robin", "EdtPassword", "EdtEmail"}};
  for (const auto& c : cases) {
    TestService service;
    MenuDriver game(service);
    game.Session().settings.loginName = c.remembered;
    game.Open("MenuLogin");
    game.Type("abc");
    EXPECT_EQ(game.Find<CTL4EDITLINE>(c.typedInto).Text(), "abc") << c.remembered;
    EXPECT_EQ(game.Find<CTL4EDITLINE>(c.leftAlone).Text(), c.remembered) << c.remembered;
  }
}

TEST(AccountScreens, TabMovesBetweenTheFieldsWhileTyping) {
  TestService service;
  MenuDriver game(service);
  game.Open("MenuLogin");
  game.ClickOn("EdtEmail");
  game.Type("robin");
  game.Tap("Tab");
  game.Type("quiver");
  EXPECT_EQ(game.Find<CTL4EDITLINE>("EdtEmail").Text(), "robin");
  EXPECT_EQ(game.Find<CTL4EDITLINE>("EdtPassword").Text(), "quiver");

  // Shift with Tab goes backwards, from the password to the name. The mark typed next shows where
  // the focus landed.
  game.Press("LShift");
  game.Tap("Tab");
  game.Release("LShift");
  game.Type("!");
  EXPECT_EQ(game.Find<CTL4EDITLINE>("EdtEmail").Text(), "robin!") << "a line keeps what it had before";
  EXPECT_EQ(game.Find<CTL4EDITLINE>("EdtPassword").Text(), "quiver");

  // From the name, one Tab reaches the password and the second leaves the fields for the buttons.
  // The third moves on to the control whose Enter sends the form, as the welcome that follows
  // shows.
  game.Tap("Tab");
  game.Tap("Tab");
  EXPECT_EQ(Ctl4FocusControl.Get(), &game.Find("BtnForgotPassword"));
  game.Tap("Tab");
  game.Tap("Enter");
  game.WaitFor("MenuMessageOfDay");
}

TEST(AccountScreens, EnterSendsTheFormAndPassesTheWelcome) {
  TestService service;
  MenuDriver game(service);
  game.Open("MenuLogin");
  game.ClickOn("EdtEmail");
  game.Type("robin");
  game.Tap("Tab");
  game.Type("quiver");
  game.Tap("Enter");
  game.WaitFor("MenuMessageOfDay");
  EXPECT_EQ(game.Session().settings.loginName, "robin");
  game.Tap("Enter");
  EXPECT_EQ(game.Screen(), "MenuMain") << "so does the welcome's one button";
}

// The form locks its start button while a request is out, so the button being enabled again is the
// sign that the answer has arrived and its message can be read.
TEST(AccountScreens, AFailedSignInCanBeTriedAgain) {
  TestService service;
  MenuDriver game(service);
  for (const auto& [fault, message] : {std::pair{Fault::kRefuse, "Incorrect Username or Password."},
                                       std::pair{Fault::kMissing, "Server could not be found."}}) {
    service.SetFault("user_login.php", fault, 1);
    game.SubmitLogin();
    ASSERT_TRUE(game.WaitUntil([&] { return game.IsEnabled("BtnStart"); }));
    EXPECT_EQ(game.Text("TxtStatusMsg"), message);
  }
  // With the client occupied the request is dropped and no answer will ever come to unlock the
  // button. That is why it is checked straight after the click, without waiting.
  game.OccupyTheClient(service);
  game.ClickOn("BtnStart");
  EXPECT_TRUE(game.IsEnabled("BtnStart")) << "a dropped request is no wait";
  EXPECT_EQ(game.Text("TxtStatusMsg"), "Server could not be found.");
  service.ClearFaults();
  // Frees the client again, for the sign-in at the end has to get a request through on the same
  // form.
  game.Session().client.StopThreads();
  game.Shoot("menus-login-failed");
  game.SignIn();
}

TEST(AccountScreens, UseTheNameThatWasSent) {
  TestService service;
  MenuDriver game(service);
  // The stalled request leaves time to change the field between sending and success. The success
  // event is then handed to the screen directly, and the session must take Robin, who was sent,
  // not Marian, who stands in the field.
  service.SetFault("user_login.php", Fault::kStall);
  game.SubmitLogin("Robin");
  EXPECT_FALSE(game.IsEnabled("BtnStart"));
  game.Find<CTL4EDITLINE>("EdtEmail").SetText("Marian");
  game.Find("MenuLogin").GameEvent(KVT1_LOGINOK, {});
  EXPECT_EQ(game.Session().settings.loginName, "Robin");
  service.ClearFaults();
}

// Each endpoint fails in turn within one game, so a failure must also leave the form and the
// client fit for the next attempt, down to the plain sign-in after the loop.
TEST(AccountScreens, EveryFailureOfTheSynchronisationIsShownAndLeadsBackToTheForm) {
  const std::pair<const char*, const char*> cases[] = {
      {"get_player_list.php", "Communications error! Exiting."},
      {"get_player_dollars.php", "Bank failure! Exiting."},
      {"get_player_exp.php", "Synchronization failure! Exiting."},
      {"get_player_inventory.php", "Data load failure. Exiting"},
      {"add_player_inventory.php", "Data load failure. Exiting"},
  };
  TestService service;
  MenuDriver game(service);
  for (const auto& [endpoint, message] : cases) {
    SCOPED_TRACE(endpoint);
    service.SetFault(endpoint, Fault::kMissing);
    game.SubmitLogin();
    game.WaitFor("MenuServerSynch");
    // Leaving the screen also ends the wait, so a screen that goes away without its message fails
    // at the text below instead of running out the time.
    ASSERT_TRUE(game.WaitUntil([&] {
      return game.Screen() != "MenuServerSynch" || game.Text("TxtLoading").find("Exiting") != std::string::npos;
    }));
    game.Session().client.StopThreads();  // whatever the job still has to say, the message stays
    game.StepSeconds(2);
    EXPECT_EQ(game.Text("TxtLoading"), message);
    game.Shoot("menus-synch-failed");
    // The message must still be there 2 seconds after it was seen and the form must be back by
    // 3.1.
    game.StepSeconds(1.1f);
    EXPECT_EQ(game.Screen(), "MenuLogin");
    service.ClearFaults();
  }
  game.SignIn();
}

TEST(AccountScreens, OddNamesSignInAndKeepTheirSavesInTheUserFolder) {
  TestService service;
  const TempFolder documents;
  MenuDriver game(service, {.documents = documents / "Documents"});
  // The form takes printable ASCII only; the client's own tests sign in with other letters.
  const std::string password = "'&#../" + std::string(25, 'p');  // as long as it may be
  // Quotes, separators and dots mean something in a request or in a path. Used as a folder name
  // unchanged, the second and third would lead out of the user folder.
  const std::string names[] = {"o'neil\"&p=#x", "../../escape", "..", std::string(255, '.')};
  for (const std::string& name : names) {
    game.Open("MenuLogin");
    game.SignIn(name, password);
    EXPECT_EQ(game.Session().settings.loginName, name);
    EXPECT_EQ(game.Session().SaveProfile(), 0) << name;
  }
  size_t saves = 0;
  // The walk covers the whole documents folder, not just the user folder, so that a save put
  // beside it is found too. Each must lie exactly one folder below the user folder, and the count
  // of four shows that no two names share a file.
  for (const auto& file : std::filesystem::recursive_directory_iterator(documents.Path())) {
    if (file.path().extension() != ".sav") continue;
    ++saves;
    EXPECT_EQ(file.path().parent_path().parent_path(), game.UserFolder()) << file;
  }
  EXPECT_EQ(saves, std::size(names));
}

TEST(AccountScreens, TheNetworkErrorNamesItsCodeAndLeadsToTheForm) {
  TestService service;
  MenuDriver game(service);
  for (const auto& [code, text] :
       {std::pair{86, "86"}, std::pair{72, "Score failed to update on the server.\nYou will now be logged out.\n72"}}) {
    // The code belongs to the class and not to a screen, so it is set before the screen that shows
    // it is opened. Code 86 is shown as the bare number, while 72 gets an explanation in front.
    MENUNETWORKERROR::SetCode(code);
    game.Open("MenuNetworkError");
    EXPECT_EQ(game.Text("MNETxtMessage"), text);
    game.Shoot("menus-network-error");
    // One pass leaves by the button and the other by the Enter key; both must lead to the form.
    code == 86 ? game.ClickOn("MNEBtnOk") : game.Tap("Enter");
    EXPECT_EQ(game.Screen(), "MenuLogin");
  }
}

TEST(AccountScreens, LinksOpenTheirWebPages) {
  // Takes the addresses in place of a browser, in the order of the clicks, which the comparison at
  // the end relies on.
  host::WebAddressRecorder browser;
  TestService service;
  MenuDriver game(service);
  game.Open("MenuLogin");
  game.ClickOn("BtnForgotPassword");
  game.ClickOn("BtnRegister");
  game.Open("MenuMain");
  game.ClickOn("BtnBarZelcoins");
  EXPECT_THAT(browser.addresses, testing::ElementsAre(WsPageAddress("ForgotPassword"), WsPageAddress("PlayNow"),
                                                      WsPageAddress("BuyZelcoins")));
}

/*
 * Runs the game's service client against a test service and checks the codes it posts, what it
 * then believes about the account and what the service has stored. The usual path is to start a
 * request, stop the client's threads, drain the event queue and compare the codes in order. Faults
 * set on an endpoint refuse, spoil, cut or stall replies, to show which state survives at either
 * end. Where the order of two jobs matters, a test runs jobs directly beside the client and holds
 * one back through a busy marker it has taken itself.
 */
#include "game/session/online/ws_client.h"

#include <gmock/gmock.h>

#include <thread>

#include "engine/entity/game_event_queue.h"
#include "engine/host/process.h"
#include "tests/render_support/allocation_counter.h"
#include "tests/service_support/test_service.h"

namespace {

using server::Fault;
using Codes = std::vector<int>;
using namespace testing;

class WsClientThreads : public Test {
 protected:
  WsClientThreads() {
    GeQueueInit();
    Restart();
  }

  // The client goes first, so none of its requests can outlive the service it talks to. The
  // database file stays in the folder, so accounts carry over while all that the client remembered
  // is lost. The constructor uses this for the first start too, when both resets do nothing.
  void Restart() {
    client.reset();
    service.reset();
    service.emplace(folder / "accounts.db");
    NewClient(service->ClientSettings());
  }

  // Replaces the client, and with it the sign-in and everything it knew.
  void NewClient(ServiceSettings settings) {
    settings.http.replyLog = (folder / "replies.log").string();
    client.emplace(settings);
  }

  // All that was posted since the last call, once every request has ended.
  Codes Posted() {
    // Stopping the threads first makes the list complete: nothing can be posted behind the loop's
    // back.
    client->StopThreads();
    Codes codes;
    for (GEQUEUEENTRY entry; GeQueuePop(entry) == 0;) {
      codes.push_back(entry.code);
      // Keeps the last such event of the batch. Without one, the value from an earlier batch
      // stays.
      if (entry.code == KVT1_INVENTORYUPDATED) quantityBought = entry.data.Integer();
    }
    return codes;
  }

  Codes Result(bool started) {
    EXPECT_TRUE(started);
    return Posted();
  }

  void SignIn(std::string_view name = "ann") {
    ASSERT_EQ(Result(client->Login(name, "hazel-twig")), (Codes{42, 45}));
    ASSERT_EQ(Result(client->RequestPlayerList()), (Codes{47, 81, 74}));
  }

  void Synchronise() {
    ASSERT_EQ(Result(client->RequestBalancesAndExperience()), (Codes{75, 76, 77, 58}));
    // Only one code is asked for, because the first load of a new account posts more codes than
    // later loads do.
    ASSERT_THAT(Result(client->RequestInventory()), Contains(50));
  }

  // Signs the client in, and gives the account of a job run beside it what the client knows.
  void SignInBeside(SharedAccount& account) {
    SignIn();
    Synchronise();
    // These are copies, so from here the job's account and the client's go separate ways. A test
    // sees what a job did in `account`, or in the client after Synchronise. The balances are not
    // copied.
    account.Set(&WsAccount::userId, client->UserId());
    account.Set(&WsAccount::playerId, client->PlayerId());
    account.Set(&WsAccount::inventory, client->Inventory());
  }

  int Held(int item) const {
    for (const InventoryEntry& entry : client->Inventory())
      if (entry.item == item) return entry.quantity;
    return 0;
  }

  // What the client believes, copied by value so that it can be compared later. To compare what
  // the service holds, call Synchronise first.
  auto Belongings() const {
    return std::tuple(client->PremiumBalance(), client->SoftBalance(), client->Experience(kServiceRifle),
                      client->Inventory());
  }

  // Members are destroyed from the last to the first: the client, then the service, then the
  // folder with the database and the log.
  TempFolder folder;
  std::optional<TestService> service;
  std::optional<WSCLIENT> client;
  int quantityBought = -1;
};

// A new account has 50 Zelcoins and 500 Glintcoins.
TEST_F(WsClientThreads, ACareerSurvivesARestartOfBothEnds) {
  SignIn();
  EXPECT_EQ(Result(client->RequestInventory()), (Codes{49, 49, 49, 88, 50, 91}));
  EXPECT_EQ(service->CountRequests("add_player_inventory.php"), 51);
  EXPECT_EQ(client->Inventory().size(), 50u);

  // The last two arguments are the prices in Zelcoins and in Glintcoins. The first argument
  // chooses between adding an item and updating a quantity, which are different endpoints.
  EXPECT_EQ(Result(client->RequestPurchase(false, 5000, 1, 0, 180)), (Codes{60, 61, 58, 49, 49, 88, 50, 93}));
  EXPECT_EQ(Result(client->RequestPurchase(true, 8100, 12, 4, 0)), (Codes{60, 61, 58, 49, 49, 88, 50, 94, 93}));
  // The event carries the 12 that were bought, not the 24 then held.
  EXPECT_EQ(quantityBought, 12);
  // 450 Zelcoins are asked and 46 are left, so the purchase ends without touching the inventory.
  // The final balance and the 0 held of 3015 confirm it.
  EXPECT_EQ(Result(client->RequestPurchase(false, 3015, 1, 450, 0)), (Codes{60, 64, 93}));
  EXPECT_EQ(Result(client->RequestConvert(40, 360)), (Codes{60, 61, 58}));
  EXPECT_EQ(Result(client->RequestAddCredits(25)), Codes{96});
  EXPECT_EQ(Result(client->RequestAddExperience(kServiceRifle, 80)), Codes{96});
  // The 5 goes to every service: rifle ends at 80 + 5, archery at 0 + 5.
  client->AddExperienceAllNow(5);
  client->UpdateInventoryWait(9000, 33);
  EXPECT_EQ(Posted(), (Codes{96, 96, 96, 49, 49, 88, 50, 94}));
  // An update outside a purchase reports 0 as bought.
  EXPECT_EQ(quantityBought, 0);
  EXPECT_EQ(Result(client->RequestAddScore(kServiceArchery, 10000, 88)), Codes{});
  EXPECT_EQ(Result(client->Logout()), Codes{});
  SignIn("bob");
  Result(client->RequestAddScore(kServiceArchery, 10000, 97));

  // From here each value must come from the database, since the new client starts without any.
  Restart();
  SignIn();
  Synchronise();
  EXPECT_EQ(client->PlayerName(), u"ann");
  EXPECT_EQ(client->PremiumBalance(), 50 - 4 - 40);
  EXPECT_EQ(client->SoftBalance(), 500 - 180 + 360 + 25);
  EXPECT_EQ(client->Experience(kServiceRifle), 85);
  EXPECT_EQ(client->Experience(kServiceArchery), 5);
  EXPECT_THAT((std::array{Held(5000), Held(8100), Held(9000), Held(3015)}), ElementsAre(1, 24, 33, 0));

  EXPECT_EQ(Result(client->RequestLeaderboard(kServiceArchery, 10000)), (Codes{79, 79}));
  const TopScores board = client->Leaderboard();
  EXPECT_THAT((std::array{board[0].name, board[1].name, board[2].name}), ElementsAre(u"bob", u"ann", u""));
  EXPECT_EQ(board[0].score, 97);
  EXPECT_EQ(client->OwnTopScore().score, 88);
  // Nobody has scored on 10006. The list fails, and the board of 10000 shown before must not
  // remain.
  EXPECT_EQ(Result(client->RequestLeaderboard(kServiceArchery, 10006)), (Codes{79, 72}));
  EXPECT_EQ(client->Leaderboard()[0].name, u"");
}

// Nobody is signed in here. An amount of 0 is answered like a success, while an unknown service or
// a negative amount gets the code of a failure, and the service hears of none of them.
TEST_F(WsClientThreads, SomeRequestsNeedNoExchange) {
  EXPECT_EQ(Result(client->RequestAddExperience(kServiceRifle, 0)), Codes{96});
  EXPECT_EQ(Result(client->RequestAddExperience(0, 40)), Codes{70});
  EXPECT_EQ(Result(client->RequestAddCredits(0)), Codes{96});
  EXPECT_EQ(Result(client->RequestAddCredits(-1)), Codes{71});
  EXPECT_EQ(Result(client->RequestAddScore(kServiceRifle, 10100, 0)), Codes{});
  EXPECT_EQ(Result(client->RequestLeaderboard(4, 10100)), (Codes{72, 72}));
  EXPECT_EQ(Result(client->RequestDebit(0, 0)), (Codes{60, 61, 58}));
  client->UpdateInventoryWait(8100, 3);
  EXPECT_FALSE(client->Logout());
  EXPECT_THAT(service->Requests(), IsEmpty());
}

// One request and the endpoint at which it is made to fail. The endpoint may belong to a later
// step: a purchase that fails at its item has already passed through its payment. An endpoint may
// appear in several cases, reached by different requests.
struct FaultCase {
  const char* endpoint;
  bool (*request)(WSCLIENT&);
  Codes before;  // what comes ahead of the failure
  // The codes from the failure on, by its type. `lost` serves for a missing page, a cut reply and
  // a stall alike. The list runs to the end of the request, so 93 still follows a failed purchase,
  // and the other reads follow a failed read of experience.
  Codes refused, rubbish, lost;
};

// clang-format off
const FaultCase kFaultCases[] = {
    {"user_login.php", [](WSCLIENT& c) { return c.Login("ann", "hazel-twig"); }, {42}, {44}, {43}, {43}},
    {"get_player_list.php", [](WSCLIENT& c) { return c.RequestPlayerList(); }, {47}, {66}, {65}, {65}},
    {"get_player_dollars.php", [](WSCLIENT& c) { return c.RequestBalances(); }, {}, {67, 63}, {67, 63}, {67, 63}},
    {"get_player_credits.php", [](WSCLIENT& c) { return c.RequestBalances(); }, {}, {67, 63}, {67, 63}, {67, 63}},
    {"get_player_exp.php", [](WSCLIENT& c) { return c.RequestBalancesAndExperience(); }, {},
     {68, 76, 77, 58}, {68, 76, 77, 58}, {68, 76, 77, 58}},
    {"subtract_player_zelcoins.php", [](WSCLIENT& c) { return c.RequestConvert(5, 45); }, {60}, {80}, {63}, {63}},
    {"add_player_credits.php", [](WSCLIENT& c) { return c.RequestConvert(0, 45); }, {60, 61}, {80}, {71}, {71}},
    {"subtract_player_credits.php", [](WSCLIENT& c) { return c.RequestPurchase(false, 5000, 1, 0, 20); }, {60, 61},
     {80, 93}, {63, 93}, {63, 93}},
    {"add_player_credits.php", [](WSCLIENT& c) { return c.RequestAddCredits(7); }, {}, {80}, {71}, {71}},
    {"add_player_exp.php", [](WSCLIENT& c) { return c.RequestAddExperience(2, 40); }, {}, {80}, {70}, {70}},
    {"add_player_score.php", [](WSCLIENT& c) { return c.RequestAddScore(2, 10100, 9); }, {}, {72}, {72}, {72}},
    {"get_player_top_score.php", [](WSCLIENT& c) { return c.RequestTopScore(2, 10100); }, {}, {72}, {72}, {72}},
    {"get_top_n_player_scores.php", [](WSCLIENT& c) { return c.RequestLeaderboard(1, 10000); }, {},
     {79, 72}, {72, 72}, {72, 72}},
    {"get_player_inventory.php", [](WSCLIENT& c) { return c.RequestInventory(); }, {49}, {86}, {86}, {86}},
    {"add_player_inventory.php", [](WSCLIENT& c) { return c.RequestPurchase(false, 7000, 1, 0, 0); }, {60, 61, 58, 49},
     {86, 93}, {86, 93}, {86, 93}},
    {"update_player_inventory.php", [](WSCLIENT& c) { return c.RequestPurchase(true, 8100, 12, 0, 0); },
     {60, 61, 58, 49}, {86, 93}, {86, 93}, {86, 93}},
};
// clang-format on

class WsFaultThreads : public WsClientThreads {
 protected:
  void ExpectFailure(const FaultCase& faultCase, Fault fault, const Codes& failure) {
    SCOPED_TRACE(faultCase.endpoint);
    // Taken from the client, which must keep its old figures even where a cut reply hides that the
    // service made the change.
    const auto before = Belongings();
    Codes expected = faultCase.before;
    expected.insert(expected.end(), failure.begin(), failure.end());
    service->SetFault(faultCase.endpoint, fault, 1);
    EXPECT_EQ(Result(faultCase.request(*client)), expected);
    // A fault that was not used up must not strike the next case.
    service->ClearFaults();
    EXPECT_EQ(Belongings(), before);
  }
};

TEST_F(WsFaultThreads, ARequestThatFailsChangesNothingAtEitherEnd) {
  SignIn();
  Synchronise();
  const auto before = Belongings();
  for (const FaultCase& faultCase : kFaultCases) {
    ExpectFailure(faultCase, Fault::kRefuse, faultCase.refused);
    ExpectFailure(faultCase, Fault::kRubbish, faultCase.rubbish);
    ExpectFailure(faultCase, Fault::kMissing, faultCase.lost);
  }
  // Until now only the client's copy was compared. This fetches the service's, which must be the
  // same after three failures of each request.
  Synchronise();
  EXPECT_EQ(Belongings(), before);
}

TEST_F(WsFaultThreads, ARequestWhoseReplyIsCutFailsAndTakesEffectOnce) {
  SignIn();
  Synchronise();
  // The service carries out each request and only its reply is lost. The client takes that for a
  // failure, so the steps behind it are not sent.
  for (const FaultCase& faultCase : kFaultCases) ExpectFailure(faultCase, Fault::kCut, faultCase.lost);
  Synchronise();
  // The conversion of 5 into 45 lost its 5, but its 45 were never sent.
  EXPECT_EQ(client->PremiumBalance(), 50 - 5);
  // 45 from the conversion that costs nothing, less 20 for item 5000, plus 7 added: 532. A request
  // sent again would show here as a double amount.
  EXPECT_EQ(client->SoftBalance(), 500 + 45 - 20 + 7);
  EXPECT_EQ(client->Experience(kServiceRifle), 40);
  // Item 5000 was paid for but not sent for, as the payment's reply was cut. The replies for 7000
  // and 8100 were cut at the last step, so both arrived: 12 + 12 of 8100.
  EXPECT_THAT((std::array{Held(5000), Held(7000), Held(8100)}), ElementsAre(0, 1, 24));
}

// The short time-out may also strike an exchange that was not stalled, so only the first failure is looked for.
TEST_F(WsFaultThreads, ARequestThatStallsTimesOut) {
  service->timeoutMs = 50;
  // The time-out is part of the settings a client is made with, so the client at hand would not
  // notice the change.
  NewClient(service->ClientSettings());
  for (const FaultCase& faultCase : kFaultCases) {
    // Each endpoint in the table contains ".php", so whichever step comes first is stalled.
    service->SetFault(".php", Fault::kStall);
    const Codes codes = Result(faultCase.request(*client));
    service->ClearFaults();
    EXPECT_THAT(codes, Contains(faultCase.lost[0])) << faultCase.endpoint;
  }
}

// A refused item is sent again; one whose reply was cut took effect, and the next one follows it.
TEST_F(WsClientThreads, StarterItemsThatWereCutOffFollowAtTheNextLoad) {
  for (const auto& [name, fault, sent] : {std::tuple{"ann", Fault::kRefuse, 52}, std::tuple{"bob", Fault::kCut, 51}}) {
    SCOPED_TRACE(name);
    // The service counts over both accounts, so each round needs its own starting point.
    const int sentBefore = service->CountRequests("add_player_inventory.php");
    SignIn(name);
    // Lets 30 items pass and strikes the 31st.
    service->SetFault("add_player_inventory.php", fault, 1, 30);
    EXPECT_EQ(Result(client->RequestInventory()), (Codes{49, 49, 86}));
    service->ClearFaults();
    EXPECT_EQ(Result(client->RequestInventory()), (Codes{49, 49, 49, 88, 50, 91}));
    EXPECT_EQ(client->Inventory().size(), 50u);
    EXPECT_EQ(Held(8100), 12);
    EXPECT_EQ(Held(6102), 1);
    EXPECT_EQ(Result(client->RequestInventory()), (Codes{49, 88, 50}));
    // A full set takes 51 requests. For ann 31 went out at first, the last in vain, and 21 follow:
    // 52. For bob the 31st counted although its reply was cut, so only 20 follow: 51.
    EXPECT_EQ(service->CountRequests("add_player_inventory.php") - sentBefore, sent);
  }
}

TEST_F(WsClientThreads, AnUpdateCountsEvenWhenTheReloadAfterItFails) {
  SignIn();
  Synchronise();
  service->SetFault("get_player_inventory.php", Fault::kRefuse, 1);
  client->UpdateInventoryWait(9000, 33);
  // 86 tells of the reload that failed, and 94 still follows because the update itself was stored.
  EXPECT_EQ(Posted(), (Codes{49, 49, 86, 94}));
  // With no fresh copy to be had, the client enters the new quantity itself. The purchase below
  // builds on it: 33 + 40 = 73, where a stale quantity would give a wrong total.
  EXPECT_EQ(Held(9000), 33);
  EXPECT_EQ(Result(client->RequestPurchase(true, 9000, 40, 0, 0)), (Codes{60, 61, 58, 49, 49, 88, 50, 94, 93}));
  EXPECT_EQ(Held(9000), 73);
}

TEST_F(WsClientThreads, DropsASecondOfAKindAndAnEleventhOfAny) {
  SignIn();
  // The stall keeps the first request under way, so all those after it have to wait behind it.
  service->SetFault(".php", Fault::kStall, 1);
  EXPECT_TRUE(client->RequestAddExperience(kServiceRifle, 40));
  while (service->CountRequests("add_player_exp.php") == 0) host::Sleep(1);
  EXPECT_FALSE(client->RequestAddExperience(kServiceRifle, 1));
  EXPECT_TRUE(client->RequestAddCredits(7));
  EXPECT_TRUE(client->RequestDebit(0, 100));
  // With the three above that makes ten under way. Top scores are not held to one at a time, so
  // these seven are all taken and the next is dropped for number alone.
  for (int i = 0; i < 7; ++i) EXPECT_TRUE(client->RequestTopScore(kServiceRifle, i));
  EXPECT_FALSE(client->RequestTopScore(kServiceRifle, 7));
  // The login, the player list and the stalled report. The other nine wait without having sent
  // anything.
  EXPECT_EQ(service->Requests().size(), 3u) << "exchanges must not overlap";

  service->ClearFaults();
  EXPECT_EQ(std::ranges::count(Posted(), 72), 7);
  Result(client->RequestBalances());
  EXPECT_EQ(client->SoftBalance(), 500 + 7 - 100) << "each request keeps its own amount";
}

// The synchronisation's read of the balances is a read of the balances like any other: one at a time.
TEST_F(WsClientThreads, AStepOfARequestCountsAsARequestOfItsKind) {
  SignIn();
  service->SetFault("get_player_dollars.php", Fault::kStall, 1);
  EXPECT_TRUE(client->RequestBalancesAndExperience());
  while (service->CountRequests("get_player_dollars.php") == 0) host::Sleep(1);
  // Turned down because the synchronisation holds this kind while it reads the balances, although
  // it was started as another request.
  EXPECT_FALSE(client->RequestBalances());
  service->ClearFaults();
  EXPECT_EQ(Posted(), (Codes{75, 76, 77, 67, 63}));
  EXPECT_EQ(service->CountRequests("get_player_dollars.php"), 1);
}

// A load under way may have been answered before the purchase's new item arrived, and must not be the copy that stays.
TEST_F(WsClientThreads, APurchaseReloadsTheInventoryOnlyAfterTheLoadUnderWay) {
  SharedAccount account;
  SignInBeside(account);
  const ServiceSettings settings = service->ClientSettings();
  WsBusy busy;
  // Stands for a load under way: the purchase has to wait for this kind before it can reload.
  ASSERT_TRUE(busy.TryTake(WsKind::kGetInventory));
  const int loads = service->CountRequests("get_player_inventory.php");
  const int added = service->CountRequests("add_player_inventory.php");

  // The purchase blocks until the kind is released, which this thread does further down, so it
  // needs a thread of its own.
  std::thread purchase([&] {
    WsJob job(settings, account, busy);
    job.WsBuyItem(false, 5000, 1, 0, 180);
    job.FlushCodes();
  });
  while (service->CountRequests("add_player_inventory.php") == added) host::Sleep(1);
  // Gives a reload that does not wait the time to show itself in the count.
  host::Sleep(100);
  EXPECT_EQ(service->CountRequests("get_player_inventory.php"), loads);
  busy.Release(WsKind::kGetInventory);
  purchase.join();
  EXPECT_EQ(service->CountRequests("get_player_inventory.php"), loads + 1);
  EXPECT_THAT(account.Get(&WsAccount::inventory), Contains(Field(&InventoryEntry::item, 5000)));
}

// A purchase during a round that ends while its coins are taken: the round's update stores what was used, and the
// purchase adds to that.
TEST_F(WsClientThreads, APurchaseAddsToWhatTheRoundLeft) {
  SharedAccount account;
  SignInBeside(account);
  const ServiceSettings settings = service->ClientSettings();
  WsBusy busy;
  ASSERT_TRUE(busy.TryTake(WsKind::kUpdateInventory));  // the round's

  std::thread purchase([&] {
    WsJob job(settings, account, busy);
    job.WsBuyItem(true, 9000, 40, 0, 0);
    job.FlushCodes();
  });
  // Gives the purchase time to get as far as the update it must wait for.
  host::Sleep(100);
  // The round's kind is already taken in `busy`, by the test on its behalf. Using that marker
  // again, the round would wait for itself.
  WsBusy roundsOwn;
  WsJob round(settings, account, roundsOwn);
  round.SetItemQuantity(9000, 33);
  round.FlushCodes();
  // Only now may the purchase go on, with the round's 33 already in the account they share. Had it
  // worked out its total earlier, it would have overwritten what the round used.
  busy.Release(WsKind::kUpdateInventory);
  purchase.join();
  // The round's codes stand first although the purchase began earlier: a job's codes come out at
  // its FlushCodes, and the round gets there before the purchase is let go.
  EXPECT_EQ(Posted(), (Codes{49, 49, 88, 50, 94, 60, 61, 58, 49, 49, 88, 50, 94, 93}));
  Synchronise();
  EXPECT_EQ(Held(9000), 33 + 40);
}

// The items of an account signed in before are not the new one's.
TEST_F(WsClientThreads, ANewAccountWhoseSeedingFailsHoldsNothing) {
  SignIn();
  Synchronise();
  Result(client->Logout());
  SignIn("dee");
  service->SetFault("add_player_inventory.php", Fault::kRefuse, 1);
  EXPECT_EQ(Result(client->RequestInventory()), (Codes{49, 49, 86}));
  // The client held ann's 50 entries until now. The seeding stops at its first item, so no reload
  // replaces them, and they must be gone all the same.
  EXPECT_THAT(client->Inventory(), IsEmpty());
}

// The screens show the score and the name; a reply that cannot be used takes the score and leaves the rest.
TEST_F(WsClientThreads, AnUnusableTopScoreLosesItsScoreOnly) {
  SignIn();
  Result(client->RequestAddScore(kServiceArchery, 10000, 88));
  EXPECT_EQ(Result(client->RequestTopScore(kServiceArchery, 10000)), Codes{79});
  const LeaderboardEntry good = client->OwnTopScore();
  service->SetFault("get_player_top_score.php", Fault::kNarrow, 1);
  EXPECT_EQ(Result(client->RequestTopScore(kServiceArchery, 10000)), Codes{72});
  const LeaderboardEntry own = client->OwnTopScore();
  // The first number goes to 0 together with the score. The other two and the text stay as the
  // good reply left them.
  EXPECT_EQ(std::tuple(own.numbers, own.score, own.text, own.name),
            std::tuple(std::array{0, good.numbers[1], good.numbers[2]}, 0, good.text, std::u16string(u"ann")));
}

// The items were given; only the copy of them did not arrive, and the next load brings it.
TEST_F(WsClientThreads, StarterItemsAreGivenEvenWhenTheReloadAfterThemFails) {
  SignIn();
  // Lets the load that finds the account empty pass, and refuses the one that follows the starter
  // items.
  service->SetFault("get_player_inventory.php", Fault::kRefuse, 1, 1);
  EXPECT_EQ(Result(client->RequestInventory()), (Codes{49, 49, 49, 86, 91}));
  // No 91 this time, so nothing was given again, and the 50 entries come from this load alone.
  EXPECT_EQ(Result(client->RequestInventory()), (Codes{49, 88, 50}));
  EXPECT_EQ(client->Inventory().size(), 50u);
}

// A station's end reports its experience while the stage plays: the request takes no memory, and each report still
// carries its own amount.
TEST_F(WsClientThreads, AReportDuringPlayTakesNoMemory) {
  SignIn();
  for (int report = 1; report <= 2; ++report) {
    int64_t allocations = 0;
    {
      // The counter lives only around the request, because Posted and the comparisons below
      // allocate memory of their own.
      const AllocationCounter counter;
      EXPECT_TRUE(client->RequestAddExperience(kServiceRifle, 40));
      allocations = counter.Count();
    }
    EXPECT_EQ(allocations, 0) << "report " << report;
    EXPECT_EQ(Posted(), Codes{96});
    // 40 after the first report and 80 after the second: neither was lost or sent twice.
    EXPECT_EQ(client->Experience(kServiceRifle), 40 * report);
  }
}

TEST_F(WsClientThreads, TheHeartbeatReportsTheServiceAndItsNews) {
  ServiceSettings settings = service->ClientSettings();
  settings.heartbeatTickMs = 1;
  NewClient(settings);
  SignIn();
  service->Accounts().GrantZelcoins("ann", "hazel-twig", 100);
  // Lets the first heartbeat pass and cuts the reply to the second.
  service->SetFault("player_heartbeat.php", Fault::kCut, 1, 1);
  client->StartHeartbeat();
  while (service->CountRequests("player_heartbeat.php") < 3) {
    client->Inventory();
    host::Sleep(1);
  }
  Codes codes = Result(client->Logout());
  // At a tick of 1 ms more heartbeats may follow the third, so only the first four codes are
  // fixed. Were there fewer, the zeros filled in would fail the comparison.
  codes.resize(4);
  EXPECT_EQ(codes, (Codes{90, 59, 89, 90}));
  EXPECT_EQ(service->CountRequests("user_logout.php"), 1);
}

TEST_F(WsClientThreads, OddNamesSignInAndNoFileHoldsThePassword) {
  const std::string password = "'&p=#?;%41+ \xC3\xA9 hazel-twig";
  int accounts = 0;
  for (const std::string& name :
       {std::string("o'neil\"&p='x"), std::string("../a#b\\"), std::string("Zo\xC3\xAB"), std::string(255, '&')}) {
    EXPECT_EQ(Result(client->Login(name, password)), (Codes{42, 45})) << name;
    // The database is new, so ids count up from 1. A name mistaken for an earlier one would bring
    // back that one's id.
    EXPECT_EQ(client->UserId(), ++accounts);
    EXPECT_EQ(service->Accounts().GrantZelcoins(name, password, 1).outcome, server::AccountService::Grant::kGranted)
        << "both must arrive as they were typed";
  }
  EXPECT_EQ(Result(client->Login("Zo\xC3\xAB", "wrong")), (Codes{42, 44}));
  // 200 letters of two bytes make 400. The name kept is 254 bytes, 127 whole letters, since a
  // 255th byte would be half of the next.
  std::string letters;
  for (int i = 0; i < 200; ++i) letters += "\xC3\xA9";
  EXPECT_EQ(Result(client->Login(letters, password)), (Codes{42, 45}));
  EXPECT_EQ(client->UserName(), letters.substr(0, 254)) << "no letter is cut in two";

  // The log keeps the request's path, but with nothing between the quotes of the password.
  EXPECT_THAT(folder.Read("replies.log"),
              AllOf(HasSubstr("#user_login.php?u='../a#b\\'&p='' "), HasSubstr("\n1 HTTP/1.1 200 OK\n")));
  // Looks only for the plain end of the password, which would read the same if the odd characters
  // before it had been encoded. The database and the log are both in this folder.
  for (const auto& file : std::filesystem::directory_iterator(folder.Path()))
    EXPECT_THAT(ReadWholeFile(file), Not(HasSubstr("hazel-twig"))) << file;
}

TEST(Services, TheProgramReadsItsAddressesFromServicesIni) {
  const TestService service;
  const Harness game(service.Connect());
  EXPECT_EQ(ServiceSettings::Load().host, service.Host());

  // Must exist before the pages are opened, as it collects the addresses that the calls below ask
  // for.
  host::WebAddressRecorder browser;
  WsOpenPlayNowPage();
  WsOpenBuyPremiumPage();
  WsOpenForgotPasswordPage();
  EXPECT_THAT(browser.addresses, ElementsAre(EndsWith("/fh/play_now.php"), EndsWith("/fh/buy_zelcoins_handle.php"),
                                             EndsWith("/acct_forgot_pass.php")));
}

}  // namespace

/*
 * Talks to the account service as the game and the web page do: Answer() takes an endpoint and its
 * query, and replies with lines that start with "+++", have fields parted by "|" and end in CR LF.
 * Expect() runs such exchanges in order against one service, so each sees what the earlier ones
 * have changed. Tests that reopen the accounts or change them through a second connection use a
 * file, the others a database in memory. The last test replaces the password functions to hold
 * many sign-ins at once and shows that other requests are still answered.
 */
#include "tools/server/account_service.h"

#include <gmock/gmock.h>

#include <chrono>
#include <condition_variable>
#include <set>
#include <thread>
#include <vector>

#include "tests/support/folders.h"
#include "tools/server/database.h"
#include "tools/server/web_pages.h"

namespace server {
namespace {

using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Not;

struct Exchange {
  const char* endpoint;
  Query query;
  // Without the closing CR LF, which Expect() adds. The pointer is not owned: text built on the
  // spot lives until the call to Expect() ends, which is long enough.
  const char* reply;
};

void Expect(AccountService& accounts, std::initializer_list<Exchange> exchanges) {
  // The order is part of the test, since balances and row ids build on the exchanges before. An
  // endpoint that gives no answer fails the comparison too.
  for (const Exchange& exchange : exchanges)
    EXPECT_EQ(accounts.Answer(exchange.endpoint, exchange.query), std::string(exchange.reply) + "\r\n")
        << exchange.endpoint << " " << testing::PrintToString(exchange.query);
}

TEST(AccountService, MakesAnAccountAtItsFirstSignInAndKeepsOnlyAHash) {
  const TempFolder folder;
  // The name comes in quotes and holds a quote, SQL and the "|" that parts the fields of a reply.
  // It must be stored as plain data; the listing further down leaves out the outer quotes, the bar
  // and all from the "@" on.
  const Query signIn = {{"u", "'a|\\'; DROP TABLE players@b'"}, {"p", "'hunter's'"}};
  {
    // The block closes the first service, so the second one has to find the account in the file.
    AccountService accounts(folder / "accounts.db");
    Expect(accounts, {{"user_login.php", signIn, "+++1"}});
  }
  AccountService accounts(folder / "accounts.db");
  // The same sign-in gives the same id instead of a second account. The empty password is refused
  // and makes no account either, which is why player 2 is not found.
  Expect(accounts, {{"user_login.php", signIn, "+++1"},
                    {"user_login.php", {{"u", signIn.find("u")->second}, {"p", "'wrong'"}}, "+++-1"},
                    {"user_login.php", {{"u", "'new'"}, {"p", "''"}}, "+++-1"},
                    {"get_player_list.php", {{"uid", "1"}}, "+++1|a\\\\'; DROP TABLE players"},
                    {"get_player_list.php", {{"uid", "2"}}, "+++0|-"}});

  // A name is cut to 31 bytes, and a letter is not cut in two.
  std::string letters;
  // Each letter takes two bytes. The limit of 31 would fall inside the 16th letter, so 15 letters,
  // or 30 bytes, remain.
  for (int i = 0; i < 20; ++i) letters += "\xC3\xA9";
  Expect(accounts, {{"user_login.php", {{"u", letters}, {"p", "x"}}, "+++2"},
                    {"get_player_list.php", {{"uid", "2"}}, ("+++2|" + letters.substr(0, 30)).c_str()}});
  // Looks into the raw file: the hash names its method, and the password must not appear anywhere.
  EXPECT_THAT(folder.Read("accounts.db"), HasSubstr("$argon2"));
  EXPECT_THAT(folder.Read("accounts.db"), Not(HasSubstr("hunter")));
}

TEST(AccountService, KeepsBalancesAndItemsWithinBounds) {
  // A database in memory lasts only as long as its connection, so each such test starts without
  // accounts.
  AccountService accounts(":memory:");
  // A new player has 50 Zelcoins and 500 credits. Asking for more than is there gives -2 and the
  // balance, while a malformed amount or an unknown player gives -1. Adding 2147483647 to 500
  // would pass the 32-bit limit and is refused as a whole, not cut down. Experience is kept apart
  // for each t. Adding the same item again returns its row instead of making another, and with e=0
  // the amounts add up: 12 + 12 = 24. An update must name a row that exists.
  Expect(accounts, {{"user_login.php", {{"u", "ann"}, {"p", "x"}}, "+++1"},
                    {"subtract_player_zelcoins.php", {{"pid", "1"}, {"d", "51"}}, "+++-2|50"},
                    {"subtract_player_zelcoins.php", {{"pid", "1"}, {"d", "50"}}, "+++1|0"},
                    {"subtract_player_credits.php", {{"pid", "1"}, {"c", "1x"}}, "+++-1|0"},
                    {"subtract_player_credits.php", {{"pid", "2"}, {"c", "1"}}, "+++-1|0"},
                    {"add_player_credits.php", {{"pid", "1"}, {"c", "2147483647"}}, "+++-1|0"},
                    {"add_player_credits.php", {{"pid", "1"}, {"c", "7"}}, "+++1|507"},
                    {"add_player_exp.php", {{"pid", "1"}, {"e", "5"}, {"t", "2"}}, "+++1|5"},
                    {"add_player_exp.php", {{"pid", "1"}, {"e", "5"}, {"t", "2"}}, "+++1|10"},
                    {"get_player_exp.php", {{"pid", "1"}, {"t", "1"}}, "+++1|0"},
                    {"get_player_inventory.php", {{"pid", "1"}}, "+++0"},
                    {"add_player_inventory.php", {{"pid", "1"}, {"i", "4158"}, {"q", "1"}}, "+++1"},
                    {"add_player_inventory.php", {{"pid", "1"}, {"i", "4158"}, {"q", "1"}}, "+++1"},
                    {"update_player_inventory.php", {{"id", "2"}, {"pid", "1"}, {"i", "4158"}, {"q", "9"}}, "+++-1"},
                    {"update_player_inventory.php", {{"id", "1"}, {"pid", "1"}, {"i", "4158"}, {"q", "3"}}, "+++1"},
                    {"get_player_inventory.php", {{"pid", "1"}}, "+++1|1|4158|3|1000"},
                    // Bought items add up, also where the game did not know of the player's row.
                    {"add_player_inventory.php", {{"pid", "1"}, {"i", "8100"}, {"q", "12"}, {"e", "0"}}, "+++2"},
                    {"add_player_inventory.php", {{"pid", "1"}, {"i", "8100"}, {"q", "12"}, {"e", "0"}}, "+++2"},
                    {"add_player_inventory.php", {{"pid", "1"}, {"i", "4158"}, {"q", "1"}, {"e", "1"}}, "+++1"},
                    {"get_player_inventory.php", {{"pid", "1"}}, "+++1|1|4158|3|1000\r\n+++2|1|8100|24|1000"}});
}

// A player can only spend what is there and earn what play gives: an amount below 0 would turn a spend into a gain,
// and one beyond the balance's limit cannot be held.
TEST(AccountService, RefusesNegativeAndOverflowingAmounts) {
  AccountService accounts(":memory:");
  // Sets up known amounts, so that the limits below can be missed by exactly one: 500 credits +
  // 2147483148 and 10 experience + 2147483638 both make 2147483648, one more than a signed 32-bit
  // number holds. Others do not even fit as an amount, such as -2147483649.
  Expect(accounts, {{"user_login.php", {{"u", "ann"}, {"p", "x"}}, "+++1"},
                    {"add_player_exp.php", {{"pid", "1"}, {"e", "10"}, {"t", "2"}}, "+++1|10"},
                    {"add_player_inventory.php", {{"pid", "1"}, {"i", "4158"}, {"q", "2"}}, "+++1"}});
  // Each is refused, and changes nothing of what the player has.
  Expect(accounts, {{"subtract_player_zelcoins.php", {{"pid", "1"}, {"d", "-2147483000"}}, "+++-1|0"},
                    {"subtract_player_zelcoins.php", {{"pid", "1"}, {"d", "-1"}}, "+++-1|0"},
                    {"subtract_player_zelcoins.php", {{"pid", "1"}, {"d", "-2147483649"}}, "+++-1|0"},
                    {"subtract_player_credits.php", {{"pid", "1"}, {"c", "-1"}}, "+++-1|0"},
                    {"subtract_player_credits.php", {{"pid", "1"}, {"c", "-2147483648"}}, "+++-1|0"},
                    {"add_player_credits.php", {{"pid", "1"}, {"c", "-100"}}, "+++-1|0"},
                    {"add_player_credits.php", {{"pid", "1"}, {"c", "2147483148"}}, "+++-1|0"},
                    {"add_player_credits.php", {{"pid", "1"}, {"c", "2147483648"}}, "+++-1|0"},
                    {"add_player_exp.php", {{"pid", "1"}, {"e", "-5"}, {"t", "2"}}, "+++-1|0"},
                    {"add_player_exp.php", {{"pid", "1"}, {"e", "2147483638"}, {"t", "2"}}, "+++-1|0"},
                    {"add_player_inventory.php", {{"pid", "1"}, {"i", "4158"}, {"q", "-1"}, {"e", "0"}}, "+++-1"},
                    {"add_player_inventory.php", {{"pid", "1"}, {"i", "4158"}, {"q", "-1"}, {"e", "1"}}, "+++-1"},
                    {"add_player_inventory.php", {{"pid", "1"}, {"i", "9000"}, {"q", "-40"}}, "+++-1"},
                    {"update_player_inventory.php", {{"id", "1"}, {"pid", "1"}, {"i", "4158"}, {"q", "-1"}}, "+++-1"}});
  // Reads everything back: the refused calls left no trace, and the negative amount of item 9000
  // made no row.
  Expect(accounts, {{"get_player_dollars.php", {{"pid", "1"}}, "+++50"},
                    {"get_player_credits.php", {{"pid", "1"}}, "+++500"},
                    {"get_player_exp.php", {{"pid", "1"}, {"t", "2"}}, "+++1|10"},
                    {"get_player_inventory.php", {{"pid", "1"}}, "+++1|1|4158|2|1000"},
                    // Nothing to spend is no fault.
                    {"subtract_player_zelcoins.php", {{"pid", "1"}, {"d", "0"}}, "+++1|50"}});
}

TEST(AccountService, RanksEachPlayersBestScore) {
  AccountService accounts(":memory:");
  for (const char* name : {"ann", "bob"}) accounts.Answer("user_login.php", {{"u", name}, {"p", "x"}});
  // The 60 comes after the 70 of the same player and must not replace it. What is passed here as e
  // is what the score queries below pass as s.
  for (auto [player, score] : {std::pair{"1", "70"}, {"2", "80"}, {"1", "60"}})
    accounts.Answer("add_player_score.php", {{"pid", player}, {"t", "1"}, {"e", "9"}, {"s", score}});

  // A dot stands for each "|", which would mean a choice in a regular expression. The number
  // before the name varies, so only its form is checked.
  EXPECT_THAT(*accounts.Answer("get_top_n_player_scores.php", {{"t", "1"}, {"s", "9"}}),
              MatchesRegex("[+]{3}1.2.9.80.[-0-9]+.bob\r\n[+]{3}2.1.9.70.[-0-9]+.ann\r\n"));
  // There are no scores for s=8, and the reply is then a bare "*".
  Expect(accounts, {{"get_player_top_score.php", {{"pid", "1"}, {"t", "1"}, {"s", "8"}}, "*"}});
}

TEST(AccountService, TheZelcoinsPageNeedsThePasswordAndTellsTheNextHeartbeat) {
  AccountService accounts(":memory:");
  accounts.Answer("user_login.php", {{"u", "ann"}, {"p", "x"}});
  // Only the second password is right, so the balance grows by one visit's 100, from 50 to 150.
  for (const char* password : {"wrong", "x"})
    WebPage("/fh/buy_zelcoins_handle.php", {{"name", "ann"}, {"password", password}}, accounts);
  // The heartbeat reports the purchase once; the next one is back to 0.
  Expect(accounts, {{"get_player_dollars.php", {{"pid", "1"}}, "+++150"},
                    {"player_heartbeat.php", {{"x", "1"}}, "+++1|6"},
                    {"player_heartbeat.php", {{"x", "1"}}, "+++1|0"}});
}

// The balance is less than a visit short of its limit: the page says that nothing was added. That is the player's
// balance, not a failure, so nothing is logged.
TEST(AccountService, TheZelcoinsPageAtTheLimitAddsNothingAndSaysSo) {
  const TempFolder folder;
  // A file, because a second connection could not see a database in memory.
  AccountService accounts(folder / "accounts.db");
  accounts.Answer("user_login.php", {{"u", "ann"}, {"p", "x"}});
  // Leaves room for 47 up to 2147483647, less than the 100 that a visit adds.
  Database(folder / "accounts.db").Run("UPDATE players SET zelcoins = 2147483600");

  // Captures only what the page itself logs, not the setup before it.
  testing::internal::CaptureStderr();
  const auto page = WebPage("/fh/buy_zelcoins_handle.php", {{"name", "ann"}, {"password", "x"}}, accounts);
  const std::string log = testing::internal::GetCapturedStderr();
  ASSERT_TRUE(page);
  EXPECT_THAT(*page, HasSubstr("No Zelcoins were added: your balance is at its limit."));
  EXPECT_EQ(log, "");
  // Nothing was added, so the game must not be told of a purchase either.
  Expect(accounts, {{"get_player_dollars.php", {{"pid", "1"}}, "+++2147483600"},
                    {"player_heartbeat.php", {{"x", "1"}}, "+++1|0"}});
}

// Another program removes the account while its password is checked: the page finds no account, which is no failure of
// the server's.
TEST(AccountService, TheZelcoinsPageForAnAccountRemovedMeanwhileFindsNoAccount) {
  const TempFolder folder;
  const Passwords argon2 = Passwords::Argon2();
  // Deletes the account first and then answers truthfully that the password fits. The service thus
  // gets a yes for an account that is gone, and has to notice this when it adds the coins.
  const auto removing = [&](const std::string& stored, const std::string& password) {
    Database(folder / "accounts.db").Run("DELETE FROM players");
    return argon2.matches(stored, password);
  };
  AccountService accounts(folder / "accounts.db", {argon2.hash, removing});
  // The first sign-in only makes a hash and compares nothing, so the account is still there when
  // the page is asked for.
  accounts.Answer("user_login.php", {{"u", "ann"}, {"p", "x"}});

  testing::internal::CaptureStderr();
  const auto page = WebPage("/fh/buy_zelcoins_handle.php", {{"name", "ann"}, {"password", "x"}}, accounts);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  ASSERT_TRUE(page);
  EXPECT_THAT(*page, HasSubstr("That name and password open no account."));
}

// Each sign-in hashes its password, which takes long. While all of them hash, a balance is still answered.
TEST(AccountServiceThreads, AnswersBalancesWhileSignInsHashTheirPasswords) {
  constexpr int kKnown = 10;
  constexpr int kNew = 40;
  std::mutex mutex;
  std::condition_variable changed;
  // Off while the known accounts are made, or their sign-ins would wait for a balance that nobody
  // has asked for yet.
  bool holding = false;
  bool balanceAnswered = false;
  int hashing = 0;
  int hashedAfterTheBalance = 0;
  // Holds each hash until the balance has been answered. A service that hashes under its lock never answers it, so
  // the first hash to give up lets all the others go on, and the test can end.
  bool gaveUp = false;
  const auto hold = [&] {
    std::unique_lock lock(mutex);
    if (!holding) return;
    ++hashing;
    changed.notify_all();
    // wait_for returns what the condition says at the end, so false means that the time ran out.
    // Once one hash has given up, later ones do not wait at all. The wait releases the mutex, so
    // all sign-ins can be held here together.
    gaveUp = gaveUp || !changed.wait_for(lock, std::chrono::seconds(20), [&] { return balanceAnswered || gaveUp; });
    // Counts a hash only if it went on because of the balance, not because of the timeout.
    hashedAfterTheBalance += balanceAnswered;
  };
  // The functions below refer to this object and to the variables above, so all of them are
  // declared before the service and outlive it.
  const Passwords argon2 = Passwords::Argon2();
  AccountService accounts(":memory:", {.hash =
                                           [&](const std::string& password) {
                                             // The hold ends before the real hash starts, so the
                                             // mutex is free and the hashes can run side by side.
                                             hold();
                                             return argon2.hash(password);
                                           },
                                       .matches =
                                           [&](const std::string& stored, const std::string& password) {
                                             hold();
                                             return argon2.matches(stored, password);
                                           }});
  // Made one after the other, so they get the ids 1 to 10.
  for (int known = 0; known < kKnown; ++known)
    accounts.Answer("user_login.php", {{"u", "known" + std::to_string(known)}, {"p", "x"}});
  // Set without the lock, which is fine only because no thread runs yet.
  holding = true;

  // Full size from the start: each thread writes its own element, and nothing moves while they
  // run.
  std::vector<std::optional<std::string>> signIns(kKnown + kNew);
  std::vector<std::thread> threads;
  for (int player = 0; player < kKnown + kNew; ++player)
    threads.emplace_back([&, player] {
      const std::string name = (player < kKnown ? "known" : "new") + std::to_string(player);
      signIns[player] = accounts.Answer("user_login.php", {{"u", name}, {"p", "x"}});
    });
  {
    std::unique_lock lock(mutex);
    // Goes on once at least one hash is held, so that the balance is really asked for during
    // hashing.
    changed.wait_for(lock, std::chrono::seconds(20), [&] { return hashing > 0; });
  }
  const auto balance = accounts.Answer("get_player_dollars.php", {{"pid", "1"}});
  {
    const std::lock_guard lock(mutex);
    // Changed under the mutex, so that no waiting hash can check the flag, miss the change and
    // sleep through the notification.
    balanceAnswered = true;
    changed.notify_all();
  }
  // After the joins the counts and replies can be read without the lock.
  for (std::thread& thread : threads) thread.join();

  EXPECT_EQ(balance, "+++50\r\n");
  // Equal only if no hash went on before the balance was answered.
  EXPECT_EQ(hashedAfterTheBalance, hashing);
  // One hash or comparison for each sign-in, whether the name is known or new.
  EXPECT_EQ(hashing, kKnown + kNew);
  // The known names keep their ids; the new ones take the next ids, in whatever order they came.
  std::set<std::string> newIds, expectedNewIds;
  // A set drops duplicates, so two new players with the same id would leave it too small. A
  // sign-in without a reply shows up as an empty entry.
  for (int player = 0; player < kKnown + kNew; ++player) {
    if (player < kKnown)
      EXPECT_EQ(signIns[player], "+++" + std::to_string(player + 1) + "\r\n") << player;
    else
      newIds.insert(signIns[player].value_or(""));
    expectedNewIds.insert("+++" + std::to_string(player + 1) + "\r\n");
  }
  // Takes the ids 1 to 10 out again, which leaves 11 to 50 for the new names.
  for (int known = 1; known <= kKnown; ++known) expectedNewIds.erase("+++" + std::to_string(known) + "\r\n");
  EXPECT_EQ(newIds, expectedNewIds);
}

}  // namespace
}  // namespace server

#include "tools/server/account_service.h"

#include <gmock/gmock.h>

#include "tests/support/folders.h"
#include "tools/server/web_pages.h"

namespace server {
namespace {

using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Not;

struct Exchange {
  const char* endpoint;
  Query query;
  const char* reply;
};

void Expect(AccountService& accounts, std::initializer_list<Exchange> exchanges) {
  for (const Exchange& exchange : exchanges)
    EXPECT_EQ(accounts.Answer(exchange.endpoint, exchange.query), std::string(exchange.reply) + "\r\n")
        << exchange.endpoint << " " << testing::PrintToString(exchange.query);
}

TEST(AccountService, MakesAnAccountAtItsFirstSignInAndKeepsOnlyAHash) {
  const TempFolder folder;
  const Query signIn = {{"u", "'a|\\'; DROP TABLE players@b'"}, {"p", "'hunter's'"}};
  {
    AccountService accounts(folder / "accounts.db");
    Expect(accounts, {{"user_login.php", signIn, "+++1"}});
  }
  AccountService accounts(folder / "accounts.db");
  Expect(accounts, {{"user_login.php", signIn, "+++1"},
                    {"user_login.php", {{"u", signIn.find("u")->second}, {"p", "'wrong'"}}, "+++-1"},
                    {"user_login.php", {{"u", "'new'"}, {"p", "''"}}, "+++-1"},
                    {"get_player_list.php", {{"uid", "1"}}, "+++1|a\\\\'; DROP TABLE players"},
                    {"get_player_list.php", {{"uid", "2"}}, "+++0|-"}});

  // A name is cut to 31 bytes, and a letter is not cut in two.
  std::string letters;
  for (int i = 0; i < 20; ++i) letters += "\xC3\xA9";
  Expect(accounts, {{"user_login.php", {{"u", letters}, {"p", "x"}}, "+++2"},
                    {"get_player_list.php", {{"uid", "2"}}, ("+++2|" + letters.substr(0, 30)).c_str()}});
  EXPECT_THAT(folder.Read("accounts.db"), HasSubstr("$argon2"));
  EXPECT_THAT(folder.Read("accounts.db"), Not(HasSubstr("hunter")));
}

TEST(AccountService, KeepsBalancesAndItemsWithinBounds) {
  AccountService accounts(":memory:");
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

TEST(AccountService, RanksEachPlayersBestScore) {
  AccountService accounts(":memory:");
  for (const char* name : {"ann", "bob"}) accounts.Answer("user_login.php", {{"u", name}, {"p", "x"}});
  for (auto [player, score] : {std::pair{"1", "70"}, {"2", "80"}, {"1", "60"}})
    accounts.Answer("add_player_score.php", {{"pid", player}, {"t", "1"}, {"e", "9"}, {"s", score}});

  EXPECT_THAT(*accounts.Answer("get_top_n_player_scores.php", {{"t", "1"}, {"s", "9"}}),
              MatchesRegex("[+]{3}1.2.9.80.[-0-9]+.bob\r\n[+]{3}2.1.9.70.[-0-9]+.ann\r\n"));
  Expect(accounts, {{"get_player_top_score.php", {{"pid", "1"}, {"t", "1"}, {"s", "8"}}, "*"}});
}

TEST(AccountService, TheZelcoinsPageNeedsThePasswordAndTellsTheNextHeartbeat) {
  AccountService accounts(":memory:");
  accounts.Answer("user_login.php", {{"u", "ann"}, {"p", "x"}});
  for (const char* password : {"wrong", "x"})
    WebPage("/fh/buy_zelcoins_handle.php", {{"name", "ann"}, {"password", password}}, accounts);
  Expect(accounts, {{"get_player_dollars.php", {{"pid", "1"}}, "+++150"},
                    {"player_heartbeat.php", {{"x", "1"}}, "+++1|6"},
                    {"player_heartbeat.php", {{"x", "1"}}, "+++1|0"}});
}

}  // namespace
}  // namespace server

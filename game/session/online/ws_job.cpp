/*
 * Holds the exchanges with the account service: a method asks, judges the first cells of the
 * reply, stores what it learned in the shared account and posts a code. Posted codes wait in the
 * job until FlushCodes pushes them, which happens before each exchange and when the work is over.
 * Results are stored before their success code is posted, so whoever receives the code finds them.
 * The ids are read once, as the job is made; a login must therefore have ended before a player
 * list is asked for, and that before any request about the player.
 */
#include "game/session/online/ws_job.h"

#include <algorithm>
#include <cstdarg>

#include "engine/entity/game_event_queue.h"
#include "engine/host/text.h"

namespace {

// First cells of a reply.
constexpr int kRefused = -1;
constexpr int kTooPoor = -2;

// Second cells of a heartbeat's reply.
constexpr int kBalancesChanged = 6;
constexpr int kNotice = 14;

constexpr int kScoreColumns = 6;
constexpr size_t kMaxNameLength = 31;

// The limit counts UTF-16 units, after the conversion. A missing cell gives an empty name.
std::u16string NameAt(const HTTPQUERY& reply, int column) {
  return FromUtf8(reply.GetCell(column).value_or("")).substr(0, kMaxNameLength);
}

// A first cell that is no number counts as stored too, since an empty optional differs from -1. A
// reply without a row does not.
bool IsStored(const HTTPQUERY& reply) { return reply.GetCell(0) && reply.GetNumber(0) != kRefused; }

std::optional<LeaderboardEntry> ReadScoreRow(const HTTPQUERY& reply) {
  const std::optional<int> score = reply.GetNumber(3);
  // The column count is that of the first row, so cell 5 is checked as well, to catch a later row
  // that is shorter. Cells 0 to 2 may lack a number and then read as 0.
  if (reply.GetColumnCount() != kScoreColumns || !score || !reply.GetCell(5)) return std::nullopt;
  const auto number = [&](int column) { return reply.GetNumber(column).value_or(0); };
  return LeaderboardEntry{{number(0), number(1), number(2)}, *score, NameAt(reply, 4), NameAt(reply, 5)};
}

}  // namespace

WsJob::WsJob(const ServiceSettings& settings, SharedAccount& account, WsBusy& busy)
    : settings(settings),
      account(account),
      busy(busy),
      userId(account.Get(&WsAccount::userId)),
      playerId(account.Get(&WsAccount::playerId)) {}

void WsJob::FlushCodes() {
  for (const Code& posted : codes) GeQueuePush(posted.code, posted.value);
  codes.clear();
}

HTTPQUERY WsJob::Ask(const HttpPath& path) {
  // What was posted so far goes out before the wait, so the game sees a "started" code while the
  // exchange is still running.
  FlushCodes();
  HTTPQUERY query(settings.http);
  query.Run(settings.host, path);
  // Callers can read the first row at once; without one, every cell they ask for is empty.
  query.NextRow();
  return query;
}

HTTPQUERY WsJob::Ask(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  // The formatted text becomes part of the query as it stands, so this form suits numbers and
  // names fixed in the code. Typed text needs AppendValue.
  const HttpPath path(FormatV(format, arguments));
  va_end(arguments);
  return Ask(path);
}

// The account

void WsJob::WsUserLogin(std::string_view name, std::string_view password) {
  Post(KVT1_LOGINSTARTED);
  const HTTPQUERY reply =
      Ask(HttpPath("user_login.php?u='").AppendValue(name).Append("'&p='").AppendSecret(password).Append("'"));
  // Every negative count ends here, the service's "---N" included. No row, or a first cell without
  // a number, reads as -1 below and so counts as a rejection.
  if (reply.GetRowCount() < 0) return Post(KVT1_LOGINNOSERVER);
  const int id = reply.GetNumber(0).value_or(kRefused);
  if (id < 0) return Post(KVT1_LOGINREJECTED);
  account.Set(&WsAccount::userId, id);
  Post(KVT1_LOGINOK);
}

void WsJob::WsUserLogout() { Ask("user_logout.php?u=%i", userId); }

void WsJob::WsGetPlayerList() {
  Post(KVT1_PLAYERLISTSTARTED);
  const HTTPQUERY reply = Ask("get_player_list.php?uid=%i", userId);
  const std::optional<int> id = reply.GetNumber(0);
  if (id == 0) return Post(KVT1_NOPLAYER);
  // A refusal, -1, names no player that could be asked about.
  if (!id || *id < 0) return Post(KVT1_PLAYERLISTFAILED);
  account.Set(&WsAccount::playerId, *id);
  account.Set(&WsAccount::playerName, NameAt(reply, 1));
  Post(KVT1_PLAYERIDRECEIVED);
  Post(KVT1_PLAYERNAMERECEIVED);
}

void WsJob::WsHeartbeat() {
  const HTTPQUERY reply = Ask("player_heartbeat.php?x=%i&s=0", playerId);
  // An answer without rows counts as no reply too, because the state is read from the second cell
  // of a row.
  if (reply.GetRowCount() <= 0) return Post(KVT1_HEARTBEATNOREPLY);
  Post(KVT1_HEARTBEATREPLY);
  if (reply.GetNumber(1) == kBalancesChanged) Post(KVT1_BALANCESCHANGED);
  if (reply.GetNumber(1) == kNotice) Post(KVT1_HEARTBEATNOTICE);
}

// Coins and experience

// None for the service's refusal, -1: no balance is below 0.
std::optional<int> WsJob::AskBalance(const char* endpoint) {
  const std::optional<int> balance = Ask("%s?pid=%i", endpoint, playerId).GetNumber(0);
  // An empty optional compares as less than 0, so a missing number fails here just as -1 does.
  return balance >= 0 ? balance : std::nullopt;
}

void WsJob::WsGetPlayerBalances() {
  const std::optional<int> premium = AskBalance("get_player_dollars.php");
  // Soft coins are asked for only once the premium balance has come, and neither is stored without
  // the other.
  const std::optional<int> soft = premium ? AskBalance("get_player_credits.php") : std::nullopt;
  if (!soft) {
    Post(KVT1_BALANCESFAILED);
    return Post(KVT1_TRANSACTIONFAILED);
  }
  account.Set(&WsAccount::premiumBalance, *premium);
  account.Set(&WsAccount::softBalance, *soft);
  Post(KVT1_BALANCESOK);
}

// The discipline must be one of the three: it is not checked here, and it picks both the array
// element and the code.
void WsJob::WsGetPlayerExp(int discipline) {
  const std::optional<int> xp = Ask("get_player_exp.php?pid=%i&t=%i", playerId, discipline).GetNumber(1);
  if (!xp) return Post(KVT1_EXPERIENCEFAILED);
  account.SetExperience(discipline, *xp);
  // The three codes have to be consecutive, in the order of the disciplines: kServiceShotgun, 3,
  // gives KVT1_XPARCHERYRECEIVED + 2.
  Post(KVT1_XPARCHERYRECEIVED + discipline - kServiceArchery);
}

// Each read is left out while another of its kind is under way, whose codes then tell the same.
void WsJob::WsSyncBalancesAndExp() {
  for (const int discipline : {kServiceArchery, kServiceRifle, kServiceShotgun})
    AsRequest(WsKind::kGetExperience, [&] { WsGetPlayerExp(discipline); });
  AsRequest(WsKind::kBalances, [&] { WsGetPlayerBalances(); });
}

// Posts what went wrong, if anything did.
bool WsJob::StoreSubtraction(const HTTPQUERY& reply, int WsAccount::*balance) {
  // Cell 0 is the outcome and cell 1 the balance left: "+++0|250" stores 250, while "+++-2" posts
  // KVT1_INSUFFICIENTFUNDS.
  const std::optional<int> result = reply.GetNumber(0);
  const std::optional<int> left = reply.GetNumber(1);
  if (result == kTooPoor) {
    Post(KVT1_INSUFFICIENTFUNDS);
  } else if (result == kRefused) {
    Post(KVT1_SERVERERROR);
  } else if (!result || !left) {
    Post(KVT1_TRANSACTIONFAILED);
  } else {
    account.Set(balance, *left);
    return true;
  }
  return false;
}

// The new total; without one, what went wrong has been posted.
std::optional<int> WsJob::ReadAddition(const HTTPQUERY& reply, int failureCode) {
  // Only a reply of exactly two cells counts. "+++1|500" gives 500 and "+++-1|0" posts
  // KVT1_SERVERERROR, but a lone "-1" has one column and posts the caller's failure code.
  const std::optional<int> result = reply.GetColumnCount() == 2 ? reply.GetNumber(0) : std::nullopt;
  const std::optional<int> total = result && result != kRefused ? reply.GetNumber(1) : std::nullopt;
  if (!total) Post(result == kRefused ? KVT1_SERVERERROR : failureCode);
  return total;
}

// The first step of both a conversion and a debit.
bool WsJob::TakePremium(int amount) {
  Post(KVT1_TRANSACTIONSTARTED);
  // An amount of 0 sends nothing and still posts KVT1_DEBITOK, so a purchase for soft coins alone
  // passes through the same codes.
  if (amount != 0) {
    const HTTPQUERY reply = Ask("subtract_player_zelcoins.php?pid=%i&d=%i", playerId, amount);
    if (!StoreSubtraction(reply, &WsAccount::premiumBalance)) return false;
  }
  Post(KVT1_DEBITOK);
  return true;
}

bool WsJob::AddSoft(int amount) {
  if (amount < 0) Post(KVT1_ADDCREDITSFAILED);
  // Zero is a success without a request, so a conversion can still finish; a negative amount has
  // just been posted as failed.
  if (amount <= 0) return amount == 0;
  const std::optional<int> balance =
      ReadAddition(Ask("add_player_credits.php?pid=%i&c=%i", playerId, amount), KVT1_ADDCREDITSFAILED);
  if (balance) account.Set(&WsAccount::softBalance, *balance);
  return balance.has_value();
}

void WsJob::WsConvertCurrency(int premium, int soft) {
  // Soft coins are given only after the premium coins have been taken. The step that fails has
  // posted its own code.
  if (TakePremium(premium) && AddSoft(soft)) Post(KVT1_BALANCESOK);
}

bool WsJob::WsPurchase(int premium, int soft) {
  if (!TakePremium(premium)) return false;
  if (soft != 0) {
    const HTTPQUERY reply = Ask("subtract_player_credits.php?pid=%i&c=%i", playerId, soft);
    if (!StoreSubtraction(reply, &WsAccount::softBalance)) return false;
  }
  Post(KVT1_BALANCESOK);
  return true;
}

void WsJob::WsAddPlayerCredits(int amount) {
  if (AddSoft(amount)) Post(KVT1_UPDATEOK);
}

void WsJob::WsAddPlayerExp(int discipline, int amount) {
  // This comes before the check of the discipline, so adding nothing succeeds for any discipline.
  if (amount == 0) return Post(KVT1_UPDATEOK);
  // SetExperience uses the discipline as an index without checking it, so a wrong one has to stop
  // here.
  if (!IsServiceDiscipline(discipline)) return Post(KVT1_ADDEXPERIENCEFAILED);
  const std::optional<int> xp =
      ReadAddition(Ask("add_player_exp.php?pid=%i&e=%i&t=%i", playerId, amount, discipline), KVT1_ADDEXPERIENCEFAILED);
  if (!xp) return;
  account.SetExperience(discipline, *xp);
  Post(KVT1_UPDATEOK);
}

// Scores

void WsJob::WsAddPlayerScore(int discipline, int eventId, int score) {
  // A score of 0 is neither sent nor answered with a code. A stored score posts nothing either;
  // only a failure is heard of.
  if (score == 0) return;
  // Any first cell says that the score is stored, but for the service's refusal.
  if (!IsServiceDiscipline(discipline) ||
      !IsStored(Ask("add_player_score.php?pid=%i&t=%i&e=%i&s=%i", playerId, discipline, eventId, score)))
    Post(KVT1_SCOREFAILED, kScoreNotStored);
}

void WsJob::WsGetPlayerTopScore(int discipline, int eventId) {
  if (!IsServiceDiscipline(discipline)) return Post(KVT1_SCOREFAILED);
  const HTTPQUERY reply = Ask("get_player_top_score.php?pid=%i&t=%i&s=%i", playerId, discipline, eventId);
  // Without a row the old entry stays whole; only a row that cannot be read clears its score,
  // below.
  if (reply.GetRowCount() <= 0) return Post(KVT1_SCOREFAILED);
  if (const std::optional<LeaderboardEntry> entry = ReadScoreRow(reply)) {
    account.Set(&WsAccount::ownTopScore, *entry);
    return Post(KVT1_SCORESRECEIVED);
  }
  // What the screens show of it, the score, is gone; the rest is kept as it came.
  LeaderboardEntry own = account.Get(&WsAccount::ownTopScore);
  own.numbers[0] = 0;
  own.score = 0;
  account.Set(&WsAccount::ownTopScore, own);
  Post(KVT1_SCOREFAILED);
}

void WsJob::WsGetTopNPlayerScores(int discipline, int eventId) {
  if (!IsServiceDiscipline(discipline)) return Post(KVT1_SCOREFAILED);
  HTTPQUERY reply = Ask("get_top_n_player_scores.php?t=%i&s=%i", discipline, eventId);
  // No rows is a good answer here, an empty board, so only a negative count fails.
  if (reply.GetRowCount() < 0) return Post(KVT1_SCOREFAILED);

  // Every row that came is a place. Where one is not, as a refusal is not, an empty board would say that nobody has
  // scored.
  TopScores scores;
  // Ask already stands on the first row, so NextRow comes at the end of each pass. Of 25 rows the
  // first ten are read.
  for (int place = 0; place < std::min<int>(reply.GetRowCount(), std::ssize(scores)); ++place) {
    const std::optional<LeaderboardEntry> entry = ReadScoreRow(reply);
    if (!entry) return Post(KVT1_SCOREFAILED);
    scores[place] = *entry;
    reply.NextRow();
  }
  // Stored only when every row could be read, so a failure leaves the old board in place.
  account.Set(&WsAccount::topScores, scores);
  // The own score belonged to the board before. WsGetLeaderboard asks for it after the board,
  // since the other order would wipe it here.
  account.Set(&WsAccount::ownTopScore, {});
  Post(KVT1_SCORESRECEIVED);
}

void WsJob::WsGetLeaderboard(int discipline, int eventId) {
  AsRequest(WsKind::kTopScores, [&] { WsGetTopNPlayerScores(discipline, eventId); });
  AsRequest(WsKind::kTopScore, [&] { WsGetPlayerTopScore(discipline, eventId); });
}

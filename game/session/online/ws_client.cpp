/*
 * Turns the main thread's calls into jobs for the account service. Start claims a free worker and
 * the request's kind, fills the task that belongs to that worker and sets it running, while RunNow
 * does its work on the calling thread. Either way the job writes its results to the shared
 * account, under its lock, and then pushes its codes. The heartbeat has a thread of its own, so it
 * goes on when all workers are busy.
 */
#include "game/session/online/ws_client.h"

#include <algorithm>

#include "game/session/online/ws_job.h"

namespace {

constexpr size_t kMaxUserNameLength = 255;
constexpr size_t kMaxPasswordLength = 31;
constexpr int kTicksBetweenHeartbeats = 60;

// No more bytes than that, and no character cut in two.
std::string_view CutText(std::string_view text, size_t maxBytes) {
  if (text.size() <= maxBytes) return text;
  // Steps back while the first byte left out is a UTF-8 continuation byte. With a limit of 31 and
  // a two-byte character at offsets 30 and 31, the length drops to 30 and the whole character
  // goes.
  size_t length = maxBytes;
  while (length > 0 && (static_cast<uint8_t>(text[length]) & 0xC0) == 0x80) --length;
  return text.substr(0, length);
}

}  // namespace

WSCLIENT::WSCLIENT(ServiceSettings settings) : settings(std::move(settings)) {}

bool WSCLIENT::Start(std::optional<WsKind> kind, Work work) {
  const auto worker = std::ranges::find_if(workers, &SLTHREAD::IsFree);
  // The worker is looked for before the kind is taken: a kind taken without a worker would stay
  // busy, with nobody to release it.
  if (worker == workers.end() || (kind && !busy.TryTake(*kind))) return false;

  Task& task = tasks[worker - workers.begin()];
  task.kind = kind;
  task.work = std::move(work);
  task.job.emplace(settings, account, busy);
  const auto run = [this, &task](SLTHREAD&) {
    task.work(*task.job);
    // The kind is free before the last codes go out, so whoever reacts to a code can already start
    // the next request of that kind.
    if (task.kind) busy.Release(*task.kind);
    task.job->FlushCodes();
  };
  const bool started = worker->Run(run) == 0;
  // The worker's function will not run, so the kind has to be given back here.
  if (!started && kind) busy.Release(*kind);
  return started;
}

// Takes neither a worker nor a kind, so it is never refused; the caller waits for the whole
// exchange.
void WSCLIENT::RunNow(const Work& work) {
  WsJob job(settings, account, busy);
  work(job);
  job.FlushCodes();
}

bool WSCLIENT::Login(std::string_view name, std::string_view password) {
  userName = CutText(name, kMaxUserNameLength);
  // The job runs after this call has returned, so it owns copies of both texts instead of views.
  return Start(WsKind::kLogin, [name = userName, password = std::string(CutText(password, kMaxPasswordLength))](
                                   WsJob& job) { job.WsUserLogin(name, password); });
}

bool WSCLIENT::Logout() {
  // The heartbeat ends even if the request is then dropped, for want of a user or of a worker.
  heartbeat.Stop();
  return UserId() >= 0 && Start(WsKind::kLogout, &WsJob::WsUserLogout);
}

void WSCLIENT::StartHeartbeat() {
  // The tick count is a plain int, so the old loop must have ended before a new one touches it.
  heartbeat.Stop();
  heartbeat.RunLoop([this](SLTHREAD& thread) { WsHeartbeatStep(thread); });
}

void WSCLIENT::WsHeartbeatStep(SLTHREAD& thread) {
  // Counting from 0, this is first true after 61 sleeps, about 61 seconds at the default tick. The
  // count is not reset when the heartbeat is started again.
  if (heartbeatTicks > kTicksBetweenHeartbeats) {
    heartbeatTicks = 0;
    RunNow([](WsJob& job) { job.AsRequest(WsKind::kHeartbeat, [&] { job.WsHeartbeat(); }); });
  }
  thread.Sleep(settings.heartbeatTickMs);
  ++heartbeatTicks;
}

void WSCLIENT::StopThreads() {
  heartbeat.Stop();
  for (SLTHREAD& worker : workers) worker.Stop();
}

bool WSCLIENT::RequestPlayerList() { return Start(WsKind::kPlayerList, &WsJob::WsGetPlayerList); }
bool WSCLIENT::RequestInventory() { return Start(WsKind::kGetInventory, &WsJob::WsGetPlayerInventory); }
bool WSCLIENT::RequestBalances() { return Start(WsKind::kBalances, &WsJob::WsGetPlayerBalances); }
bool WSCLIENT::RequestBalancesAndExperience() { return Start(std::nullopt, &WsJob::WsSyncBalancesAndExp); }

bool WSCLIENT::RequestConvert(int premiumTaken, int softGiven) {
  return Start(WsKind::kConversion, [=](WsJob& job) { job.WsConvertCurrency(premiumTaken, softGiven); });
}

bool WSCLIENT::RequestDebit(int premium, int soft) {
  return Start(WsKind::kPurchase, [=](WsJob& job) { job.WsPurchase(premium, soft); });
}

bool WSCLIENT::RequestPurchase(bool addToExisting, int item, int quantity, int premiumPrice, int softPrice) {
  return Start(WsKind::kPurchase,
               [=](WsJob& job) { job.WsBuyItem(addToExisting, item, quantity, premiumPrice, softPrice); });
}

bool WSCLIENT::RequestAddCredits(int amount) {
  return Start(WsKind::kAddCredits, [=](WsJob& job) { job.WsAddPlayerCredits(amount); });
}

bool WSCLIENT::RequestAddExperience(int discipline, int xp) {
  return Start(WsKind::kAddExperience, [=](WsJob& job) { job.WsAddPlayerExp(discipline, xp); });
}

bool WSCLIENT::RequestAddScore(int discipline, int eventId, int score) {
  return Start(WsKind::kAddScore, [=](WsJob& job) { job.WsAddPlayerScore(discipline, eventId, score); });
}

bool WSCLIENT::RequestTopScore(int discipline, int eventId) {
  return Start(WsKind::kTopScore, [=](WsJob& job) { job.WsGetPlayerTopScore(discipline, eventId); });
}

bool WSCLIENT::RequestLeaderboard(int discipline, int eventId) {
  return Start(std::nullopt, [=](WsJob& job) { job.WsGetLeaderboard(discipline, eventId); });
}

void WSCLIENT::UpdateInventoryWait(int item, int quantity) {
  RunNow([=](WsJob& job) { job.SetItemQuantity(item, quantity); });
}

void WSCLIENT::AddExperienceAllNow(int xp) {
  // One job sends the three reports in turn, and each posts its own code. A failed one does not
  // keep the next from being sent.
  RunNow([=](WsJob& job) {
    for (const int discipline : {kServiceArchery, kServiceRifle, kServiceShotgun})
      job.AfterOthers(WsKind::kAddExperience, [&] { job.WsAddPlayerExp(discipline, xp); });
  });
}

int WSCLIENT::Experience(int discipline) const {
  return IsServiceDiscipline(discipline) ? account.Get(&WsAccount::experience)[discipline - kServiceArchery] : 0;
}

void WSCLIENT::ClearLeaderboard() {
  // A request still under way can fill both again afterwards.
  account.Set(&WsAccount::topScores, {});
  account.Set(&WsAccount::ownTopScore, {});
}

void WSCLIENT::ClearInventory() { account.Set(&WsAccount::inventory, {}); }

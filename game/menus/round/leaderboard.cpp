/*
 * Shows the best scores of a stage for two screens that share one base class. The event to show is
 * static in each screen and must be set before the screen opens, as Init passes it to InitFor.
 * Start then fills the rows with placeholders and sends the request, and GameEvent writes the
 * scores when they arrive or shows a notice when they fail.
 */
#include "game/menus/round/leaderboard.h"

#include "engine/host/text.h"
#include "game/session/kvt1_game.h"

namespace {

constexpr int kPlaces = std::tuple_size_v<TopScores>;
constexpr std::u16string_view kUpdating = u"Updating...";
constexpr std::string_view kFailureNotice = "TxtScoresFailed";
// Turns the game's discipline index into the service's own number, so the order must follow the
// discipline numbers.
constexpr std::array<int, kDisciplineCount> kServiceDisciplines = {kServiceRifle, kServiceShotgun, kServiceArchery};

constexpr CardArt kPeriods[] = {
    {"Menu\\ItemCards\\HighScores\\AllTimeThumb.dds"}, {"Menu\\ItemCards\\HighScores\\DayThumb.dds"},
    {"Menu\\ItemCards\\HighScores\\WeekThumb.dds"},    {"Menu\\ItemCards\\HighScores\\MonthThumb.dds"},
    {"Menu\\ItemCards\\HighScores\\YearThumb.dds"},
};
constexpr std::string_view kComingSoon = "Menu\\ItemCards\\Kvt1CardComingSoon.DDS";
constexpr int kComingSoonEdge = 255;

std::string ScoreLabel(int place) { return Format("TxtScore%i", place); }

}  // namespace

void KVT1LEADERBOARDMENU::InitFor(const Event& event) {
  Super::Init();
  eventId = event.id;
  repeatsWhileHeld = true;
  // Without a stage of the current id, the name keeps the text of the layout.
  for (const StageInfo& stage : game->tables.stages->Records())
    if (stage.id == game->GetCurrentStageId()) SetText("TxtEventName", stage.name);
  ShowControl("BtnNavigateNext", false);
  SetPicture("GfxCard", event.cardTexture);
  ShowControl("GfxCard", !event.cardTexture.empty());
  ShowCursor();
  game->ResumeGame();
}

int KVT1LEADERBOARDMENU::Start() {
  // Places count from 1, as the names of the controls do.
  for (int place = 1; place <= kPlaces; ++place) {
    SetRow(place, kUpdating);
    SetText(ScoreLabel(place), u"");
  }
  SetText("TxtPlayerSelf", kUpdating);
  SetText("TxtScoreSelf", u"");
  const int discipline = game->currentDiscipline;
  game->client.ClearLeaderboard();  // it may hold another stage's rows
  const bool asked = game->client.RequestLeaderboard(
      IsIndexOf(discipline, kServiceDisciplines) ? kServiceDisciplines[discipline] : 0, eventId);
  // A request that could not be sent shows the notice at once. For one that was sent it stays
  // hidden until GameEvent hears of a failure.
  ShowControl(kFailureNotice, !asked);
  return Super::Start();
}

int KVT1LEADERBOARDMENU::GameEvent(int code, const GameEventData& data) {
  if (code == KVT1_SCORESRECEIVED) ShowScores();
  // After the rows, this code only says that the player has no score yet.
  if (code == KVT1_SCOREFAILED && data.Integer() != kScoreNotStored && !received) ShowControl(kFailureNotice);
  return kVisitChildren;
}

// SetRow(3, u"- -") writes "3: - -" into TxtPlayer3.
void KVT1LEADERBOARDMENU::SetRow(int place, std::u16string_view name) {
  SetText(Format("TxtPlayer%i", place), Widen(Format("%i: ", place)).append(name));
}

void KVT1LEADERBOARDMENU::ShowScores() {
  // From here on GameEvent no longer takes KVT1_SCOREFAILED for a failed request.
  received = true;
  int place = 0;
  for (const LeaderboardEntry& entry : game->client.Leaderboard()) {
    // A score below 1 marks a free place: the row gets dashes, and its score keeps the blank that
    // Start wrote.
    const bool isTaken = entry.score >= 1;
    SetRow(++place, isTaken ? entry.name : u"- -");
    if (isTaken) SetText(ScoreLabel(place), Widen(std::to_string(entry.score)));
  }
  const int own = game->client.OwnTopScore().score;
  SetText("TxtPlayerSelf", own >= 1 ? Widen(Format("Your Top Score: %i", own)) : u"");
  SetText("TxtScoreSelf", u"");
}

void MENULEADERBOARD::ReleaseShared() {
  event = {};
  period = 0;
}

int MENULEADERBOARD::Init() {
  layoutFiles = {"Menu\\Kvt1MenuLeaderboard.ini", kTopBarLayout, kBottomBarLayout};
  InitFor(event);
  SetTitle(u"LEADERBOARD");
  HideIds({C_MENUHELP});
  // The period is static, so a reopened screen starts on the card that was last in view.
  BuildCards(kPeriods, period);
  // Begins at 1, so the all-time card stays uncovered while the other periods are marked as still
  // to come.
  for (int card = 1; card < std::ssize(kPeriods); ++card)
    AddCardPicture(card, kComingSoon, kComingSoonEdge, kComingSoonEdge);
  return 0;
}

int MENULEADERBOARD::OnClick(int id) {
  if (id == C_BACK) return SwitchTo("MenuStageSelect");
  // Consumed without effect: selecting a card leads nowhere from this screen.
  return id == C_SELECT ? kInputConsumed : Super::OnClick(id);
}

int MENUROUNDOVERLEADERBOARD::Init() {
  layoutFiles = {"Menu\\Kvt1MenuRoundOverLeaderboard.ini"};
  InitFor(event);
  return 0;
}

int MENUROUNDOVERLEADERBOARD::Start() {
  const PLAYERSTATE::RoundSummary& round = game->LocalPlayerState().summary;
  // This comes from the local round and needs no reply: a score of 40 with 3 extra hits reads 43.
  SetText("TxtPlayerCur", Widen(Format(" Your Current Score:%i", round.score + round.extraHits)));
  return Super::Start();
}

int MENUROUNDOVERLEADERBOARD::OnClick(int id) {
  // Ids other than C_SELECT are passed on and do not reach the base class.
  return id == C_SELECT ? SwitchTo("MenuSaving", kLeaveBelow) : kInputPassOn;
}

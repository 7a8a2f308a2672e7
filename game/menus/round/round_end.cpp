/*
 * Takes the player from the last shot back to the main menu through a chain of screens, each
 * replacing the one before it with SwitchTo. The first ends the stage behind a fade to black, and
 * the next lifts the fade and shows the totals. After the leaderboard, the saving screen waits for
 * the service and then picks the network error, the rank-up screen or the main menu. The last
 * choice rests on the profile's flag for the current discipline, which the rank-up screen clears.
 */
#include "game/menus/round/round_end.h"

#include "engine/host/text.h"
#include "engine/platform/frame_clock.h"
#include "engine/platform/sound/sound.h"
#include "engine/scene/sound/music.h"
#include "engine/world/view/scene_view.h"
#include "game/menus/account/network_error.h"
#include "game/session/kvt1_game.h"

namespace {

constexpr float kFadeSeconds = 1;
constexpr float kBlack = 1;
constexpr float kClear = 0;

constexpr int kContinueId = 2;
constexpr float kBonusLineHeight = 25;

constexpr int kUntimedUpdates = 5;
constexpr float kAnswerSeconds = 0.5f;  // for the code of a report that has just ended
constexpr float kSecondsPerDot = 0.3f;
constexpr std::array<std::u16string_view, 3> kSavingMessages = {
    u"Please Wait.\nSaving Progress.  ", u"Please Wait.\nSaving Progress.. ", u"Please Wait.\nSaving Progress..."};

constexpr int kEffectsSoundGroup = 10;
constexpr float kStarburstRate = 0.5f;  // radians a second

// Only sets a rate and a target on the fader and returns at once, so callers that need the full
// fade must time it themselves. Without a fader nothing darkens, but the screens go on as usual.
void FadeScreenTo(ENTBASE* root, float blackness) {
  auto* const fader = EntFind<ENTSCENEVIEW>(root, "MasterFader");
  if (!fader) return;
  fader->fadeRate = 1 / kFadeSeconds;
  fader->fadeTarget = blackness;
}

// Null without a discipline.
bool* RankUpFlag(ENTKVT1GAME& game) {
  auto& flags = game.profile.rankedUp;
  return IsIndexOf(game.currentDiscipline, flags) ? &flags[game.currentDiscipline] : nullptr;
}

}  // namespace

int MENUPOSTSTAGE::Init() {
  Super::Init();
  game->EnableControl(false);
  game->OnStageEnded();
  ShowCursor();
  return 0;
}

int MENUPOSTSTAGE::Start() {
  game->ResumeGame();
  return Super::Start();
}

// One timer serves two phases: 3 seconds of waiting, then 1 second of fading, so the stage ends
// about 4 seconds after the start. While the screen is inactive the timer stands still.
int MENUPOSTSTAGE::Update(float) {
  if (!active) return kSkipChildren;
  secondsLeft -= GameFrameTime;
  if (secondsLeft >= 0) return kVisitChildren;
  // The exchange yields the old value, so this branch runs just once; the next time the timer runs
  // out, control falls through to the end of the stage.
  if (!std::exchange(fading, true)) {
    secondsLeft = kFadeSeconds;
    FadeScreenTo(GetRoot(), kBlack);
    return kVisitChildren;
  }
  game->EndStage();
  MenuPop(false);
  return SwitchTo("MenuRoundOver", kLeaveBelow);
}

int MENUROUNDOVER::Init() {
  layoutFiles = {"Menu\\Kvt1MenuRoundOver.ini"};
  Super::Init();
  ShowTotals();
  // The fader still has black as its target from the screen before, and the totals would stay dark
  // without this.
  FadeScreenTo(GetRoot(), kClear);
  return 0;
}

void MENUROUNDOVER::ShowTotals() {
  const PLAYERSTATE::RoundSummary& round = game->LocalPlayerState().summary;
  // Extra hits count towards the total in this discipline alone: a score of 40 with 3 extra hits
  // shows 43 here and 40 elsewhere.
  const bool hasBonus = game->currentDiscipline == kDisciplineShotgun;
  const auto line = [&](std::string_view name, const char* label, int number) {
    SetText(name, Widen(Format("%s: %i", label, number)));
  };
  line("TxtNumStations", "Total Stations", round.stations);
  line("TxtNumTargets", "Total Targets", round.claysLaunched);
  line("TxtNumTargetsHit", "Total Targets Hit", round.hitsListed);
  line("TxtHitBonus", "Hit Bonuses", round.extraHits);
  line("TxtTotalScore", "Total Score", round.score + (hasBonus ? round.extraHits : 0));
  SetNumber("TxtTotalXp", round.xp);
  SetNumber("TxtTotalSilver", round.glintcoins);

  ShowControl("TxtHitBonus", hasBonus);
  CTL4BASE* const total = Find("TxtTotalScore");
  if (hasBonus || !total) return;
  // Closes the gap that the hidden bonus line leaves above the total.
  total->pos.y -= kBonusLineHeight;
  total->Recalc();
}

int MENUROUNDOVER::OnInput(const SLINPUTEVENT& event) {
  if (IsAnyKey(event)) return OnClick(kContinueId);
  if (event.type == SL_MENUSELECT) PostClick(kContinueId);
  return kInputPassOn;
}

// The id is ignored, so every button goes on. The best score is updated before the leaderboard
// opens.
int MENUROUNDOVER::OnClick(int) {
  game->UpdateStageBestScore();
  return SwitchTo("MenuRoundOverLeaderboard", kLeaveBelow);
}

void MENUSAVING::AddProperties(PropertyList<MENUSAVING>& props) { props.String("MusicFile", &Self::musicFile, 64); }

int MENUSAVING::Init() {
  layoutFiles = {"Menu\\Kvt1MenuSaving.ini"};
  Super::Init();
  HideCursor();
  SetText("MNETxtMessage", kSavingMessages[dots]);
  return 0;
}

int MENUSAVING::Start() {
  updates = 0;
  // Paired with EndBusy in OnDestroy rather than in Leave, so the busy state also ends if the
  // screen is closed in another way.
  game->BeginBusy();
  return Super::Start();
}

void MENUSAVING::OnDestroy() {
  if (game) game->EndBusy();
  Super::OnDestroy();
}

int MENUSAVING::Update(float) {
  if (!active) return kSkipChildren;
  TurnDots();
  // The first five updates cost no waiting time, so a long frame right after the opening cannot
  // use up the 3 seconds.
  if (++updates > kUntimedUpdates) secondsLeft -= GameFrameTime;
  // A running report keeps at least half a second on the timer: 0.1 becomes 0.5. A pending status
  // holds the screen even after the timer has run out.
  if (game->client.IsReporting()) secondsLeft = std::max(secondsLeft, kAnswerSeconds);
  if (secondsLeft > 0 || game->serverStatus == ServerStatus::kPending) return kVisitChildren;
  return Leave();
}

void MENUSAVING::TurnDots() {
  dotSeconds += GameRealFrameTime;
  if (dotSeconds < kSecondsPerDot) return;
  dotSeconds = 0;
  dots = (dots + 1) % kSavingMessages.size();
  SetText("MNETxtMessage", kSavingMessages[dots]);
}

int MENUSAVING::Leave() {
  if (game->serverStatus == ServerStatus::kFailed) {
    MENUNETWORKERROR::SetCode(game->serverErrorCode);
    return SwitchTo("MenuNetworkError", kLeaveBelow);
  }
  // Skipped after a failure, which leaves the ranks and the flag untouched. The flag must be read
  // after this call, not before.
  game->UpdateRanks();
  const bool* const rankedUp = RankUpFlag(*game);
  return SwitchTo(rankedUp && *rankedUp ? "MenuRankUp" : "MenuMain", kLeaveBelow);
}

void MENURANKUP::AcquireShared() { fanfare = DS2SAMPLE::CreateFromWav(DataFile("Sound\\UI\\RankUp.wav")); }

int MENURANKUP::Init() {
  layoutFiles = {"Menu\\Kvt1MenuRankUp.ini"};
  Super::Init();
  // Cleared on opening, or the saving screen would send the player here again after the next
  // round.
  if (bool* const rankedUp = RankUpFlag(*game)) *rankedUp = false;
  musicVolume = game->settings.volMusic;
  SetNumber("TxtRankUp", game->GetRank(game->currentDiscipline));
  ShowCursor();
  return 0;
}

int MENURANKUP::Start() {
  // The music is silenced, not stopped; OnClick brings it back to the volume that Init took from
  // the settings.
  EntMusicSetVolume(GetRoot(), 0);
  Ds2Play(kEffectsSoundGroup, fanfare);
  return Super::Start();
}

int MENURANKUP::Update(float dt) {
  TurnStarbursts(kStarburstRate);
  return Super::Update(dt);
}

int MENURANKUP::OnClick(int) {
  EntMusicSetVolume(GetRoot(), musicVolume);
  return SwitchTo("MenuMain", kLeaveBelow);
}

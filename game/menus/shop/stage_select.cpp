/*
 * Fills a shop menu with the stages of the session's event category and carries the player's
 * choice into the round setup. Init builds the cards; each card shown then passes through
 * ShowDetail, which publishes its stage in game->selectedStage and, for an owned stage, asks the
 * client for the top score. The answer comes back later through GameEvent, with askedCard linking
 * the two. Select commits the stage to the profile and the session before it switches to the
 * weapon menu.
 */
#include "game/menus/shop/stage_select.h"

#include <utility>

#include "engine/entity/game_event_codes.h"
#include "engine/host/text.h"
#include "engine/platform/sound/sound.h"
#include "game/menus/round/leaderboard.h"
#include "game/session/kvt1_game.h"
#include "game/session/rules/round_rules.h"

namespace {

constexpr size_t kMaxStages = 50;
constexpr int kUsualCard = 1;
constexpr CardShape kStageCard = {418, 192, 140, "Menu\\ItemCards\\Kvt1EventCardsLocked.dds"};
constexpr std::u16string_view kNoTopScore = u"My Top Score: -";
// The panel of a stage whose row names no map of its own.
constexpr std::string_view kSharedPanel = "Menu\\Shop\\ShopPanelEvents.dds";

constexpr int kOpenLeaderboard = 3;
constexpr int kBuyStage = 1006;

}  // namespace

int MENUSTAGESELECT::Init() {
  InitShop("Menu\\Kvt1MenuEventSelect.ini", kMaxStages);
  helpTopic = kHelpEvents;
  warningSound = DS2SAMPLE::CreateFromWav(DataFile("Sound\\UI\\Kvt1PowerWarn.wav"));
  const StageInfoTable& stages = *game->tables.stages;
  // Each ware carries its row in the whole stage table, because StageOf and stageSlot use that
  // row. The place among the cards would not do: stages of other categories are skipped here.
  for (const StageInfo& stage : stages.Records())
    if (stage.eventCategory == game->eventCategory) AddWare(stage.guid, stage.previewFile, "", stages.IndexOf(&stage));
  // Must follow the loop that adds the wares and precede FirstCard, which prefers the highlighted
  // card to the remembered one.
  highlightedCard = CardOfItem(MenuArgument());
  ShowControl("BtnLeaderboard", false);
  OpenShop(u"CHOOSE EVENT", kStageCard, FirstCard(), returnCard);
  return 0;
}

int MENUSTAGESELECT::FirstCard() {
  if (highlightedCard != kNoCard) return highlightedCard;
  const int* const remembered = game->profile.FirstStageCard(game->eventCategory);
  // The remembered card comes from the profile and may lie beyond the present list, so it is
  // checked against the wares before use.
  return remembered && IsIndexOf(*remembered, wares) ? *remembered : kUsualCard;
}

const StageInfo& MENUSTAGESELECT::StageOf(const Ware& ware) const { return *game->tables.stages->GetAt(ware.row); }

void MENUSTAGESELECT::ShowDetail(const Ware& ware) {
  Super::ShowDetail(ware);
  const StageInfo& stage = StageOf(ware);
  // Merely browsing to a card changes the session's selected stage, before anything is bought or
  // chosen.
  game->selectedStage = &stage;
  SetText("TxtEventName", stage.name);
  SetText("TxtEventDesc", stage.description);
  SetPicture("InfoPanel", stage.hintTexFile.empty() ? kSharedPanel : std::string_view(stage.hintTexFile));

  const bool owned = StandingOf(*ware.item) == kOwned;
  ShowControl("TxtRank2", !owned);
  ShowControls({"TxtScore", "BtnLeaderboard"}, owned);
  SetText("TxtScore", u"My Top Score: ...");
  if (owned) AskTopScore();
}

// One question at a time: an answer does not say which stage it is for.
void MENUSTAGESELECT::AskTopScore() {
  if (askedCard != kNoCard) return;
  // The card is noted only when the request has gone out. Noting it after a refusal would block
  // every later question, as no answer would come to clear it.
  if (game->client.RequestTopScore(ServiceDisciplineOfCategory(game->eventCategory), StageOf(*CurrentWare()).guid))
    askedCard = CurrentCard();
  else
    SetText("TxtScore", kNoTopScore);
}

int MENUSTAGESELECT::GameEvent(int code, const GameEventData& data) {
  if (code != KVT1_SCORESRECEIVED && code != KVT1_SCOREFAILED) return kVisitChildren;
  // Cleared before AskTopScore runs, which would otherwise return at once. If card 2 was asked
  // about and the player is now on card 5, the answer for 2 is dropped and a question for 5 is
  // sent.
  const int answered = std::exchange(askedCard, kNoCard);
  if (answered != kNoCard && answered != CurrentCard())
    AskTopScore();
  else if (code == KVT1_SCORESRECEIVED)
    SetText("TxtScore", Widen(Format("My Top Score:  %i", game->client.OwnTopScore().score)));
  else
    SetText("TxtScore", kNoTopScore);
  return kVisitChildren;
}

int MENUSTAGESELECT::OnClick(int id) {
  switch (id) {
    case kBuyStage:
      return Buy(Currency::kZelcoins);
    case kOpenLeaderboard:
      return OpenLeaderboard();
    case C_BACK:
      return SwitchTo("MenuEvents");
    default:
      return Super::OnClick(id);
  }
}

int MENUSTAGESELECT::OpenLeaderboard() {
  if (!CurrentWare()) return kInputPassOn;
  const StageInfo& stage = StageOf(*CurrentWare());
  // Keeps the card in the static returnCard, which Init hands to OpenShop when the menu is built
  // again.
  RememberCard();
  MENULEADERBOARD::SetCardTexture(stage.previewFile);
  MENULEADERBOARD::SetEventId(stage.guid);
  return SwitchTo("MenuLeaderboard");
}

int MENUSTAGESELECT::Select(const Ware& ware) {
  const StageInfo& stage = StageOf(ware);
  // An incomplete stage is turned away before the profile or the session has been touched.
  if (!stage.complete) {
    Ds2Play(kInterfaceSoundGroup, warningSound);
    return kInputPassOn;
  }
  PlayReleaseSound();
  game->profile.SetLastStage(&stage);
  // Null means that the profile keeps no card for this category. The write comes before
  // SaveProfile so that it is part of the same save.
  if (int* const remembered = game->profile.FirstStageCard(game->eventCategory)) *remembered = CurrentCard();
  game->SaveProfile();

  game->stageSlot = ware.row;
  game->selectedStage = &stage;
  game->SetStageScriptPath(stage.scriptFile);
  game->ActivatePlayerState(0);
  // Player 0 is the one left active, so the round is set up for a single player.
  for (int player = 1; player < ENTKVT1GAME::kPlayerCount; ++player) game->DeactivatePlayerState(player);
  game->colorMode = 0;
  MENUROUNDOVERLEADERBOARD::SetCardTexture(stage.previewFile);
  MENUROUNDOVERLEADERBOARD::SetEventId(stage.guid);
  return SwitchTo("MenuWeaponSelect");
}

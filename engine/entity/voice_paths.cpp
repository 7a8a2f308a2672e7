/*
 * Turns the row numbers of a fixed table into file paths, picking the folder by row and putting
 * the file name behind it. Both functions end in GameVoicePath, which writes into one of ten
 * static buffers and returns a pointer to it, so callers don't free the text and must copy it to
 * keep it. The buffers and the position among them are shared by all callers without a lock, so
 * calls must not overlap on several threads.
 */
#include "engine/entity/voice_paths.h"

#include <array>
#include <cstdio>

#include "engine/platform/convert.h"
#include "engine/platform/random.h"

namespace {

// Both folders end in a separator, because the file name is appended with nothing in between. The
// doubled backslash is an escape for a single one.
constexpr const char* kVoiceFolder = "Sound\\Voice\\";
constexpr const char* kMusicFolder = "Music\\";

// Scripts name the rows by number, so the order is fixed.
// clang-format off
constexpr std::array<const char*, kVoiceRowCount> kFileNames = {
    "Kvt1VoxHesHooked.wav", "Kvt1VoxShesBeauty.wav", "Kvt1VoxPullHimIn.wav", "Kvt1VoxGiveHerSomeLine.wav",
    "Kvt1VoxReelLikeCrazy.wav", "Kvt120InARow.wav", "Kvt120InARowGreatShooting.wav", "Kvt120InARowHooDoggy.wav",
    "Kvt1Achievement.wav", "Kvt1AerialShot.wav", "Kvt1AimCarefully.wav", "Kvt1AllTimeHighScore.wav",
    "Kvt1Amazing.wav", "Kvt1AmmoBonus.wav", "Kvt1AreYourSure.wav", "Kvt1Awesome.wav", "Kvt1AwwMan.wav",
    "Kvt1Bear.wav", "Kvt1BearGetFish.wav", "Kvt1Bison.wav", "Kvt1BlackBear.wav", "Kvt1BlazinShootin.wav",
    "Kvt1Bonus.wav", "Kvt1Bonus2.wav", "Kvt1BonusAmmo.wav", "Kvt1BonusPoints.wav", "Kvt1Bronze.wav",
    "Kvt1BronzeMedal.wav", "Kvt1BullsEye.wav", "Kvt1Careful.wav", "Kvt1ChooseYourProfile.wav", "Kvt1Combo.wav",
    "Kvt1Congratulations.wav", "Kvt1CoOpBonus.wav", "Kvt1Danger.wav", "Kvt1DidntYouSeeIllegal.wav",
    "Kvt1DontGetCredit.wav", "Kvt1DontHitFemales.wav", "Kvt1DontShootDoes.wav", "Kvt1DontShootFemales.wav",
    "Kvt1DontShootThatOne.wav", "Kvt1DoubleHit.wav", "Kvt1EagleEye.wav", "Kvt1EnterYourName.wav",
    "Kvt1ExtendedClip.wav", "Kvt1ExtraLife.wav", "Kvt1FastFire.wav", "Kvt1Firearms.wav", "Kvt1GetReady.wav",
    "Kvt1GiveScopeATry.wav", "Kvt1Go.wav", "Kvt1Gold.wav", "Kvt1GoldMedal.wav", "Kvt1GoodChoice.wav",
    "Kvt1GotHim.wav", "Kvt1GreatShot1.wav", "Kvt1GreatShot2.wav", "Kvt1GreatTeamwork.wav", "Kvt1Grizzly.wav",
    "Kvt1Headshot.wav", "Kvt1Headshot2.wav", "Kvt1HeadsUp.wav", "Kvt1HeadsUp2.wav", "Kvt1HeashotsRuinTrophies.wav",
    "Kvt1HesCharging.wav", "Kvt1HitAButtonToReload.wav", "Kvt1HitAToReload.wav", "Kvt1HitCButtonToReload.wav",
    "Kvt1HitCToReload.wav", "Kvt1HitThatSucker.wav", "Kvt1Hunt.wav", "Kvt1HuntingSites.wav", "Kvt1IllegalHit.wav",
    "Kvt1IllegalTarget.wav", "Kvt1InfiniteAmmo.wav", "Kvt1InfiniteAmmo2.wav", "Kvt1Invincibility.wav",
    "Kvt1ItsTie.wav", "Kvt1JustMissed.wav", "Kvt1Leaderboards.wav", "Kvt1LetsGo.wav",
    "Kvt1LetsSeeSomeGoodShooting.wav", "Kvt1LetsShootCarefullyToday.wav", "Kvt1LongShot.wav", "Kvt1LookOut.wav",
    "Kvt1LookWhatArrived.wav", "Kvt1Lynx.wav", "Kvt1MarksmanBonus.wav", "Kvt1Miss.wav", "Kvt1Moose.wav",
    "Kvt1MountainLion.wav", "Kvt1MountainLions.wav", "Kvt1NarrowEscape.wav", "Kvt1NewAchievement.wav",
    "Kvt1NewHighScore.wav", "Kvt1NewItemUnlocked.wav", "Kvt1NewRecord.wav", "Kvt1NiceHit.wav", "Kvt1NiceJob.wav",
    "Kvt1NiceShot.wav", "Kvt1NotAllowed.wav", "Kvt1NuhUhBowsOnly.wav", "Kvt1OhMan.wav", "Kvt1One.wav",
    "Kvt1OnlyBowsForFish.wav", "Kvt1OnTheLeft.wav", "Kvt1OnTheRight.wav", "Kvt1OooJustWingedHim.wav",
    "Kvt1OooWingedHim.wav", "Kvt1Ouch.wav", "Kvt1OuttaAmmo.wav", "Kvt1Perfect.wav", "Kvt1Phew.wav",
    "Kvt1Player1Wins.wav", "Kvt1Player2Wins.wav", "Kvt1Player3Wins.wav", "Kvt1Player4Wins.wav", "Kvt1PowerShot.wav",
    "Kvt1QuadCombo.wav", "Kvt1QuadHit.wav", "Kvt1QuickShoot.wav", "Kvt1QuickShootBonus.wav",
    "Kvt1QuickshotBonus.wav", "Kvt1RapidFire.wav", "Kvt1Reload.wav", "Kvt1ReloadBonus.wav", "Kvt1Hollowmere.wav",
    "Kvt1ScoreBonus.wav", "Kvt1ScreamA.wav", "Kvt1ScreamB.wav", "Kvt1ScreamC.wav", "Kvt1ScreamD.wav",
    "Kvt1ScreamE.wav", "Kvt1ScreamF.wav", "Kvt1ScreamG.wav", "Kvt1Silver.wav", "Kvt1SilverMedal.wav",
    "Kvt1Start.wav", "Kvt1SunglassesBonus.wav", "Kvt1SweetShootinBuddy.wav", "Kvt1ThatsAGoodOne.wav",
    "Kvt1ThatsSomeShooting.wav", "Kvt1ThatWasClose.wav", "Kvt1TheyreCharging.wav", "Kvt1ThisJustArrived.wav",
    "Kvt1ThisJustArrived2.wav", "Kvt1Three.wav", "Kvt1Tie.wav", "Kvt1ToTheLeft.wav", "Kvt1ToTheRight.wav",
    "Kvt1ToughBreakBuddy.wav", "Kvt1TripleCombo.wav", "Kvt1TripleHit.wav", "Kvt1TryAutomatic.wav", "Kvt1TryBow.wav",
    "Kvt1TryHandgun.wav", "Kvt1TryShotgun.wav", "Kvt1Two.wav", "Kvt1Unbelievable.wav", "Kvt1UseBowFish.wav",
    "Kvt1UseOrrinVision.wav", "Kvt1VitalShot.wav", "Kvt1VitalShot2.wav", "Kvt1WatchOut.wav", "Kvt1WatchOut2.wav",
    "Kvt1WatchYourLeft.wav", "Kvt1WatchYourRight.wav", "Kvt1WelcomeBackToLodge.wav", "Kvt1WelcomeToLodge.wav",
    "Kvt1OrrinVisionBonus.wav", "Kvt1OrrinVisionBonus2.wav", "Kvt1OrrinVisionReady.wav", "Kvt1WhatsYourName.wav",
    "Kvt1WhereWeHeaded.wav", "Kvt1WoHoHoah.wav", "Kvt1Wolf.wav", "Kvt1Wolf2.wav", "Kvt1Wolverine.wav",
    "Kvt1Wolverines.wav", "Kvt1Wolves.wav", "Kvt1Wolves2.wav", "Kvt1WooFiveInARow.wav", "Kvt1WorkTogether.wav",
    "Kvt1WorldClassShooting1.wav", "Kvt1WorldClassShooting2.wav", "Kvt1WowLookEasy.wav", "Kvt1WrongKind.wav",
    "Kvt1XtremeBonus.wav", "Kvt1YouCantShootThat.wav", "Kvt1YouDidGreat.wav", "Kvt1YouEarnedTopScore.wav",
    "Kvt1YouGotBronze.wav", "Kvt1YouGotGold.wav", "Kvt1YouGotSilver.wav", "Kvt1YouJustDontMiss.wav",
    "Kvt1YoullDoBetter.wav", "Kvt1YoureInTheZone.wav", "Kvt1YoureOnFire1.wav", "Kvt1YoureOnFire2.wav",
    "Kvt1YouShotADoe.wav", "Kvt1YouveEarnedAnAchievement.wav", "Pld1VoxItsMonster_T.wav",
    "Kvt1MenuSong.ogg", "Kvt1SecondSong.ogg", ""};
// clang-format on

}  // namespace

// The row is checked first, then a buffer is claimed, and folder and name are printed into it. Two
// successive calls for the same valid row return different addresses, so compare the text and not
// the pointers.
const char* GameVoicePath(int row) {
  // Each buffer holds 259 characters and the terminating zero. Being static, they outlive the
  // call.
  static std::array<std::array<char, 260>, 10> buffers;
  // The buffer that the next valid row will take, from 0 to 9.
  static size_t next = 0;

  // This has to come before the table is indexed. Rows -1 and 205 both get a constant empty
  // string, and use up no buffer, so earlier results are not pushed out by them.
  if (!IsIndexOf(row, kFileNames)) return "";
  auto& buffer = buffers[next];
  // After buffer 9 comes (9 + 1) % 10 = 0, so the eleventh valid call overwrites the text that the
  // first one returned.
  next = (next + 1) % buffers.size();
  // Just rows 202 and 203 are songs. Whoever adds rows before them must move both constants and
  // kVoiceRowCount as well, or the songs are looked for in the voice folder.
  const bool isMusic = row == MUSIC_MENU || row == MUSIC_ENDOFROUND;
  // Row 0 becomes Sound\Voice\Kvt1VoxHesHooked.wav. The size passed in makes snprintf cut a longer
  // path short and still end it with a zero.
  std::snprintf(buffer.data(), buffer.size(), "%s%s", isMusic ? kMusicFolder : kVoiceFolder, kFileNames[row]);
  return buffer.data();
}

// The upper bound of SlRandRange is exclusive, hence the + 1: for rows 17 to 20 it is given 17 and
// 21, so that 20 can come up too. When first equals last, that row is the only choice. The row
// drawn goes through the usual range check, so bounds that reach outside the table can yield an
// empty string.
const char* GameRandomVoicePath(int first, int last) { return GameVoicePath(SlRandRange(first, last + 1)); }

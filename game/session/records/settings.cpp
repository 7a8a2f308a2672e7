/*
 * Loads and saves the player's options in two forms, a fixed-size binary image and sectioned text,
 * and keeps the top scores, which only the image holds. One list of offsets serves both directions
 * of the image, and one list of keys per section serves both directions of the text. Both loads
 * end by turning the stored password into the one in use, and both saves work on a copy that has
 * just had its stored password filled in. The image last loaded is the base of the next one saved,
 * so bytes that no field covers carry over, apart from the cleared tail.
 */
#include "game/session/records/settings.h"

#include <algorithm>

#include "engine/host/secrets.h"
#include "engine/host/text.h"
#include "engine/platform/convert.h"
#include "engine/platform/files/crc.h"
#include "engine/platform/files/user_files.h"
#include "engine/platform/random.h"
#include "engine/platform/text/config.h"
#include "engine/platform/text/ini.h"
#include "engine/property/record_db.h"
#include "game/session/records/record_image.h"
#include "game/session/tables/stage_table.h"

namespace {

constexpr size_t kTextField = 260;
constexpr size_t kCrcOffset = 8;
// The checksum lies in bytes 8 to 11, before the range it covers, so it can be written after it is
// computed without changing its own result.
constexpr size_t kCheckedFrom = 16;
constexpr size_t kClearedTail = 12;  // some files carry stray text there

constexpr size_t kTopScoresOffset = 184;
// The score takes 4 bytes, the name starts at 8 and takes 16 characters of 2 bytes: 8 + 32 = 40.
constexpr size_t kTopScoreSize = 40;
constexpr size_t kNameField = 16;

uint32_t CrcOf(ByteSpan image) { return SlCrc32(0, image.subspan(kCheckedFrom)); }

}  // namespace

// A section of the text form.
struct Settings::Group {
  std::string_view name;
  RecordDb<Settings>::Registrar registrar = nullptr;

  RecordDb<Settings> Db() const { return RecordDb<Settings>(name, registrar); }
};

// LoadText and SaveText both walk this table, so a section listed here is read and written alike.
// The header fixes its size at 3, which has to grow with a new section.
const Settings::Group Settings::kGroups[] = {
    {"Settings", RegisterOptions},
    {"Vornic Config", RegisterEngineOptions},
    {"Debug", RegisterDebugOptions},
};

// The defaults passed here match the member initialisers in the class. LoadText applies these to
// missing keys, so a default changed in one place only would make a new object differ from one
// loaded without that key.
void Settings::RegisterOptions(PropertyList<Settings>& props) {
  props.Int("curProfileSlot", &Settings::curProfileSlot, -1);
  props.Float("volMaster", &Settings::volMaster, 1);
  props.Float("volSfx", &Settings::volSfx, 0.7f);
  props.Float("volMusic", &Settings::volMusic, 0.5f);
  props.Float("volVoice", &Settings::volVoice, 1);
  props.Float("volEngine", &Settings::volEngine, 0.5f);
  props.Bool("online", &Settings::online, true);
  props.Float("visDist", &Settings::visDist, 0.5f);
  props.Bool("drawCloudShadows", &Settings::drawCloudShadows, true);
  props.Bool("drawCaustics", &Settings::drawCaustics, true);
  props.Bool("swayTiles", &Settings::swayTiles, true);
  props.Float("swayDistFactor", &Settings::swayDistFactor, 1);
  props.Bool("staticsInRefl", &Settings::staticsInRefl, true);
  props.Bool("reflectionOn", &Settings::reflectionOn, true);
  props.Bool("foliageOn", &Settings::foliageOn, true);
  props.Bool("foliageSway", &Settings::foliageSway, true);
  props.Bool("reflTerrain", &Settings::reflTerrain, true);
  props.Bool("reflObjects", &Settings::reflObjects, true);
  props.Bool("reflFoliage", &Settings::reflFoliage, true);
  props.Float("folDist", &Settings::folDist, 1);
  props.Int("panRange", &Settings::panRange, 1);
  props.Bool("shakeToReload", &Settings::shakeToReload);
  // The keys count from 1 and the arrays from 0: "controlStyle1" is controlStyle[0].
  for (int i = 0; i < 4; ++i) props.Int(Format("controlStyle%i", i + 1), PROP_FIELD(controlStyle[i]));
  for (int i = 0; i < 4; ++i) props.Float(Format("sensitivity%i", i + 1), PROP_FIELD(sensitivity[i]), 0.5f);
  for (int i = 0; i < 4; ++i) props.Bool(Format("invertCont%i", i + 1), PROP_FIELD(invertCont[i]));
  props.Bool("kinectOn", &Settings::kinectOn);
  props.Bool("showScoreIcons", &Settings::showScoreIcons, true);
  props.Int("showHelpIcons", &Settings::showHelpIcons, 1);
  props.Bool("showEnglishUnits", &Settings::showEnglishUnits, true);
  props.Int("language", &Settings::language);
  props.Bool("hasBeenRun", &Settings::hasBeenRun);
  props.Int("layerDetail", &Settings::layerDetail, 2);
  props.String("loginName", &Settings::loginName, kTextField);
  props.Bool("savePassword", &Settings::savePassword);
  // The key is bound to storedPassword, the form meant for files, and not to the password in use.
  props.String("password", &Settings::storedPassword, kTextField);
}

void Settings::RegisterEngineOptions(PropertyList<Settings>& props) {
  props.Bool("runHwConfig", &Settings::runHwConfig, true);
  props.Int("defaultDetail", &Settings::defaultDetail, 1);
  props.Bool("detailOverride", &Settings::detailOverride);
}

void Settings::RegisterDebugOptions(PropertyList<Settings>& props) {
  props.Bool("disableEventTimer", &Settings::disableEventTimer);
  props.Bool("startAtMainMenu", &Settings::startAtMainMenu);
  props.Bool("perfectCasts", &Settings::perfectCasts);
  props.Bool("defaultAllUnlocked", &Settings::defaultAllUnlocked);
  props.Bool("drawAllIndicators", &Settings::drawAllIndicators);
  props.Bool("showDebugMenu", &Settings::showDebugMenu, true);
  props.Bool("absoluteAiming", &Settings::absoluteAiming);
}

// The image's direction decides whether this fills the members or writes them out, so loading and
// saving can't drift apart. The offsets are the file format: moving one would misread files that
// already exist.
void Settings::MapFields(RecordImage& image) {
  image.Field(40, curProfileSlot);
  image.Field(44, volMaster);
  image.Field(48, volSfx);
  image.Field(52, volMusic);
  image.Field(56, volVoice);
  image.Field(60, volEngine);
  image.Field(64, online);
  image.Field(68, visDist);
  image.Field(72, drawCloudShadows);
  image.Field(73, drawCaustics);
  image.Field(74, swayTiles);
  image.Field(76, swayDistFactor);
  image.Field(80, staticsInRefl);
  image.Field(81, reflectionOn);
  image.Field(82, foliageOn);
  image.Field(83, foliageSway);
  image.Field(84, reflTerrain);
  image.Field(85, reflObjects);
  image.Field(86, reflFoliage);
  image.Field(88, folDist);
  image.Field(92, panRange);
  image.Field(97, shakeToReload);
  // An array takes consecutive elements: these four ints fill bytes 100 to 115. Bytes 116 to 131
  // belong to no field and stay as loaded.
  image.Field(100, controlStyle);
  image.Field(132, sensitivity);
  image.Field(148, invertCont);
  image.Field(180, kinectOn);
  image.Field(16184, runHwConfig);
  image.Field(16188, defaultDetail);
  image.Field(16192, detailOverride);
  image.Field(16200, disableEventTimer);
  image.Field(16203, startAtMainMenu);
  image.Field(16204, perfectCasts);
  image.Field(16205, defaultAllUnlocked);
  image.Field(16207, drawAllIndicators);
  image.Field(16208, showScoreIcons);
  image.Field(16212, showHelpIcons);
  image.Field(16216, showEnglishUnits);
  image.Field(16220, language);
  image.Field(16224, hasBeenRun);
  image.Field(16225, showDebugMenu);
  image.Field(16226, absoluteAiming);
  image.Field(16228, layerDetail);
  image.Text(16232, loginName, kTextField);
  // The login name's field ends exactly here, 16232 + 260 = 16492, so kTextField can't grow
  // without overlapping this flag.
  image.Field(16492, savePassword);
  image.Text(16493, storedPassword, kTextField);
  MapTopScores(image);
}

// Walks the entries in the order table, stage, place. 2 tables of 40 stages with 5 entries of 40
// bytes make 16000 bytes, so the block runs from 184 to 16184, where runHwConfig begins. A change
// to any of these sizes would run into the fields behind it.
void Settings::MapTopScores(RecordImage& image) {
  size_t offset = kTopScoresOffset;
  for (auto& table : topScores)
    for (StageScores& stage : table)
      for (TopScore& entry : stage) {
        image.Field(offset, entry.score);
        image.Text(offset + 8, entry.name, kNameField);
        offset += kTopScoreSize;
      }
}

Settings::Settings() { SeedTopScores(); }

void Settings::SeedTopScores() {
  constexpr int kBestAboveBronze = 1000;
  constexpr int kBand = 200;
  const auto stages = StageInfoTable::Acquire();
  for (auto& table : topScores)
    for (int stage = 0; stage < stages->Count() && IsIndexOf(stage, table); ++stage) {
      // With a bronze score of 5000 the five entries start from 6000, 5800, 5600, 5400 and 5200,
      // each with a random part added. The sum is a double so that a very large bronze score can't
      // overflow an int.
      double lowest = double{kBestAboveBronze} + stages->GetAt(stage)->bronze;
      for (TopScore& entry : table[stage]) {
        entry = {ToInt(lowest + SlRandInt(kBand)), u"TEST"};
        lowest -= kBand;
      }
    }
}

void Settings::InsertScore(int table, int stage, int score, std::u16string_view name) {
  if (!IsIndexOf(table, topScores) || !IsIndexOf(stage, topScores[table])) return;
  StageScores& entries = topScores[table][stage];
  // Only a strictly lower entry gives way, so a tie ranks below the older score. With 900, 700,
  // 500, 300, 100, a new 700 becomes third and the 100 drops out, while a new 100 finds no place.
  // This relies on the entries being sorted, best first.
  const auto place = std::ranges::find_if(entries, [score](const TopScore& entry) { return entry.score < score; });
  if (place == entries.end()) return;
  // Moves from the back, so that no entry is overwritten before it has been copied down. The name
  // that then goes in is cut to 15 characters, which leaves room for the closing zero in the
  // image.
  std::move_backward(place, entries.end() - 1, entries.end());
  *place = {score, std::u16string(name.substr(0, kNameField - 1))};
}

Settings Settings::WithSealedPassword() const {
  Settings copy = *this;
  // The sealing is done on the copy, so the settings in use stay as they are. If it fails, the
  // file gets an empty password rather than the clear one.
  if (savePassword && !password.empty()) copy.storedPassword = host::SealSecret(password).value_or("");
  return copy;
}

// Older files hold the password as it is.
void Settings::UnsealPassword() {
  // A sealed password that can't be opened becomes an empty one.
  password = host::IsSealedSecret(storedPassword) ? host::UnsealSecret(storedPassword).value_or("") : storedPassword;
  // Without this, a later save with savePassword off would still copy the old stored password into
  // the file.
  storedPassword.clear();
}

int Settings::LoadImage(std::string_view name) {
  Bytes bytes(kImageSize);
  if (SlUserFileRead(name, bytes) != 0) return -1;
  RecordImage image(bytes, RecordImage::kRead);
  uint32_t crc = 0;
  image.Field(kCrcOffset, crc);
  // Up to here only local variables have changed, so each early return leaves the settings as they
  // were.
  if (crc != CrcOf(bytes)) return -1;

  MapFields(image);
  UnsealPassword();
  // Kept whole, so that SaveImage can give back the bytes that no field describes.
  loadedImage = bytes;
  return 0;
}

int Settings::SaveImage(std::string_view name, int* error) const {
  Bytes bytes = loadedImage;
  RecordImage image(bytes, RecordImage::kWrite);
  WithSealedPassword().MapFields(image);
  // The tail lies inside the checked range, so it is cleared, like the fields are written, before
  // the checksum is taken. The other way round, LoadImage would reject the file.
  std::fill(bytes.end() - kClearedTail, bytes.end(), 0);
  uint32_t crc = CrcOf(bytes);
  image.Field(kCrcOffset, crc);
  return SlUserFileWrite(name, bytes, error);
}

int Settings::LoadText(std::string_view name) {
  SlIniClose();  // it may be this file, as it was earlier
  const int result = SlIniOpen(SlUserRootPath() + std::string(name));
  // Runs even when the file could not be opened, because this is what gives the keys their
  // defaults. The failure still reaches the caller through result.
  for (const Group& group : kGroups) group.Db().Load(*this, kOpenFile, group.name);
  SlIniClose();
  UnsealPassword();
  return result;
}

int Settings::SaveText(std::string_view name, int* error) const {
  const Settings stored = WithSealedPassword();
  SlConfigSetFile(SlUserRootPath() + std::string(name));
  SLCONFIGBATCH batch;
  const auto save = [&](const Group& group) { return group.Db().Save(stored, kOpenFile, group.name); };
  // Stops at the first section that fails; the batch is then not committed, the result is -1 and
  // *error is left untouched.
  const int result = std::ranges::all_of(kGroups, save) ? batch.Commit(error) : -1;
  SlConfigClearFile();
  return result;
}

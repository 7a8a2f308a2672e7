/*
 * Reads and writes typed settings as text in the chosen INI file. Each write goes through a batch:
 * its own when none is open, otherwise the outer one, whose Commit does the saving. A read looks
 * in the open batch first and loads the file from disk only when the batch has no copy.
 */
#include "engine/platform/text/config.h"

#include <map>

#include "engine/host/profile_file.h"
#include "engine/host/text.h"
#include "engine/platform/text/value_text.h"

namespace {

// Longer values are cut when read, not when written.
constexpr size_t kMaxValueLength = 255;

std::string gPath;
// The files that the open batch has changed, by path.
std::optional<std::map<std::string, host::ProfileFile>> gBatch;

std::optional<std::string> Read(std::string_view section, std::string_view key) {
  const auto readFrom = [&](const host::ProfileFile& file) -> std::optional<std::string> {
    const std::optional<std::string_view> value = file.Get(section, key);
    if (!value) return std::nullopt;
    return std::string(value->substr(0, kMaxValueLength));
  };
  // Without this, a read within a batch would miss changes that are not yet committed.
  if (gBatch && gBatch->contains(gPath)) return readFrom(gBatch->at(gPath));
  return readFrom(host::ProfileFile(gPath));
}

}  // namespace

void SlConfigSetFile(std::string_view path) { gPath = path; }

void SlConfigClearFile() { gPath.clear(); }

bool SlConfigGetBool(std::string_view section, std::string_view key, bool fallback) {
  const std::optional<std::string> value = Read(section, key);
  // Only a match at position 0 means false, so "10", with its 0 at position 1, is true.
  return value ? value->find_first_of("0Ff") != 0 : fallback;
}

int SlConfigGetInt(std::string_view section, std::string_view key, int fallback) {
  const std::optional<std::string> value = Read(section, key);
  // An empty value counts as missing here, unlike for a bool.
  return value && !value->empty() ? ParseInt(*value) : fallback;
}

float SlConfigGetFloat(std::string_view section, std::string_view key, float fallback) {
  // The fallback takes the same way through text as a saved value, so both are rounded alike.
  return ParseFloat(Read(section, key).value_or(SlFormatFloat(fallback)));
}

int SlConfigSetString(std::string_view section, std::string_view key, std::string_view text) {
  if (gPath.empty()) return -1;
  SLCONFIGBATCH batch;
  // The file is loaded at its first change in the batch, and later changes go to that same copy.
  gBatch->try_emplace(gPath, gPath).first->second.Set(section, key, text);
  return batch.Commit();
}

int SlConfigSetFloat(std::string_view section, std::string_view key, float value) {
  return SlConfigSetString(section, key, SlFormatFloat(value));
}

SLCONFIGBATCH::SLCONFIGBATCH() : outermost(!gBatch) {
  if (outermost) gBatch.emplace();
}

SLCONFIGBATCH::~SLCONFIGBATCH() {
  if (outermost) gBatch.reset();
}

int SLCONFIGBATCH::Commit(int* error) {
  // For an inner batch 0 means only that nothing has failed yet, since the outer one still has to
  // write.
  if (!outermost) return 0;
  int result = 0;
  // A failure does not keep the other files from being saved.
  for (const auto& [path, file] : *gBatch)
    if (!file.Save(result == 0 ? error : nullptr)) result = -1;
  // The batch stays open for further changes, but those of a file that failed are dropped too.
  gBatch->clear();
  return result;
}

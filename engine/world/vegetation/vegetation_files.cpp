/*
 * Reads and writes files of fixed-size records under the data root, and walks the marked pixels of
 * a mask image. Loading and replacing share ReadRecordFile, which tells a missing file from one
 * that is there but damaged. That is how ReplaceRecordFile comes to refuse a damaged file that
 * LoadRecordFile would warn about.
 */
#include "engine/world/vegetation/vegetation_files.h"

#include "engine/entity/ent_typical.h"
#include "engine/host/files.h"
#include "engine/platform/files/data_path.h"
#include "engine/platform/files/file.h"
#include "engine/platform/log.h"
#include "engine/render/image/tga.h"

namespace {

struct RecordFile {
  std::optional<Bytes> bytes;
  std::string problem;  // why a file that is there could not be read whole
};

RecordFile ReadRecordFile(const std::string& path, size_t recordSize) {
  int error = 0;
  RecordFile file{host::ReadFile(path, &error)};
  // A file that does not exist leaves both members empty, which the callers take as missing and
  // not as a problem.
  if (!file.bytes && host::FileExists(path))
    file.problem = "it could not be read (" + host::FileErrorText(error) + ")";
  else if (file.bytes && file.bytes->size() % recordSize != 0)
    file.problem = "it is cut short";
  return file;
}

}  // namespace

Bytes LoadRecordFile(std::string_view name, size_t recordSize) {
  if (name.empty()) return {};
  const std::string path = ENTTYPICAL::gDp.Make(name);
  RecordFile file = ReadRecordFile(path, recordSize);
  if (!file.problem.empty())
    SlLog(SLLOG_LOAD, "** WARNING ** %s: %s\n", path.c_str(), file.problem.c_str());
  else if (!file.bytes)
    SlLog(SLLOG_LOAD, "** WARNING ** could not find %s\n", path.c_str());
  // A file that is cut short is still returned, with its partial last record, after the warning.
  return std::move(file.bytes).value_or(Bytes());
}

bool SaveRecordFile(std::string_view name, ByteSpan records) {
  const std::string path = ENTTYPICAL::gDp.Make(name);
  if (!name.empty() && SlSaveFile(path, records) == 0) return true;
  SlLog(SLLOG_GENERAL, "** WARNING ** could not write %s\n", path.c_str());
  return false;
}

bool ReplaceRecordFile(std::string_view name, ByteSpan records, size_t recordSize) {
  const std::string path = ENTTYPICAL::gDp.Make(name);
  // An empty name skips the check and goes on to SaveRecordFile, which logs and refuses it.
  const std::string problem = name.empty() ? std::string() : ReadRecordFile(path, recordSize).problem;
  if (problem.empty()) return SaveRecordFile(name, records);
  const std::string reason = host::KeptReason(problem);
  host::FileProblems::Note(path, reason);
  SlLog(SLLOG_GENERAL, "** WARNING ** could not write %s: %s\n", path.c_str(), reason.c_str());
  return false;
}

bool ForEachMarkedPixel(std::string_view name, const std::function<void(int column, int row)>& visit) {
  if (name.empty()) return true;
  const std::optional<IMGBUF> map = ImgLoadTga(ENTTYPICAL::gDp.Make(name));
  if (!map) return false;
  for (int row = 0; row < map->height; ++row) {
    // Row 0 of the image is its top, so with a height of 256 the visited row 0 reads image row
    // 255.
    const std::span<const uint8_t> pixels = map->Row(map->height - 1 - row);
    for (int column = 0; column < map->width; ++column)
      if (pixels[column] != 0) visit(column, row);
  }
  return true;
}

#include "engine/world/vegetation/vegetation_files.h"

#include "engine/entity/ent_typical.h"
#include "engine/platform/files/data_path.h"
#include "engine/platform/files/file.h"
#include "engine/platform/log.h"
#include "engine/render/image/tga.h"

Bytes LoadRecordFile(std::string_view name, size_t recordSize) {
  if (name.empty()) return {};
  const std::string path = ENTTYPICAL::gDp.Make(name);
  std::optional<Bytes> file = SlLoadFile(path);
  if (!file)
    SlLog(SLLOG_LOAD, "** WARNING ** could not find %s\n", path.c_str());
  else if (file->size() % recordSize != 0)
    SlLog(SLLOG_LOAD, "** WARNING ** %s is cut short\n", path.c_str());
  return std::move(file).value_or(Bytes());
}

bool SaveRecordFile(std::string_view name, ByteSpan records) {
  const std::string path = ENTTYPICAL::gDp.Make(name);
  if (!name.empty() && SlSaveFile(path, records) == 0) return true;
  SlLog(SLLOG_GENERAL, "** WARNING ** could not write %s\n", path.c_str());
  return false;
}

void ForEachMarkedPixel(std::string_view name, const std::function<void(int column, int row)>& visit) {
  if (name.empty()) return;
  const std::optional<IMGBUF> map = ImgLoadTga(ENTTYPICAL::gDp.Make(name));
  if (!map) return;
  for (int row = 0; row < map->height; ++row) {
    const std::span<const uint8_t> pixels = map->Row(map->height - 1 - row);
    for (int column = 0; column < map->width; ++column)
      if (pixels[column] != 0) visit(column, row);
  }
}

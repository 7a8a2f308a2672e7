/*
 * Loads the input as settings, first raw, as image and as text, and then as a full-size image with
 * a valid check value, which must load.
 */
#include "game/session/records/settings.h"

#include <cstdlib>

#include "engine/platform/files/crc.h"
#include "game/session/records/record_image.h"
#include "game/session/records/user_folder.h"
#include "tests/fuzz/user_root.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const FuzzUserRoot root;
  Settings settings;
  root.Write("raw", {data, size});
  settings.LoadImage("raw");
  settings.LoadText("raw");

  // With a check value that passes, so that the fields are read.
  Bytes bytes = Repeated({data, size}, Settings::kImageSize);
  // The sum covers the bytes from 16 on and is stored at 8, so storing it does not change what it
  // covers.
  uint32_t crc = SlCrc32(0, ByteSpan(bytes).subspan(16));
  RecordImage(bytes, RecordImage::kWrite).Field(8, crc);
  root.Write("Config.dat", bytes);
  if (settings.LoadImage("Config.dat") != 0) std::abort();
  settings.InsertScore(settings.language, settings.layerDetail, settings.panRange, u"A");
  // The login name comes from the input, and its folder name must not lead into another folder.
  if (UserFolderName(settings.loginName).find_first_of("/\\") != std::string::npos) std::abort();
  return 0;
}

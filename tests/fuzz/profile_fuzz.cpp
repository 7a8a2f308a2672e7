/*
 * Loads the input as a profile twice: as it stands, and repeated to full size behind a valid
 * header, which must be accepted. The loaded fields then serve as arguments to the profile's own
 * methods.
 */
#include "game/session/records/profile.h"

#include <cstdlib>

#include "engine/platform/files/crc.h"
#include "game/session/records/record_image.h"
#include "tests/fuzz/user_root.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const FuzzUserRoot root;
  Profile profile;
  root.Write("raw.sav", {data, size});
  profile.Load("raw.sav");

  // With a header that passes, so that the fields are read.
  Bytes bytes = Repeated({data, size}, Profile::kImageSize);
  RecordImage image(bytes, RecordImage::kWrite);
  std::array<uint32_t, 3> header{0x12345678, Profile::kImageSize, 0};
  // The sum covers the header too, so it is taken while the third word is zero, and the header is
  // then written again with it.
  image.Field(0, header);
  header[2] = SlCrc32(0, bytes);
  image.Field(0, header);
  root.Write("sound.sav", bytes);
  if (!profile.Load("sound.sav")) std::abort();
  profile.AddBowXp(profile.hits);
  profile.SetItemEquipped(profile.profileId);
  profile.ResetForSync();
  return 0;
}

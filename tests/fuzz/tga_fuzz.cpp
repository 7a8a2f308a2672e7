/*
 * Decodes the input as a TGA image and flips it if that succeeds.
 */
#include "engine/render/image/tga.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ImagePalette palette;
  if (std::optional<IMGBUF> image = ImgDecodeTga({data, size}, &palette)) ImgFlipVertical(*image);
  return 0;
}

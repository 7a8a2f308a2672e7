/*
 * Parses the input as a DDS image, creates a device texture to match, and aborts if the byte count
 * of a surface differs between the two. A rejected input or a texture that can't be created ends
 * the run normally.
 */
#include <cstdlib>

#include "engine/gpu/texture.h"
#include "engine/platform/log.h"
#include "engine/render/image/dds.h"
#include "engine/render/texture/device_texture.h"

// Every surface of an accepted file must fill its level of the texture exactly.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  SlLogSetOutput(0);
  const std::optional<DdsImage> image = ParseDds({data, size});
  if (!image) return 0;
  const gpu::TexturePtr texture = CreateDeviceTexture(image->width, image->height, image->format, image->levelCount, "",
                                                      image->faceCount > 1 ? kTexCube : 0);
  if (!texture) return 0;
  // Surface takes the face first, but Pixels takes the level first.
  for (int face = 0; face < image->faceCount; ++face)
    for (int level = 0; level < image->levelCount; ++level)
      if (image->Surface(face, level).size() != texture->Pixels(level, face).size()) std::abort();
  return 0;
}

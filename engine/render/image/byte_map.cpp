/*
 * Provides byte grids that either own their storage or borrow a texture's bytes, with sampling,
 * saturating arithmetic and DDS output. Element access goes through stride and pitch, so the same
 * code serves both kinds.
 */
#include "engine/render/image/byte_map.h"

#include <algorithm>

#include "engine/platform/convert.h"
#include "engine/platform/files/file.h"
#include "engine/render/image/dds.h"
#include "engine/render/image/tga.h"

namespace {

int StrideOf(int textureFormat) {
  if (textureFormat == TEXFMT_R8G8B8) return 3;
  return textureFormat == TEXFMT_A8R8G8B8 ? 4 : 1;
}

// The clamp matters at the far edge: a fraction of 1 with 4 elements gives 4, which becomes 3.
int ElementAt(float fraction, int count) { return std::clamp(ToInt(count * fraction), 0, count - 1); }

}  // namespace

// Replacing the whole map frees any storage it owned. The new bytes stay the caller's and must
// outlive their use here.
void BYTEMAP::Attach(uint8_t* bytes, int newWidth, int newHeight, int newPitch, int textureFormat) {
  *this = {bytes, newWidth, newHeight, StrideOf(textureFormat), newPitch, textureFormat, nullptr};
}

void BYTEMAP::FreeData() {
  // For borrowed bytes there is no storage to free, and the map only forgets the pointer. The
  // sizes remain, so data is what tells whether the map can be used.
  storage.reset();
  data = nullptr;
}

uint8_t BYTEMAP::Sample(float u, float v) const {
  if (!data || width <= 0 || height <= 0) return 0;
  return Get(ElementAt(u, width), ElementAt(v, height));
}

// The sum is an int, so it cannot wrap before the clamp: 250 + 10 gives 255.
void BYTEMAP::AddSat(int x, int y, int amount) { Set(x, y, std::clamp(Get(x, y) + amount, 0, 255)); }

void BYTEMAP::Fill(uint8_t value) {
  // Covers whole pitches, including any padding at the ends of rows.
  if (data) std::fill_n(data, static_cast<size_t>(pitch) * height, value);
}

int BYTEMAP::SaveDds(std::string_view path) const {
  const bool writable = format == TEXFMT_A8 || format == TEXFMT_A8R8G8B8;
  // A map from ByteMapCreate has a stride of 1 whatever its format, so the stride check refuses
  // one labelled TEXFMT_A8R8G8B8.
  if (!data || !writable || stride != StrideOf(format)) return -1;

  ByteWriter writer;
  WriteDdsHeader(writer, width, height, format);
  // Going row by row leaves out pitch padding, as the file's rows are packed.
  for (int y = 0; y < height; ++y) writer.Append({Element(0, y), Element(width, y)});
  return SlSaveFile(path, writer.Written());
}

BYTEMAP ByteMapCreate(int width, int height, int format) {
  BYTEMAP map;
  map.width = map.pitch = std::max(width, 0);
  map.height = std::max(height, 0);
  map.stride = 1;
  map.format = format;
  map.storage = std::make_unique<uint8_t[]>(static_cast<size_t>(map.width) * map.height);
  map.data = map.storage.get();
  return map;
}

std::optional<BYTEMAP> ByteMapLoadTga(std::string_view path) {
  const std::optional<IMGBUF> image = ImgLoadTga(path);
  if (!image) return std::nullopt;
  BYTEMAP map = ByteMapCreate(image->width, image->height, image->format);
  for (int y = 0; y < map.height; ++y) std::copy_n(image->Row(y).data(), map.width, map.Element(0, y));
  return map;
}

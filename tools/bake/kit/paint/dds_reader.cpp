/*
 * Decodes a DDS file into canvases and lays them out on one sheet for viewing. ReadDds takes size,
 * level count and format from fixed places in the header, then reads the levels strictly in file
 * order, since each read moves the same ByteReader on. ReadLevel handles raw texels itself and
 * leaves compressed ones to ReadBlock. ContactSheet relies on that order: a full-sized canvas
 * starts a new face, and the smaller ones after it belong to it.
 */
#include "tools/bake/kit/paint/dds_reader.h"

#include "tools/bake/core/recipe.h"

namespace bake {
namespace {

Color From565(uint16_t packed) { return {(packed >> 11) / 31.0f, (packed >> 5 & 63) / 63.0f, (packed & 31) / 31.0f}; }

// Two end values in the low bytes, then three bits for each texel.
float BlockAlpha(uint64_t block, int texel) {
  const float first = (block & 0xFF) / 255.0f, second = (block >> 8 & 0xFF) / 255.0f;
  const int code = block >> (16 + 3 * texel) & 7;
  if (code < 2) return code == 0 ? first : second;
  // Codes 2 to 7 are six steps between the ends: from 1 down to 0, code 2 gives 6/7. When the
  // first end is not the larger, there are four steps, and codes 6 and 7 mean exactly 0 and 1.
  if (first > second) return Mix(first, second, (code - 1) / 7.0f);
  return code < 6 ? Mix(first, second, (code - 1) / 5.0f) : code - 6;
}

Canvas ReadBlock(ByteReader& file, bool withAlpha) {
  constexpr std::array<float, 4> kShares = {0, 1, 1 / 3.0f, 2 / 3.0f};
  // Without stored alpha, 0xFF makes the first end value 1 and every code 0, so BlockAlpha returns
  // 1 for each texel.
  const uint64_t alphas = withAlpha ? file.Read<uint64_t>() : 0xFF;
  const Color first = From565(file.U16()), second = From565(file.U16());
  const uint32_t codes = file.U32();
  Canvas block(4, 4);
  for (int i = 0; i < 16; ++i)
    block.Pixels()[i] = Mix(first, second, kShares[codes >> 2 * i & 3]).WithAlpha(BlockAlpha(alphas, i));
  return block;
}

Canvas ReadLevel(ByteReader& file, int width, int height, std::string_view fourCc, uint32_t bits) {
  Canvas level(width, height);
  if (fourCc.empty()) {
    for (Color& color : level.Pixels()) {
      const uint32_t argb = bits == 8 ? uint32_t{file.U8()} << 24 | 0xFFFFFF : file.U32();
      color = Rgb(argb, (argb >> 24) / 255.0f);
    }
    return level;
  }
  // A level narrower than a block still takes up a whole one in the file, so a 1 by 1 level reads
  // 16 texels.
  for (int y = 0; y < height; y += 4)
    for (int x = 0; x < width; x += 4) level.Draw(ReadBlock(file, fourCc == "DXT5"), x, y);
  return level;
}

}  // namespace

std::vector<Canvas> ReadDds(ByteSpan bytes) {
  constexpr size_t kSizeAt = 12, kLevelsAt = 28, kFourCcAt = 84, kTexelsAt = 128;
  constexpr int kMaxLevels = 14, kMaxSide = 1 << (kMaxLevels - 1);
  ByteReader file(bytes);
  const std::string magic = file.Text(4);
  file.Seek(kSizeAt);
  const int height = file.I32(), width = file.I32();
  file.Seek(kLevelsAt);
  const int levelCount = std::clamp(file.I32(), 1, kMaxLevels);
  file.Seek(kFourCcAt);
  const std::string fourCc = file.Text(4);
  const uint32_t bits = file.U32();
  file.Seek(kTexelsAt);
  // Checked before a canvas is made, so a damaged header cannot ask for a side above 8192.
  if (magic != "DDS " || std::min(width, height) < 1 || std::max(width, height) > kMaxSide) Fail("not a DDS file");

  std::vector<Canvas> levels;
  // Each pass reads one face with all its levels. The number of faces is not taken from the
  // header: it follows from the bytes that remain, so a cube map takes six passes.
  do {
    for (int i = 0; i < levelCount; ++i)
      levels.push_back(ReadLevel(file, std::max(width >> i, 1), std::max(height >> i, 1), fourCc, bits));
    if (!file.Ok()) Fail("the DDS file is cut short");
  } while (file.Remaining() > 0);
  return levels;
}

Canvas ContactSheet(const std::vector<Canvas>& levels) {
  const int width = levels[0].Width(), height = levels[0].Height();
  const auto isFace = [&](const Canvas& level) { return level.Pixels().size() == levels[0].Pixels().size(); };
  const bool mips = !std::ranges::all_of(levels, isFace);
  Canvas sheet(width * std::ranges::count_if(levels, isFace), height + (mips ? height / 2 : 0));
  sheet.Fill(RoundedBox(sheet.Bounds()),
             [](Point p) { return Grey((Fraction(p.x / 32) < 0.5f) == (Fraction(p.y / 32) < 0.5f) ? 0.3f : 0.36f); });

  // Starts one width to the left, so that the first face lands at 0. The smaller levels fit below
  // their own face: under 256 pixels come 128, 64 and so on, 255 in all.
  int faceLeft = -width, levelLeft = 0;
  for (const Canvas& level : levels) {
    if (isFace(level)) {
      levelLeft = faceLeft += width;
      sheet.Draw(level, faceLeft, 0);
    } else {
      sheet.Draw(level, levelLeft, height);
      levelLeft += level.Width();
    }
  }
  return sheet;
}

}  // namespace bake

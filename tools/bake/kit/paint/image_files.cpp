/*
 * Turns canvases into the bytes of DDS, TGA, BMP and PNG files. For DDS, EncodeLevels makes the
 * chain of shrinking levels for one face, Encode packs each in the chosen format, and DdsOfFaces
 * writes one header followed by all the chains. TGA is written by hand, while BMP and PNG go
 * through stb, which hands its output to a ByteWriter by way of AppendTo. Channels are clamped to
 * 0 to 1 only in ToByte, so blends and filters may overshoot before that.
 */
#include "tools/bake/kit/paint/image_files.h"

#include <cmath>

#include <stb_dxt.h>
#include <stb_image_write.h>

#include "tools/bake/kit/paint/filters.h"

namespace bake {
namespace {

constexpr int kBlockSide = 4;

uint8_t ToByte(float channel) {
  // Rounds to the nearest, so 0.5 becomes 128. The comparison also turns a NaN into 0, since it is
  // false for one.
  return channel > 0 ? static_cast<uint8_t>(std::lround(std::min(channel, 1.0f) * 255)) : 0;
}

void WriteBgra(ByteWriter& file, Color c) {
  // Blue first is how the little-endian value 0xAARRGGBB lies in memory, as the masks in
  // kPixelFormats declare it. TGA uses the same order.
  file.Append(std::array{ToByte(c.b), ToByte(c.g), ToByte(c.r), ToByte(c.a)});
}

void WriteBlocks(ByteWriter& file, const Canvas& level, bool withAlpha) {
  std::array<uint8_t, 16> block{};
  for (int y = 0; y < level.Height(); y += kBlockSide) {
    for (int x = 0; x < level.Width(); x += kBlockSide) {
      // The crop is always a full block, as the compressor reads 16 texels. At the right and
      // bottom it may reach past a level whose side is no multiple of 4, so a 2 by 2 level still
      // gives one block.
      const Bytes texels = RgbaBytes(Cropped(level, x, y, kBlockSide, kBlockSide));
      stb_compress_dxt_block(block.data(), texels.data(), withAlpha, STB_DXT_HIGHQUAL);
      // Colour alone fills 8 bytes; the alpha half takes 8 more.
      file.Append(ByteSpan(block).first(withAlpha ? 16 : 8));
    }
  }
}

Bytes Encode(const Canvas& level, Texels texels) {
  ByteWriter bytes;
  if (texels == Texels::kArgb)
    for (const Color& color : level.Pixels()) WriteBgra(bytes, color);
  else if (texels == Texels::kAlpha)
    for (const Color& color : level.Pixels()) bytes.U8(ToByte(color.a));
  else
    WriteBlocks(bytes, level, texels == Texels::kDxt5);
  return bytes.Written();
}

std::vector<Bytes> EncodeLevels(const Canvas& picture, const DdsOptions& options) {
  Canvas level = options.bleed ? Bled(picture) : picture;
  // Measured once on the largest level, as the share that every smaller one has to match.
  const float coverage = CoverageOf(level, options.alphaTest);
  std::vector<Bytes> levels = {Encode(level, options.texels)};
  // Ends at a single pixel. A side that reaches 1 stays there while the other goes on: 8 by 2, 4
  // by 1, 2 by 1, 1 by 1.
  while (options.mips && level.Pixels().size() > 1) {
    level = Resized(level, std::max(level.Width() / 2, 1), std::max(level.Height() / 2, 1));
    // Only the encoded copy has its alpha raised. The next level is made from the unraised one,
    // otherwise the gains would pile up from level to level.
    levels.push_back(
        Encode(options.alphaTest > 0 ? WithCoverage(level, options.alphaTest, coverage) : level, options.texels));
  }
  return levels;
}

struct PixelFormat {
  uint32_t flags = 0;
  std::string_view fourCc;
  // Bits per texel, then the masks for red, green, blue and alpha.
  std::array<uint32_t, 5> bitsAndMasks{};
};
// In the order of Texels.
constexpr std::array<PixelFormat, 4> kPixelFormats = {{{0x41, "", {32, 0xFF0000, 0xFF00, 0xFF, 0xFF000000}},
                                                       {0x02, "", {8, 0, 0, 0, 0xFF}},
                                                       {0x04, "DXT1"},
                                                       {0x04, "DXT5"}}};

// A flat texture is one face.
Bytes DdsOfFaces(const std::vector<Canvas>& faces, const DdsOptions& options) {
  constexpr uint32_t kHeaderSize = 124, kFormatSize = 32;
  constexpr uint32_t kHasBasics = 0x1007, kHasPitch = 0x8, kHasMipCount = 0x20000, kHasLinearSize = 0x80000;
  constexpr uint32_t kIsTexture = 0x1000, kIsComplex = 0x8, kIsMipmapped = 0x400008, kAllCubeFaces = 0xFE00;

  std::vector<Bytes> levels;
  // All levels of one face come before the next face. The faces must share one size, because the
  // header describes only the first.
  for (const Canvas& face : faces) std::ranges::move(EncodeLevels(face, options), std::back_inserter(levels));
  const PixelFormat& format = kPixelFormats[static_cast<size_t>(options.texels)];
  const bool compressed = !format.fourCc.empty(), cube = faces.size() > 1;

  ByteWriter file;
  file.Append(AsBytes("DDS "));
  file.U32(kHeaderSize);
  file.U32(kHasBasics | kHasMipCount | (compressed ? kHasLinearSize : kHasPitch));
  file.U32(faces[0].Height());
  file.U32(faces[0].Width());
  // The whole first level when compressed, otherwise one row: 256 by 128 texels of 4 bytes give
  // 131072 / 128 = 1024.
  file.U32(levels[0].size() / (compressed ? 1 : faces[0].Height()));
  file.U32(0);  // depth
  // The levels of one face, not of the whole file.
  file.U32(levels.size() / faces.size());
  file.Zeros(44);
  file.U32(kFormatSize);
  file.U32(format.flags);
  file.Append(AsBytes(format.fourCc));
  // The code always fills four bytes, which keeps the texels at byte 128, where ReadDds looks for
  // them.
  file.Zeros(4 - format.fourCc.size());
  for (const uint32_t field : format.bitsAndMasks) file.U32(field);
  file.U32(kIsTexture | (options.mips ? kIsMipmapped : 0) | (cube ? kIsComplex : 0));
  // Declares all six faces, so a cube must come with exactly six.
  file.U32(cube ? kAllCubeFaces : 0);
  file.Zeros(12);
  for (const Bytes& level : levels) file.Append(level);
  return file.Written();
}

// Faces come in the order +x, -x, +y, -y, +z, -z; s runs across and t down, from -1 to 1.
std::array<float, 3> CubeDirection(size_t face, float s, float t) {
  // The middle of each face, s = t = 0, is its axis. On the four sides y is -t, so the top row
  // looks upwards: face 0 at t = -1 gives (1, 1, 0).
  const std::array<std::array<float, 3>, 6> directions = {
      {{1, -t, -s}, {-1, -t, s}, {s, 1, t}, {s, -1, -t}, {s, -t, 1}, {-s, -t, -1}}};
  return directions[face];
}

// The library's writer compresses unless a global says otherwise, and the engine reads no compressed files.
Bytes TgaOf(const Canvas& picture, bool grey) {
  constexpr uint8_t kTrueColor = 2, kGreyscale = 3, kAlphaBits = 8;
  ByteWriter file;
  file.Zeros(2);
  file.U8(grey ? kGreyscale : kTrueColor);
  file.Zeros(9);
  file.U16(picture.Width());
  file.U16(picture.Height());
  file.U8(grey ? 8 : 32);
  // The descriptor holds only the number of alpha bits. Its bit for a top-down picture stays
  // unset, which is why the rows below are written from the last to the first.
  file.U8(grey ? 0 : kAlphaBits);
  for (int y = picture.Height() - 1; y >= 0; --y)
    for (int x = 0; x < picture.Width(); ++x)
      grey ? file.U8(ToByte(picture.At(x, y).Brightness())) : WriteBgra(file, picture.At(x, y));
  return file.Written();
}

// Has the signature that stb wants for its output. It may be called many times for one picture,
// and the pieces join up in the writer.
void AppendTo(void* writer, void* data, int size) {
  static_cast<ByteWriter*>(writer)->Append({static_cast<const uint8_t*>(data), static_cast<size_t>(size)});
}

}  // namespace

Bytes Dds(const Canvas& picture, DdsOptions options) { return DdsOfFaces({picture}, options); }

Bytes CubeDds(int size, const std::function<Color(float x, float y, float z)>& shader, DdsOptions options) {
  std::vector<Canvas> faces;
  for (size_t face = 0; face < 6; ++face)
    faces.push_back(Picture(size, size, [&](Point uv) {
      const auto [x, y, z] = CubeDirection(face, 2 * uv.x - 1, 2 * uv.y - 1);
      // Points on the cube lie up to the square root of 3 from its middle, so they are scaled to
      // unit length for the shader.
      const float length = std::hypot(x, y, z);
      return shader(x / length, y / length, z / length);
    }));
  return DdsOfFaces(faces, options);
}

Bytes Tga(const Canvas& picture) { return TgaOf(picture, false); }

Bytes GreyTga(const Canvas& picture) { return TgaOf(picture, true); }

Bytes Bmp(const Canvas& picture) {
  Bytes rgb;
  // Alpha is dropped, not blended: a clear pixel shows its bare colour.
  for (const Color& c : picture.Pixels()) rgb.insert(rgb.end(), {ToByte(c.r), ToByte(c.g), ToByte(c.b)});
  ByteWriter file;
  stbi_write_bmp_to_func(AppendTo, &file, picture.Width(), picture.Height(), 3, rgb.data());
  return file.Written();
}

Bytes Png(const Canvas& picture) {
  ByteWriter file;
  // A stride of 0 tells stb that the rows are tightly packed. The temporary bytes live until the
  // call has returned.
  stbi_write_png_to_func(AppendTo, &file, picture.Width(), picture.Height(), 4, RgbaBytes(picture).data(), 0);
  return file.Written();
}

Bytes RgbaBytes(const Canvas& picture) {
  Bytes bytes;
  bytes.reserve(4 * picture.Pixels().size());
  for (const Color& color : picture.Pixels())
    for (const float channel : {color.r, color.g, color.b, color.a}) bytes.push_back(ToByte(channel));
  return bytes;
}

}  // namespace bake

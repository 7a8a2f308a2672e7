#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

// A grid of bytes that can be painted: one of its own, or one laid over the texels of a locked texture. Coordinates
// must lie inside it, except those of Sample.
struct BYTEMAP {
  uint8_t* data = nullptr;
  int width = 0;
  int height = 0;
  int stride = 0;                      // bytes from one element to the next
  int pitch = 0;                       // bytes from one row to the next
  int format = 0;                      // a TextureFormat; the IMGFMT_ code for a map read from a TGA file
  std::unique_ptr<uint8_t[]> storage;  // null when the bytes are borrowed

  void Attach(uint8_t* bytes, int newWidth, int newHeight, int newPitch, int textureFormat);
  void Reset() { *this = {}; }
  void FreeData();

  // The channel picks one byte of a wider element.
  void Set(int x, int y, uint8_t value, int channel = 0) { Element(x, y)[channel] = value; }
  uint8_t Get(int x, int y) const { return *Element(x, y); }
  // The element at (u, v) in 0..1; the nearest edge element outside that, and 0 for an empty map.
  uint8_t Sample(float u, float v) const;
  void AddSat(int x, int y, int amount);
  void SubSat(int x, int y, int amount) { AddSat(x, y, -amount); }
  void Fill(uint8_t value);

  // Writes a TEXFMT_A8 or TEXFMT_A8R8G8B8 map. 0, or -1 for any other format and when writing fails.
  int SaveDds(std::string_view path) const;

  uint8_t* Element(int x, int y) const { return data + static_cast<ptrdiff_t>(y) * pitch + x * stride; }
};

// A map of zeros, one byte to an element.
BYTEMAP ByteMapCreate(int width, int height, int format);
// The pixels of an 8-bit TGA file, top row first.
std::optional<BYTEMAP> ByteMapLoadTga(std::string_view path);

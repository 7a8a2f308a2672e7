#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

// A grid of floats with the tools that shape a height field: one of its own, or one laid over the terrain's.
struct FLTGRID {
  float* data = nullptr;
  int width = 0;
  int height = 0;
  int stride = 0;                    // bytes from one cell to the next
  int pitch = 0;                     // bytes from one row to the next
  std::unique_ptr<float[]> storage;  // null when the cells are borrowed

  void Attach(float* cells, int newWidth, int newHeight, int newStride = sizeof(float));
  void Reset() { *this = {}; }
  void FreeData();

  float& At(int x, int y) const { return data[(static_cast<size_t>(y) * pitch + x * stride) / sizeof(float)]; }

  void Fill(float value);
  void Add(float value);
  void FlipVertical();
  // Fractal noise between low and high, its features about `scale` cells wide. Seeds the shared random generator anew.
  void FillNoise(int seed, float persistence, float scale, float low, float high);
  // Cell = base + scale * pixel, from the picture's bottom row up. Cells that it does not cover keep their values.
  // False, changing nothing, when the picture does not load.
  bool LoadHeightsTga(std::string_view path, float scale, float base);
  // Moves cells towards the weighted average of their neighbourhood: not at all at strength 0, all the way at 10.
  void Smooth(float strength);
  void SmoothCell(int x, int y, float strength);
};

// A grid of zeros.
FLTGRID FltGridCreate(int width, int height);
FLTGRID FltGridCopy(const FLTGRID& grid);

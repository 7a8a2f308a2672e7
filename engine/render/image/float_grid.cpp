/*
 * Builds and reshapes grids of floats that own their cells or lie over borrowed ones. Whole-grid
 * edits reach cells through At, so they work with any stride and pitch. Smooth and SmoothCell
 * share one kernel, the first reading a snapshot and the second the live cells.
 */
#include "engine/render/image/float_grid.h"

#include <algorithm>

#include "engine/platform/noise.h"
#include "engine/render/image/byte_map.h"

namespace {

constexpr float kFullStrength = 10;

void ForEachCell(const FLTGRID& grid, auto visit) {
  for (int y = 0; y < grid.height; ++y)
    for (int x = 0; x < grid.width; ++x) visit(x, y);
}

bool Contains(const FLTGRID& grid, int x, int y) { return x >= 0 && x < grid.width && y >= 0 && y < grid.height; }

// The weights add up to 1 (0.25 + 4 * 0.125 + 4 * 0.0625) and a neighbour outside the grid counts
// as the centre, so flat ground stays flat up to the border. With centre 0, sides 8 and corners 0
// the average is 4, and strength 5 gives 2.
float Smoothed(const FLTGRID& grid, int x, int y, float strength) {
  const float centre = grid.At(x, y);
  const auto at = [&](int dx, int dy) { return Contains(grid, x + dx, y + dy) ? grid.At(x + dx, y + dy) : centre; };
  const float sides = at(-1, 0) + at(1, 0) + at(0, -1) + at(0, 1);
  const float corners = at(-1, -1) + at(1, -1) + at(-1, 1) + at(1, 1);
  const float average = 0.25f * centre + 0.125f * sides + 0.0625f * corners;
  return centre + std::clamp(strength, 0.0f, kFullStrength) / kFullStrength * (average - centre);
}

}  // namespace

// Replaces the whole struct, which frees cells the grid owned; the new cells must not be those.
void FLTGRID::Attach(float* cells, int newWidth, int newHeight, int newStride) {
  *this = {cells, newWidth, newHeight, newStride, newWidth * newStride, nullptr};
}

void FLTGRID::FreeData() {
  if (storage) Reset();
}

void FLTGRID::Fill(float value) {
  ForEachCell(*this, [&](int x, int y) { At(x, y) = value; });
}

void FLTGRID::Add(float value) {
  ForEachCell(*this, [&](int x, int y) { At(x, y) += value; });
}

void FLTGRID::FlipVertical() {
  for (int y = 0; y < height / 2; ++y)
    for (int x = 0; x < width; ++x) std::swap(At(x, y), At(x, height - 1 - y));
}

void FLTGRID::FillNoise(int seed, float persistence, float scale, float low, float high) {
  SLNOISE noise;
  noise.Init();
  noise.SetStride(seed);
  ForEachCell(*this, [&](int x, int y) {
    At(x, y) = low + (noise.Fractal2d(x / scale, y / scale, persistence) + 1) * 0.5f * (high - low);
  });
}

bool FLTGRID::LoadHeightsTga(std::string_view path, float scale, float base) {
  if (path.empty()) return false;
  const std::optional<BYTEMAP> map = ByteMapLoadTga(path);
  if (!map) return false;
  // A picture taller than the grid gives up its bottom rows.
  const int rows = std::min(height, map->height);
  const int columns = std::min(width, map->width);
  // With 6 picture rows and 4 grid rows, grid row 0 takes picture row 3 and grid row 3 takes
  // picture row 0.
  for (int y = 0; y < rows; ++y)
    for (int x = 0; x < columns; ++x) At(x, y) = base + scale * map->Get(x, rows - 1 - y);
  return true;
}

void FLTGRID::Smooth(float strength) {
  // Without the copy, cells visited later would average neighbours that are already smoothed.
  const FLTGRID before = FltGridCopy(*this);
  ForEachCell(*this, [&](int x, int y) { At(x, y) = Smoothed(before, x, y, strength); });
}

void FLTGRID::SmoothCell(int x, int y, float strength) {
  if (Contains(*this, x, y)) At(x, y) = Smoothed(*this, x, y, strength);
}

FLTGRID FltGridCreate(int width, int height) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  auto cells = std::make_unique<float[]>(static_cast<size_t>(width) * height);
  FLTGRID grid;
  // Attach clears storage, so ownership is handed over only afterwards. Moving the pointer leaves
  // the cells where they are, and data stays valid.
  grid.Attach(cells.get(), width, height);
  grid.storage = std::move(cells);
  return grid;
}

FLTGRID FltGridCopy(const FLTGRID& grid) {
  FLTGRID copy = FltGridCreate(grid.width, grid.height);
  ForEachCell(grid, [&](int x, int y) { copy.At(x, y) = grid.At(x, y); });
  return copy;
}

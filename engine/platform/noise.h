#pragma once

// Two-dimensional value noise. It depends on the stride alone, never on the random generator.
class SLNOISE {
 public:
  static constexpr int kOctaves = 6;

  // Sets the stride to 0, and seeds the shared random generator anew.
  void Init();
  // The lattice's row multiplier, which serves as the seed.
  void SetStride(int rowStride) { stride = rowStride; }

  // All octaves, each weighing `persistence` times the one before.
  float Fractal2d(float x, float y, float persistence) const;
  float InterpolatedNoise2d(int octave, float x, float y) const;
  float SmoothNoise2d(int octave, int x, int y) const;

 private:
  int stride = 0;
};

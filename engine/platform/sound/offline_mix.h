#pragma once

#include <vector>

// Mixing into memory instead of to a sound card, for tests. Sounds then advance only as far as they are mixed.

inline constexpr int kOfflineMixRate = 44100;

struct StereoFrame {
  float left = 0, right = 0;
};

// Takes effect at the next Ds2Init.
void Ds2SetOfflineMixing(bool offline);
// The next stretch of the mix; silence unless the layer was started offline.
std::vector<StereoFrame> Ds2MixOffline(int frames);

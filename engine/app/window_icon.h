#pragma once

#include <cstdint>
#include <vector>

constexpr int kWindowIconSide = 64;

// An archery target, as ARGB pixels.
std::vector<uint32_t> DrawWindowIcon();

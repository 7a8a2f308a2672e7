#pragma once

#include <array>
#include <string_view>

#include "engine/platform/managed_res.h"

class I3DTEXTURE2;

// The frames of an animated texture, from files numbered 000 to 031.
class TEXSEQUENCE {
 public:
  static constexpr int kMaxFrames = 32;

  void Init() { Release(); }
  // Replaces the frames with base + "000", base + "001" and so on, up to the first that is missing. Gives their count.
  int Load(std::string_view base);
  void Release() { *this = {}; }

  int Count() const { return count; }
  // Null for a frame that it does not have.
  I3DTEXTURE2* Frame(int index) const;

 private:
  std::array<ResRef<I3DTEXTURE2>, kMaxFrames> frames;
  int count = 0;
};

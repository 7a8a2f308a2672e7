#pragma once

#include "tools/bake/kit/paint.h"

namespace bake::menu {

enum class Emblem {
  kArchery,  // a drawn bow
  kRifle,    // a target under cross hairs
  kSkeet,    // two clays
  kTrap,     // a breaking clay
  kZelcoin,
  kGlintcoin,
  kStar,
  kTrophy,
  kChart,
  kCog,
  kDoor,
  kNews,
  kQuestion,
  kFern,
  kWarning,
  kPlay,
  kSpeaker,
  kMonitor,
};

// A square picture of any size, raised and lit, on a clear ground.
Canvas EmblemPicture(Output& out, Emblem emblem, int size);

}  // namespace bake::menu

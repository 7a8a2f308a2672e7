#pragma once

#include <cal3d/coreanimation.h>
#include <cal3d/coretrack.h>

#include <memory>

// cal3d never frees the tracks of a core animation. This reference does, so it must be the last one to go.

struct CalFreeAnimation {
  void operator()(CalCoreAnimation* animation) const {
    for (CalCoreTrack* track : animation->getListCoreTrack()) {
      track->destroy();
      delete track;
    }
    animation->getListCoreTrack().clear();
    explicitDecRef(animation);
  }
};

using CalOwnedAnimation = std::unique_ptr<CalCoreAnimation, CalFreeAnimation>;

// Null stays null.
inline CalOwnedAnimation CalOwn(const CalCoreAnimationPtr& animation) {
  return CalOwnedAnimation(animation ? explicitIncRef(animation.get()) : nullptr);
}

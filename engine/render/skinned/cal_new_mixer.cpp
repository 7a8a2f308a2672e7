#include "engine/render/skinned/cal_new_mixer.h"

#include <cal3d/corekeyframe.h>
#include <cal3d/coretrack.h>

#include <algorithm>
#include <cmath>

#include "engine/platform/convert.h"

namespace {

bool HasKeyframes(CalCoreAnimation& animation) {
  const std::list<CalCoreTrack*>& tracks = animation.getListCoreTrack();
  return !tracks.empty() && tracks.front()->getCoreKeyframeCount() > 0;
}

// An animation whose keyframes stop short of its end gets the first ones again there, so it loops without a jump.
void CloseLoop(CalCoreAnimation& animation) {
  CalCoreTrack& first = *animation.getListCoreTrack().front();
  if (first.getCoreKeyframe(first.getCoreKeyframeCount() - 1)->getTime() >= animation.getDuration()) return;
  for (CalCoreTrack* track : animation.getListCoreTrack()) {
    auto* closing = new CalCoreKeyframe(*track->getCoreKeyframe(0));
    closing->setTime(animation.getDuration());
    track->addCoreKeyframe(closing);
  }
}

bool IsSynchronous(CalAnimationCycle& cycle) { return cycle.getState() == CalAnimation::STATE_SYNC; }
float DurationOf(CalAnimationCycle& cycle) { return cycle.getCoreAnimation()->getDuration(); }

}  // namespace

CALNEWMIXER::CALNEWMIXER(CalModel& model)
    : model(model),
      active(model.getCoreModel()->getCoreAnimationCount()),
      cycles(model.getCoreModel()->getCoreAnimationCount()) {}

std::optional<CALNEWMIXER::Slot> CALNEWMIXER::FindSlot(int id) {
  if (IsIndexOf(id, cycles)) return Slot{cycles[id], active[id]};
  CalError::setLastError(CalError::INVALID_HANDLE, "CalNewMixer", __LINE__);
  return {};
}

void CALNEWMIXER::BlendCycle(int id, float weight, float delay) {
  const std::optional<Slot> slot = FindSlot(id);
  if (!slot) return;
  if (slot->active) {
    slot->cycle->blend(weight, delay);
    slot->cycle->checkCallbacks(0, &model);
    return;
  }
  CalCoreAnimation& animation = *model.getCoreModel()->getCoreAnimation(id);
  if (weight == 0 || !HasKeyframes(animation)) return;
  CloseLoop(animation);
  slot->cycle.emplace(&animation).blend(weight, delay);
  slot->active = true;
}

bool CALNEWMIXER::ClearCycle(int id, float delay) {
  const std::optional<Slot> slot = FindSlot(id);
  if (!slot) return false;
  if (slot->cycle) {
    slot->cycle->setAsync(animationTime, animationDuration);
    slot->cycle->blend(0, delay);
    slot->cycle->checkCallbacks(0, &model);
  }
  return true;
}

void CALNEWMIXER::SetCycleTime(int id, float time) {
  if (const std::optional<Slot> slot = FindSlot(id); slot && slot->cycle)
    slot->cycle->setAsync(time, DurationOf(*slot->cycle));
}

void CALNEWMIXER::Reset() {
  std::fill(active.begin(), active.end(), 0);
  for (std::optional<CalAnimationCycle>& cycle : cycles) cycle.reset();
  animationTime = animationDuration = 0;
}

void CALNEWMIXER::AdvanceTime(float deltaTime) {
  animationTime = animationDuration == 0 ? 0 : animationTime + deltaTime;
  if (animationDuration != 0 && animationTime >= animationDuration)
    animationTime = std::fmod(animationTime, animationDuration);
  if (animationTime < 0) animationTime += animationDuration;
}

void CALNEWMIXER::updateAnimation(float deltaTime) {
  AdvanceTime(deltaTime);
  float totalWeight = 0, weightedDurations = 0;
  for (size_t id = 0; id < active.size(); ++id) {
    if (!active[id]) continue;
    CalAnimationCycle& cycle = *cycles[id];
    active[id] = cycle.update(deltaTime);
    if (!active[id]) {
      cycle.completeCallbacks(&model);
      continue;
    }
    if (IsSynchronous(cycle)) {
      totalWeight += cycle.getWeight();
      weightedDurations += cycle.getWeight() * DurationOf(cycle);
    }
    cycle.checkCallbacks(animationTime, &model);
  }
  animationDuration = totalWeight > 0 ? weightedDurations / totalWeight : 0;
}

float CALNEWMIXER::TimeOf(CalAnimationCycle& cycle) const {
  if (!IsSynchronous(cycle)) return cycle.getTime();
  return animationDuration == 0 ? 0 : DurationOf(cycle) * animationTime / animationDuration;
}

void CALNEWMIXER::BlendIntoBones(CalAnimationCycle& cycle, const std::vector<CalBone*>& bones) const {
  const float time = TimeOf(cycle);
  for (CalCoreTrack* track : cycle.getCoreAnimation()->getListCoreTrack()) {
    // A shared animation may have been made for a larger skeleton.
    if (!IsIndexOf(track->getCoreBoneId(), bones)) continue;
    CalVector translation;
    CalQuaternion rotation;
    track->getState(time, translation, rotation);
    bones[track->getCoreBoneId()]->blendState(cycle.getWeight(), translation, rotation);
  }
}

void CALNEWMIXER::updateSkeleton() {
  CalSkeleton* skeleton = model.getSkeleton();
  if (!skeleton) return;
  skeleton->clearState();
  for (size_t id = 0; id < active.size(); ++id)
    if (active[id]) BlendIntoBones(*cycles[id], skeleton->getVectorBone());
  skeleton->lockState();
  skeleton->calculateState();
}

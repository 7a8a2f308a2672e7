#pragma once

#include <cal3d/cal3d.h>

#include <optional>
#include <vector>

// Blends looping animations. Unlike cal3d's own mixer it has a fixed slot for each, so playing allocates nothing.
// Synchronous cycles share one phase, which goes round in their weighted mean duration. A bad id is recorded in cal3d's
// last error and changes nothing.
class CALNEWMIXER final : public CalAbstractMixer {
 public:
  explicit CALNEWMIXER(CalModel& model);

  bool isDefaultMixer() override { return false; }
  void updateAnimation(float deltaTime) override;
  void updateSkeleton() override;

  // Fades a cycle towards a weight over `delay` seconds.
  void BlendCycle(int id, float weight, float delay);
  // Fades it out, at the pace that it has now.
  bool ClearCycle(int id, float delay);
  // Puts a synchronous cycle on a clock of its own, from this time.
  void SetCycleTime(int id, float time);
  // Stops every cycle at once and starts the phase again, as a new mixer has it.
  void Reset();

 private:
  // The flags are apart from the cycles, so that a frame reads one short row of them and touches only the cycles that
  // play: a herd of hundreds has no room in the cache for every idle slot of every animal.
  struct Slot {
    std::optional<CalAnimationCycle>& cycle;
    char& active;
  };

  std::optional<Slot> FindSlot(int id);
  void AdvanceTime(float deltaTime);
  float TimeOf(CalAnimationCycle& cycle) const;
  void BlendIntoBones(CalAnimationCycle& cycle, const std::vector<CalBone*>& bones) const;

  CalModel& model;
  float animationTime = 0;
  float animationDuration = 0;
  std::vector<char> active;  // one for each animation
  std::vector<std::optional<CalAnimationCycle>> cycles;
};

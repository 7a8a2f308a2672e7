#pragma once

#include <optional>

#include "engine/scene/props/static_object.h"

// A static object whose model is read in the background, and fades in when it has arrived. At most 250 can wait at a
// time; one beyond that stays without a model.
class STATICOBJECTDEFER : public STATICOBJECT {
  ENT_CLASS(STATICOBJECTDEFER, STATICOBJECT, "StaticObjectDefer");

 public:
  int Start() override;
  int Update(float dt) override;
  int Draw() override;

  bool IsWaiting() const { return slot.has_value(); }
  float Opacity() const { return fadePeriod > 0 ? 1 - fadeTimer / fadePeriod : 1; }

 private:
  static constexpr float kFadePeriod = 0.5f;

  static void RegisterProperties(PropertyList<STATICOBJECTDEFER>& props);
  static void OnRegisterClass(std::string_view dataPath);
  static void OnUnloadClass();
  void OnDestroy() override;
  void ReleaseSlot();
  void TakeModel();

  std::optional<int> slot;
  float fadeTimer = 0;  // seconds left
  float fadePeriod = kFadePeriod;
};

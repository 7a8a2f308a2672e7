#pragma once

#include <gmock/gmock.h>

#include <string>

#include "engine/entity/entity.h"
#include "engine/world/view/scene_view.h"
#include "tests/harness/harness.h"

// A camera of 60 degrees that is told where to look.
class SkyCamera : public ENTTYPICAL {
  ENT_CLASS(SkyCamera, ENTTYPICAL, "SkyCamera");

 public:
  void Look(VECTOR3 eye, VECTOR3 direction) {
    pos = eye;
    modelMatrix = Mat4ObjectLookAt(eye, eye + direction);
  }
};

// The program with a camera at the origin that looks along +Z into the black.
class SkyStage : public Harness {
 public:
  explicit SkyStage(HarnessOptions options = {}) : Harness(WithCamera(std::move(options))) {
    EntDestroyTree(gEngine.cursor);
    scene.color = {};
    scene.entCamera = &camera;
  }
  static HarnessOptions Drawing() { return {.draw = true, .width = 640, .height = 480}; }

  // Loads and starts one entity. Its keys are separated by spaces.
  template <class T>
  T& Add(const std::string& name, std::string keys = "") {
    std::replace(keys.begin(), keys.end(), ' ', '\n');
    WriteFile(name + ".ini",
              "[Entities]\n" + name + " " + T::classDesc.name + "\n[" + name + "]\nname=" + name + "\n" + keys + "\n");
    Lua("Game.LoadEntitiesIni('" + name + ".ini')");
    return Find<T>(name);
  }

  ENTSCENEVIEW& scene = Find<ENTSCENEVIEW>("Scene");
  SkyCamera& camera = Create<SkyCamera>("Camera", gEngine.root);

 private:
  static HarnessOptions WithCamera(HarnessOptions options) {
    options.changeParts = [](GameParts& parts) { parts.classes.push_back(Publish<SkyCamera>()); };
    return options;
  }
};

MATCHER_P2(IsNearVector, expected, tolerance, "") {
  *result_listener << arg.x << ", " << arg.y << ", " << arg.z;
  return Vec3Distance(arg, expected) <= tolerance;
}
inline auto IsAbout(VECTOR3 expected, float tolerance = 1e-3f) { return IsNearVector(expected, tolerance); }

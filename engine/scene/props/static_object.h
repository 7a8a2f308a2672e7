#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/entity/ent_typical.h"
#include "engine/platform/managed_res.h"

class MDL3EX;

// A placed prop: a shared static model that stops rays and lights up at night. Also the base of all else that is drawn
// with one such model. A change of place, angles or scale takes effect at the next Recalc.
class STATICOBJECT : public ENTTYPICAL {
  ENT_CLASS(STATICOBJECT, ENTTYPICAL, "StaticObject");

 public:
  static constexpr size_t kFileNameSize = 260;

  static void SetDrawInReflections(bool on) { drawInReflections = on; }

  int Init() override;
  // Loads `modelFile`. Without it the object draws nothing and is hit as a unit cube.
  int Start() override;
  int Recalc() override;
  int Draw() override;
  int DrawReflection() override;

  void SetYaw(float angle) override { yaw = angle; }
  float GetYaw() const override { return yaw; }
  void SetPitch(float angle) override { pitch = angle; }
  float GetPitch() const override { return pitch; }

  uint32_t GetHitQueries() const override { return kHitByAll; }
  // A hit replaces an earlier result, however near that was.
  int CollisionQuery(ENTCOLLISIONQUERY& query) override;
  std::optional<float> RayHitTest(VECTOR3 origin, VECTOR3 direction) override;

  // Whether the time of day has the lights on.
  bool AreLightsOn() const;

  float yaw = 0;  // applied in this order, after the scale
  float pitch = 0;
  float roll = 0;
  VECTOR3 scale = {1, 1, 1};
  ResRef<MDL3EX> model;   // may be null, and may have no nodes
  std::string modelFile;  // below ENTTYPICAL::gDp
  bool clsnBox = false;   // stored only
  float visFactor = 1;    // multiplies the distances up to which the model is seen
  int flashPhase = 0;
  float lightsOn = kDusk;  // fractions of a day
  float lightsOff = kDawn;
  bool fogEnable = true;
  int mapIcon = -1;   // none
  int alphaRef = -1;  // the materials' own

 protected:
  // Runs of the property list that derived classes share.

  // "Position:" with pos, agl and aglOffset, then "Orientation:" with yaw, pitch and roll.
  static void AddPlacement(PropertyList<STATICOBJECT> props);
  // The second of those groups alone.
  static void AddOrientation(PropertyList<STATICOBJECT> props);
  // "Misc:" with scale, modelFile, visFactor and clsnBox.
  static void AddModel(PropertyList<STATICOBJECT> props);
  // lightsOn and lightsOff.
  static void AddLightTimes(PropertyList<STATICOBJECT> props);

  // The steps of Start and Draw, for a class that comes by its model or draws it in another way.

  void FindTimeOfDay();
  // Takes the model and its bounds. For null it warns that the path was not found.
  void SetModel(ResRef<MDL3EX> loaded, std::string_view path);
  // Start with a model that the caller has loaded already, named by `path` for the warning.
  void StartWithModel(ResRef<MDL3EX> loaded, std::string_view path);
  // Brings the world matrix up to date where the object has EF_PARENTRELATIVE.
  void FollowParent();
  // Sets the shared model's lights, glows and shadow switch for this object. There must be a model.
  void SetModelSwitches() const;
  // Draws the model there with its switches as they are, within the distance that visFactor allows.
  void DrawModelAt(const MAT4& matrix) const;

  static void RegisterProperties(PropertyList<STATICOBJECT>& props);
  static void OnResetClass();
  static void OnUnloadClass();

 private:
  static constexpr float kDusk = 19.0f / 24;
  static constexpr float kDawn = 6.0f / 24;

  bool HasGeometry() const;
  bool IsHitBySegment(ENTCOLLISIONQUERY& query) const;
  // Where the segment first meets the model's collision triangles.
  std::optional<VECTOR3> PickModel(VECTOR3 from, VECTOR3 to) const;

  static inline bool drawInReflections = false;
};

#pragma once

#include "engine/entity/ent_base.h"

class ENTGROUND;
class SLDATAPATH;

// An entity with a place in the world. It stores its properties, but each class declares its own list.
class ENTTYPICAL : public ENTBASE {
  ENT_BASE_CLASS(ENTTYPICAL, ENTBASE);

 public:
  // The folder of the assets of all positioned entities: the data path of the class that was registered last.
  static SLDATAPATH gDp;

  // The entity named "Terrain", from the first Start or SnapToTerrain that finds it until it is removed or the classes
  // are reset. May be null.
  static ENTGROUND* CachedTerrain();
  static void ForgetTerrain();
  // The height of that terrain under a point; 0 without one.
  static float GroundHeight(VECTOR3 point);

  // Looks for the terrain and makes the bounding box the unit cube. Gives 0.
  int Start() override;
  int OnEntityRemoved(ENTBASE& other) override;
  // The name and the bounding box, where the class has ECF_DRAWDEV.
  int DrawDev() override;
  // Recalculates on GE_RECALC.
  int GameEvent(int code, const GameEventData& data) override;
  void LoadProps(std::string_view file) override { LoadSection(file); }
  [[nodiscard]] bool SaveProps(std::string_view file) override { return SaveSection(file); }

  void SetPos(VECTOR3 position) override { pos = position; }
  const VECTOR3* GetPos() const override { return &pos; }
  void ScalePosition(VECTOR3 factors) override { pos = Vec3MulComponents(pos, factors); }
  const MAT4& GetModelMatrix() const override { return modelMatrix; }
  const MAT4& GetLocalMatrix() const override { return localMatrix; }
  const MAT4& GetWorldMatrix() const override { return worldMatrix; }
  // 60 degrees, along the model matrix.
  std::optional<ENTVIEWINFO> GetView() override;

  const BOX3* GetBoundingBox() const override { return &boundingBox; }
  const BOX3* GetCollisionBox() const override { return &collisionBox; }
  bool SetCollisionBox(const BOX3& box) override;
  int GetCollisionCats() const override { return clsnCats; }
  int GetCollideCats() const override { return collideCats; }
  int CollisionQuery(ENTCOLLISIONQUERY& query) override;
  bool Pick(ENTPICKQUERY& query) override;
  // Tests the collision box, but gives the distance to `pos`.
  std::optional<float> RayHitTest(VECTOR3 origin, VECTOR3 direction) override;
  std::optional<float> RayHitTestMax(VECTOR3 origin, VECTOR3 direction, float maxDistance) override;

  void SetIntValue(int value) override { intValue = value; }
  int GetIntValue() const override { return intValue; }
  virtual int GetIntValue2() const { return intValue2; }

  // A position whose y is the height above the terrain.
  virtual void SetAglPos(VECTOR3 position);
  virtual VECTOR3 CopyAglPos() const;
  // With `agl` set, puts the entity aglOffset above the terrain.
  void SnapToTerrain();

  virtual void SetPitch(float angle) {}
  virtual float GetPitch() const { return 0; }
  // The model matrix without its translation.
  virtual void SetModelRotation(const MAT4& rotation);
  virtual MAT4 CopyModelRotation() const;
  virtual void EnableControl(bool enable) {}

  // In the debug font, at the entity's place on the screen.
  void DrawLabel(std::string_view text) const;

  VECTOR3 pos;
  bool agl = false;                   // the height follows the terrain
  float aglOffset = 0;                // above the terrain
  MAT4 localMatrix = Mat4Identity();  // relative to the parent
  MAT4 worldMatrix = Mat4Identity();
  MAT4 modelMatrix = Mat4Identity();          // what the entity is drawn with
  BOX3 boundingBox{{}, {0.1f, 0.1f, 0.1f}};   // model space
  BOX3 collisionBox{{}, {0.1f, 0.1f, 0.1f}};  // world space
  int intValue = -1;
  int intValue2 = 0;
  int gamepadIndex = -1;  // none
  int clsnCats = 0;
  int collideCats = 0;

 private:
  void FindTerrain();
};

// What positioned entities need of a terrain. The terrain classes derive from it.
class ENTGROUND : public ENTTYPICAL {
  ENT_BASE_CLASS(ENTGROUND, ENTTYPICAL);

 public:
  ENTGROUND();
  ~ENTGROUND() override;

  // The height of the ground at the point's x and z.
  virtual float HeightAt(VECTOR3 point) const = 0;
};

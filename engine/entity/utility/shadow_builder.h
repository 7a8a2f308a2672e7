#pragma once

#include <optional>
#include <string>

#include "engine/entity/ent_typical.h"
#include "engine/render/image/image.h"

// A developer's tool that bakes the terrain's shadow map, one texel a frame: it stands on the texel as the first
// viewport's camera and looks at the sun. Where anything covers the magenta that it clears to, there is shadow.
class ENTSHADOWBUILDER : public ENTTYPICAL {
  ENT_CLASS(ENTSHADOWBUILDER, ENTTYPICAL, "ShadowBuilder");

 public:
  int Init() override;
  int Start() override { return 0; }
  int Recalc() override { return 0; }
  int Update(float dt) override;
  int Draw() override;
  std::optional<ENTVIEWINFO> GetView() override;

 private:
  static void RegisterProperties(PropertyList<ENTSHADOWBUILDER>& props);
  void OnDestroy() override;

  void BeginBake();
  void EndBake();
  void SaveImage() const;

  std::string outputFile;       // empty: "ShadowMap.tga" in the user's folder
  std::optional<IMGBUF> image;  // while a bake runs
  int column = 0;
  int row = 0;
  bool texelDrawn = false;  // not until the first frame of a bake
  VECTOR3 sunPosition;
};

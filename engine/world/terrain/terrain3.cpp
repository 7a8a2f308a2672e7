/*
 * Draws the core in splat mode and hands it the entity's position and layers. Super::Start has to
 * build the core before the layers can be loaded into it; that call also reaches this class's
 * Recalc, which sets the core's position. SaveProps writes the heights and masks along with the
 * properties.
 */
#include "engine/world/terrain/terrain3.h"

#include "engine/entity/entity.h"
#include "engine/platform/files/data_path.h"
#include "engine/render/kernel/device.h"
#include "engine/world/terrain/terrain_core.h"

void ENTTERRAIN3::RegisterProperties(PropertyList<ENTTERRAIN3>& props) {
  AddName(props);
  AddDrawLayer(props);
  props.Vector3("pos", &Self::pos);
  AddGridProperties(props);
  AddBrushProperties(props);
  props.Caption("Texture Layers:");
  props.Int("diffTileX", &Self::diffTileX, 16);
  props.Int("diffTileZ", &Self::diffTileZ, 16);
  TerrainLayerFiles::AddProperties(props);
  props.Int("maxAnisotropic", &Self::maxAnisotropic, 1).Range(1, 16, 1);
  AddDebugProperties(props);
  AddCommands(props);
}

int ENTTERRAIN3::Start() {
  Super::Start();
  layerFiles.Load(core->layers, gDp.Root());
  return 1;
}

int ENTTERRAIN3::Recalc() {
  if (core) core->position = pos;
  return Super::Recalc();
}

int ENTTERRAIN3::Draw() {
  if (!core || !ShouldDraw()) return kVisitChildren;
  core->splatMode = true;
  core->diffuseTiling = diffTileX;
  // The device's limit is swapped for this draw only and then put back, so that other draws keep
  // theirs.
  const int anisotropy = std::exchange(gD3d.maxAnisotropy, maxAnisotropic);
  DrawCore(drawCloudShadows);
  gD3d.maxAnisotropy = anisotropy;
  return kVisitChildren;
}

bool ENTTERRAIN3::SaveProps(std::string_view file) {
  bool saved = Super::SaveProps(file);
  if (core) {
    // &= does not short-circuit, so each save is tried even after another has failed, and one
    // failure is enough to set EF_MODIFIED.
    saved &= TerSaveElevation(*core, gDp.Make(mapName));
    saved &= layerFiles.SaveMasks(core->layers, gDp.Root());
  }
  if (!saved) SetFlags(EF_MODIFIED);
  return saved;
}

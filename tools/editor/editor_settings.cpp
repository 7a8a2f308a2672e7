/*
 * Ties the editor's stored settings to property names, so that a property list can reach the
 * fields by name; the number or flag after a field goes with the property.
 */
#include "tools/editor/editor_settings.h"

#include "engine/property/property_list.h"

void EditorSettings::RegisterProperties(PropertyList<EditorSettings>& props) {
  using Self = EditorSettings;
  props.Float("rndYawMin", &Self::rndYawMin);
  // 6.283185 is a full turn in radians.
  props.Float("rndYawMax", &Self::rndYawMax, 6.283185f);
  props.Float("rndPitchMin", &Self::rndPitchMin, 0.1f);
  props.Float("rndPitchMax", &Self::rndPitchMax, -0.1f);
  // Scales go in one component at a time, so each axis has its own name and number.
  props.Float("rndScaleMin.x", PROP_FIELD(rndScaleMin.x), 0.5f);
  props.Float("rndScaleMin.y", PROP_FIELD(rndScaleMin.y), 0.5f);
  props.Float("rndScaleMin.z", PROP_FIELD(rndScaleMin.z), 0.5f);
  props.Float("rndScaleMax.x", PROP_FIELD(rndScaleMax.x), 2);
  props.Float("rndScaleMax.y", PROP_FIELD(rndScaleMax.y), 2);
  props.Float("rndScaleMax.z", PROP_FIELD(rndScaleMax.z), 2);
  props.Vector3("rndPosMin", &Self::rndPosMin);
  props.Vector3("rndPosMax", &Self::rndPosMax);
  props.Bool("highlightHoveredEntities", &Self::highlightHoveredEntities, true);
  props.Bool("terrainSelectable", &Self::terrainSelectable, true);
}

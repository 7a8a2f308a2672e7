/*
 * Ties six integer fields of GameParams to property names spelled exactly like the fields, so that
 * a property list can reach them by name.
 */
#include "game/session/records/game_params.h"

#include "engine/property/property_list.h"

void GameParams::RegisterProperties(PropertyList<GameParams>& props) {
  props.Int("rodPointsPound", &GameParams::rodPointsPound, 5);
  props.Int("rodPointsSpecies", &GameParams::rodPointsSpecies, 10);
  props.Int("bowPointsPound", &GameParams::bowPointsPound, 5);
  props.Int("bowPointsSpecies", &GameParams::bowPointsSpecies, 10);
  props.Int("spearPointsPound", &GameParams::spearPointsPound, 5);
  props.Int("spearPointsSpecies", &GameParams::spearPointsSpecies, 10);
}

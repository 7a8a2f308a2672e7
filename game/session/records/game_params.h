#pragma once

template <class T>
class PropertyList;

// The points for a fish, by the way it was caught.
struct GameParams {
  static void RegisterProperties(PropertyList<GameParams>& props);

  int rodPointsPound = 5;
  int rodPointsSpecies = 50;
  int bowPointsPound = 5;
  int bowPointsSpecies = 50;
  int spearPointsPound = 5;
  int spearPointsSpecies = 50;
};

-- Loads the winter ridge.

Game.LoadEntitiesIni("Maps\\WinterRidge\\WinterRidge.ini")
Game.LoadEntitiesIni("Maps\\WinterRidge\\WinterRidgeTrees.ini")

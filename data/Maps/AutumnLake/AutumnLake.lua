-- Loads the autumn lake.

Game.LoadEntitiesIni("Maps\\AutumnLake\\AutumnLake.ini")
Game.LoadEntitiesIni("Maps\\AutumnLake\\AutumnLakeTrees.ini")

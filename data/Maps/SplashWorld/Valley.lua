-- Loads the summer valley.

Game.LoadEntitiesIni("Maps\\SplashWorld\\SplashWorld.ini")
Game.LoadEntitiesIni("Maps\\SplashWorld\\ValleyTrees.ini")

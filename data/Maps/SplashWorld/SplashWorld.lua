-- The valley that lies behind the menus.

Game.LoadEntitiesIni("Maps\\SplashWorld\\SplashWorld.ini")

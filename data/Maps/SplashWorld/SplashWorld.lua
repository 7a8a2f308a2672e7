-- The valley that lies behind the menus.

Game.LoadEntitiesIni("Maps\\SplashWorld\\SplashWorld.ini")
Game.LoadEntitiesIni("Maps\\SplashWorld\\ValleyTrees.ini")

local root = Game.GetRootEntity()
Entity.SetVoid(Entity.FindName(root, "Scene"), "entCamera", Entity.FindName(root, "LakeRide0"))

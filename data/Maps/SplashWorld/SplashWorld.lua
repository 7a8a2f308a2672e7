-- The valley that lies behind the menus.

Game.LoadEntitiesIni("Maps\\SplashWorld\\SplashWorld.ini")
Game.LoadEntitiesIni("Maps\\SplashWorld\\ValleyTrees.ini")
Game.LoadEntitiesIni("Maps\\SplashWorld\\LakeRide.ini")

local root = Game.GetRootEntity()
local camera = Entity.FindName(root, "MainCamera")
Camera.SetFov(camera, 52, 0)
Entity.SetVoid(Entity.FindName(root, "Scene"), "entCamera", camera)

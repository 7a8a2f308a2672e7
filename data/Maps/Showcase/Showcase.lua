-- The valley with the showpieces on its meadow, and a gust every few seconds.

dofile(Game.GetDataPath() .. "Maps\\SplashWorld\\SplashWorld.lua")
Game.LoadEntitiesIni("Maps\\Showcase\\Showcase.ini")

local root = Game.GetRootEntity()
while Entity.FindName(root, "Flag") do
  AnimatedObject.SetState(Entity.FindName(root, "Flag"), AO_ST_ACTIVE)
  AnimatedObject.SetAiTimer(Entity.FindName(root, "Flag"), 3)
  BallisticShower.WindGust(Entity.FindName(root, "Snow"), 0, 0.5, 3)
  Script.WaitSec(7)
end

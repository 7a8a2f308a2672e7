-- Skeet: at each station a single from the high house, one from the low house, a pair from both and the high one
-- again.

local Stage = loadfile(Game.GetDataPath() .. "Maps\\Shared\\Stage.lua")()
local Shotgun = Stage.Include("Maps\\Shared\\Shotgun.lua", Stage)

local ROUND = {{"High"}, {"Low"}, {"High", "Low"}, {"High"}}

Stage.Run{
  world = "Maps\\SplashWorld\\Valley.lua",
  entities = "Maps\\ClayGround\\HilltopSkeet.ini",
  play = Shotgun.Clays,
  stations = {
    {waypoint = "Station1", seconds = 60, throws = ROUND, caption = "Station 1: high, low, the pair, high"},
    {waypoint = "Station2", seconds = 60, throws = ROUND, caption = "Station 2"},
    {waypoint = "Station3", seconds = 60, throws = ROUND, caption = "Station 3: they cross in front of you"},
    {waypoint = "Station4", seconds = 60, throws = ROUND, caption = "Station 4"},
    {waypoint = "Station5", seconds = 60, throws = {{"Low"}, {"High", "Low"}, {"High", "Low"}},
     caption = "Station 5: the low house first, and two pairs"},
  },
}

-- Skeet: eight stations and twenty-five clays. At the first, second, sixth and seventh a single from the high house,
-- one from the low house and a pair from both; at the others the two singles. The twenty-fifth, the option, is one
-- more from the high house at the first station.

local Stage = loadfile(Game.GetDataPath() .. "Maps\\Shared\\Stage.lua")()
local Shotgun = Stage.Include("Maps\\Shared\\Shotgun.lua", Stage)

local SINGLES = {{"High"}, {"Low"}}
local SINGLES_AND_A_PAIR = {{"High"}, {"Low"}, {"High", "Low"}}
local WITH_THE_OPTION = {{"High"}, {"Low"}, {"High", "Low"}, {"High"}}

Stage.Run{
  world = "Maps\\SplashWorld\\Valley.lua",
  entities = "Maps\\ClayGround\\HilltopSkeet.ini",
  play = Shotgun.Clays,
  stations = {
    {waypoint = "Station1", seconds = 60, throws = WITH_THE_OPTION,
     caption = "Station 1: high, low, the pair, and one more high"},
    {waypoint = "Station2", seconds = 60, throws = SINGLES_AND_A_PAIR, caption = "Station 2: high, low, the pair"},
    {waypoint = "Station3", seconds = 60, throws = SINGLES, caption = "Station 3: high, then low"},
    {waypoint = "Station4", seconds = 60, throws = SINGLES, caption = "Station 4: they cross in front of you"},
    {waypoint = "Station5", seconds = 60, throws = SINGLES, caption = "Station 5"},
    {waypoint = "Station6", seconds = 60, throws = SINGLES_AND_A_PAIR, caption = "Station 6: high, low, the pair"},
    {waypoint = "Station7", seconds = 60, throws = SINGLES_AND_A_PAIR, caption = "Station 7"},
    {waypoint = "Station8", seconds = 60, throws = SINGLES, caption = "Station 8: between the houses"},
  },
}

-- Trap at dusk: five singles at each of five stations on the ridge, thrown out across the shelf towards the afterglow
-- at angles nobody knows beforehand. Caribou cows walk along the far slope, well beyond the shot's reach.

local Stage = loadfile(Game.GetDataPath() .. "Maps\\Shared\\Stage.lua")()
local Shotgun = Stage.Include("Maps\\Shared\\Shotgun.lua", Stage)

local FIVE_SINGLES = {{"Trap"}, {"Trap"}, {"Trap"}, {"Trap"}, {"Trap"}}

Stage.Run{
  world = "Maps\\WinterRidge\\WinterRidge.lua",
  entities = "Maps\\RidgeRange\\RidgeTrap.ini",
  load = function()
    EntGame.LoadAnimal(AID_CARIBOU_F)
    EntGame.SpawnAnimalOnPath(AID_CARIBOU_F, "FarCrossing", 0, ST_WPT_WALK, 0, 0, 0, 0.6, 100)
    EntGame.SpawnAnimalOnPath(AID_CARIBOU_F, "FarCrossing", 0, ST_WPT_WALK, 0, 4, -6, 0.6, 100)
    EntGame.SpawnAnimalOnPath(AID_CARIBOU_F, "FarCrossing", 0, ST_WPT_WALK, 0, -3, -13, 0.6, 100)
  end,
  play = Shotgun.Clays,
  stations = {
    {waypoint = "Station1", seconds = 60, throws = FIVE_SINGLES, caption = "Station 1: five singles. Call when ready"},
    {waypoint = "Station2", seconds = 60, throws = FIVE_SINGLES, caption = "Station 2: the light is going"},
    {waypoint = "Station3", seconds = 60, throws = FIVE_SINGLES, caption = "Station 3: straight behind the house"},
    {waypoint = "Station4", seconds = 60, throws = FIVE_SINGLES, caption = "Station 4"},
    {waypoint = "Station5", seconds = 60, throws = FIVE_SINGLES, caption = "Station 5: the last five"},
  },
}

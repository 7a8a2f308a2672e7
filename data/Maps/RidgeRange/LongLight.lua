-- Rifle at dusk: paper targets far down on the valley floor, shot from the ridge, that stand until they are hit.
-- Does graze on the game trail across the valley, well behind the boards and out of the line of fire.

local Stage = loadfile(Game.GetDataPath() .. "Maps\\Shared\\Stage.lua")()
local Targets = Stage.Include("Maps\\Shared\\Targets.lua", Stage)

Stage.Run{
  world = "Maps\\WinterRidge\\WinterRidge.lua",
  entities = "Maps\\RidgeRange\\LongLight.ini",
  load = function()
    EntGame.LoadAnimal(AID_WHITE_TAIL_DOE)
    EntGame.SpawnAnimalPos(AID_WHITE_TAIL_DOE, 389, 0, 268, ST_GRAZING, 100000)
    EntGame.SpawnAnimalPos(AID_WHITE_TAIL_DOE, 391, 0, 284, ST_GRAZING, 100000)
  end,
  play = Targets.AllAtOnce,
  stations = {
    {waypoint = "Station1", seconds = 75, targets = {"Board1A", "Board1B", "Board1C", "Board1D"},
     caption = "Four boards on the valley floor. The first hit on each counts"},
    {waypoint = "Station2", seconds = 75, targets = {"Board2A", "Board2B", "Board2C", "Board2D"},
     caption = "70 to 100 m, and downhill: hold a little low"},
    {waypoint = "Station3", seconds = 75, targets = {"Board3A", "Board3B", "Board3C", "Board3D"},
     caption = "Out to 110 m"},
    {waypoint = "Station4", seconds = 75, targets = {"Board4A", "Board4B", "Board4C", "Board4D"},
     caption = "The last light: out to 120 m"},
  },
}

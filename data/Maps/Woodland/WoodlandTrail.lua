-- Field archery: foam deer on the shore of the autumn lake, at distances that the archer must judge.

local Stage = loadfile(Game.GetDataPath() .. "Maps\\Shared\\Stage.lua")()
local Targets = Stage.Include("Maps\\Shared\\Targets.lua", Stage)

Stage.Run{
  world = "Maps\\AutumnLake\\AutumnLake.lua",
  entities = "Maps\\Woodland\\WoodlandTrail.ini",
  play = Targets.OneArrowEach,
  -- Live does graze on the far shore, well beyond an arrow's reach.
  load = function()
    EntGame.LoadAnimal(AID_WHITE_TAIL_DOE)
    EntGame.SpawnAnimalPos(AID_WHITE_TAIL_DOE, 374, 11, 246, ST_GRAZING, 100000)
    EntGame.SpawnAnimalPos(AID_WHITE_TAIL_DOE, 378, 11, 300, ST_GRAZING, 100000)
  end,
  stations = {
    {waypoint = "Station1", seconds = 90, targets = {"Deer1A", "Deer1B", "Deer1C"},
     caption = "One arrow for each deer. Aim behind the shoulder"},
    {waypoint = "Station2", seconds = 90, targets = {"Deer2A", "Deer2B", "Deer2C"},
     caption = "Judge each distance afresh"},
    {waypoint = "Station3", seconds = 90, targets = {"Deer3A", "Deer3B", "Deer3C"},
     caption = "Further out: mind the drop"},
    {waypoint = "Station4", seconds = 90, targets = {"Deer4A", "Deer4B", "Deer4C"},
     caption = "The long shots"},
  },
}

-- Rifle: paper targets that stand until they are hit.

local Stage = loadfile(Game.GetDataPath() .. "Maps\\Shared\\Stage.lua")()
local Targets = Stage.Include("Maps\\Shared\\Targets.lua", Stage)

Stage.Run{
  world = "Maps\\SplashWorld\\Valley.lua",
  entities = "Maps\\RifleRange\\ValleyBoards.ini",
  play = Targets.AllAtOnce,
  stations = {
    {waypoint = "Station1", seconds = 60, targets = {"Board1A", "Board1B", "Board1C", "Board1D"},
     caption = "Four boards. The first hit on each counts"},
    {waypoint = "Station2", seconds = 60, targets = {"Board2A", "Board2B", "Board2C", "Board2D"},
     caption = "30 to 45 yards"},
    {waypoint = "Station3", seconds = 60, targets = {"Board3A", "Board3B", "Board3C", "Board3D"},
     caption = "30 to 40 yards"},
    {waypoint = "Station4", seconds = 60, targets = {"Board4A", "Board4B", "Board4C", "Board4D"},
     caption = "50 to 70 yards: hold high on the far boards"},
  },
}

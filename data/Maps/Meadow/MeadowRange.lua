-- Target archery at marked distances.

local Stage = loadfile(Game.GetDataPath() .. "Maps\\Shared\\Stage.lua")()
local Targets = Stage.Include("Maps\\Shared\\Targets.lua", Stage)

Stage.Run{
  world = "Maps\\SplashWorld\\Valley.lua",
  entities = "Maps\\Meadow\\MeadowRange.ini",
  play = Targets.OneArrowEach,
  stations = {
    {waypoint = "Station1", seconds = 120, targets = {"Butt1A", "Butt1B", "Butt1C"},
     caption = "One arrow for each butt: 15, 20 and 25 yards"},
    {waypoint = "Station2", seconds = 120, targets = {"Butt2A", "Butt2B", "Butt2C"},
     caption = "25, 30 and 35 yards"},
    {waypoint = "Station3", seconds = 120, targets = {"Butt3A", "Butt3B", "Butt3C"},
     caption = "30, 35 and 40 yards"},
    {waypoint = "Station4", seconds = 120, targets = {"Butt4A", "Butt4B", "Butt4C"},
     caption = "The long end: 45, 55 and 65 yards"},
  },
}

-- Rifle: steel plates that show for a few seconds each.

local Stage = loadfile(Game.GetDataPath() .. "Maps\\Shared\\Stage.lua")()
local Targets = Stage.Include("Maps\\Shared\\Targets.lua", Stage)

Stage.Run{
  world = "Maps\\SplashWorld\\Valley.lua",
  entities = "Maps\\RifleRange\\RunningSteel.ini",
  play = Targets.OneByOne,
  stations = {
    {waypoint = "Station1", seconds = 50, targets = {"Plate1A", "Plate1B", "Plate1C", "Plate1D", "Plate1E"},
     caption = "Five plates, one at a time. Be quick"},
    {waypoint = "Station2", seconds = 50, targets = {"Plate2A", "Plate2B", "Plate2C", "Plate2D", "Plate2E"},
     caption = "Watch for the runners"},
    {waypoint = "Station3", seconds = 50, targets = {"Plate3A", "Plate3B", "Plate3C", "Plate3D", "Plate3E"},
     caption = "Faster now"},
    {waypoint = "Station4", seconds = 50, targets = {"Plate4A", "Plate4B", "Plate4C", "Plate4D", "Plate4E"},
     caption = "The far plates"},
  },
}

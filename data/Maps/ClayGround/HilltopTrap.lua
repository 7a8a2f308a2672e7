-- Trap: five singles at each of five stations, thrown away from the shooter at an angle nobody knows beforehand.

local Stage = loadfile(Game.GetDataPath() .. "Maps\\Shared\\Stage.lua")()
local Shotgun = Stage.Include("Maps\\Shared\\Shotgun.lua", Stage)

local FIVE_SINGLES = {{"Trap"}, {"Trap"}, {"Trap"}, {"Trap"}, {"Trap"}}

Stage.Run{
  world = "Maps\\SplashWorld\\Valley.lua",
  entities = "Maps\\ClayGround\\HilltopTrap.ini",
  play = Shotgun.Clays,
  stations = {
    {waypoint = "Station1", seconds = 60, throws = FIVE_SINGLES, caption = "Station 1: five singles, one by one"},
    {waypoint = "Station2", seconds = 60, throws = FIVE_SINGLES, caption = "Station 2"},
    {waypoint = "Station3", seconds = 60, throws = FIVE_SINGLES, caption = "Station 3: straight behind the house"},
    {waypoint = "Station4", seconds = 60, throws = FIVE_SINGLES, caption = "Station 4"},
    {waypoint = "Station5", seconds = 60, throws = FIVE_SINGLES, caption = "Station 5: the last five"},
  },
}

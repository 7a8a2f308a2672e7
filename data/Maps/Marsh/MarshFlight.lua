-- Birds over water: ducks and geese flush from the reeds of the lake and cross in front of the shore.

local Stage = loadfile(Game.GetDataPath() .. "Maps\\Shared\\Stage.lua")()
local Shotgun = Stage.Include("Maps\\Shared\\Shotgun.lua", Stage)

Stage.Run{
  world = "Maps\\AutumnLake\\AutumnLake.lua",
  entities = "Maps\\Marsh\\MarshFlight.ini",
  load = function()
    for _, species in ipairs({AID_HARLEQUINN, AID_GOOSE, AID_HARLEQUINNX}) do
      EntGame.LoadBird(species)
    end
  end,
  play = Shotgun.Birds,
  stations = {
    {waypoint = "Shore1", seconds = 45, flushes = {"Reeds1", "Reeds4", "Reeds2", "Reeds1"},
     caption = "Ducks get up from the reeds"},
    {waypoint = "Shore2", seconds = 45, flushes = {"Reeds2", "GeeseReeds", "Reeds3", "Reeds4"},
     caption = "Geese come in high. Spare the shore"},
    {waypoint = "Shore3", seconds = 45, flushes = {"Reeds3", "Golden", "Reeds2", "GeeseReeds"},
     caption = "Watch for the golden one"},
  },
}

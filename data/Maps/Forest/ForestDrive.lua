-- Animals along a camera rail: the hunter rides the edge of the meadow while deer, elk and predators cross it.

local Stage = loadfile(Game.GetDataPath() .. "Maps\\Shared\\Stage.lua")()
local Shotgun = Stage.Include("Maps\\Shared\\Shotgun.lua", Stage)

Stage.Run{
  world = "Maps\\SplashWorld\\Valley.lua",
  entities = "Maps\\Forest\\ForestDrive.ini",
  load = function()
    for _, species in ipairs({AID_WHITE_TAIL_DEER, AID_WHITE_TAIL_DOE, AID_ELK_M, AID_ELK_F, AID_COYOTE, AID_WOLF}) do
      EntGame.LoadAnimal(species)
    end
  end,
  play = Shotgun.Drive,
  stations = {
    {waypoint = "Rail0", seconds = 30, speed = 0.8, caption = "Deer break from the woods. Spare the does",
     drives = {{at = 3, species = AID_WHITE_TAIL_DEER, trail = "TrailA"},
               {at = 4, species = AID_WHITE_TAIL_DOE, trail = "TrailA", z = 3},
               {at = 10, species = AID_WHITE_TAIL_DEER, trail = "TrailB"},
               {at = 17, species = AID_WHITE_TAIL_DOE, trail = "TrailC"}}},
    {waypoint = "Rail2", seconds = 30, speed = 0.8, caption = "Elk on the move",
     drives = {{at = 3, species = AID_ELK_M, trail = "TrailB"},
               {at = 5, species = AID_ELK_F, trail = "TrailB", z = -3},
               {at = 12, species = AID_ELK_M, trail = "TrailA"},
               {at = 18, species = AID_COYOTE, trail = "TrailC"}}},
    {waypoint = "Rail4", seconds = 30, speed = 0.8, caption = "Predators follow the herd",
     drives = {{at = 3, species = AID_WOLF, trail = "TrailA"},
               {at = 8, species = AID_WHITE_TAIL_DEER, trail = "TrailC"},
               {at = 13, species = AID_COYOTE, trail = "TrailB"},
               {at = 19, species = AID_WOLF, trail = "TrailB", z = 4}}},
  },
}

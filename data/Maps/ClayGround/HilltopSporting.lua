-- Sporting clays: at each stand the four traps in their turn, singles first and then pairs of two kinds.

local Stage = loadfile(Game.GetDataPath() .. "Maps\\Shared\\Stage.lua")()
local Shotgun = Stage.Include("Maps\\Shared\\Shotgun.lua", Stage)

Stage.Run{
  world = "Maps\\SplashWorld\\Valley.lua",
  entities = "Maps\\ClayGround\\HilltopSporting.ini",
  play = Shotgun.Clays,
  stations = {
    {waypoint = "Stand1", seconds = 70, caption = "Stand 1: the crosser and the teal, then the pair",
     throws = {{"Crosser"}, {"Teal"}, {"Crosser"}, {"Teal"}, {"Crosser", "Teal"}, {"Covey"}}},
    {waypoint = "Stand2", seconds = 70, caption = "Stand 2: the rabbit runs along the grass",
     throws = {{"Rabbit"}, {"Covey"}, {"Rabbit"}, {"Covey"}, {"Rabbit", "Covey"}, {"Teal"}}},
    {waypoint = "Stand3", seconds = 70, caption = "Stand 3: a bit of everything",
     throws = {{"Crosser"}, {"Rabbit"}, {"Teal"}, {"Crosser", "Rabbit"}, {"Teal", "Covey"}, {"Crosser", "Teal"},
                {"Rabbit", "Covey"}}},
  },
}

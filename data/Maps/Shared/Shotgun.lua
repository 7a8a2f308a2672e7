-- The ways to play a station with the shotgun: Stage.Include("Maps\\Shared\\Shotgun.lua", Stage).
--
-- A clay station lists its throws; each throw names the launchers that throw at once (one name: a single).
--   {waypoint = "Station1", seconds = 60, throws = {{"Trap"}, {"Trap"}, {"High", "Low"}}}
-- A bird station lists the launchers that flush, one after the other.
--   {waypoint = "Shore1", seconds = 60, flushes = {"Reeds1", "Reeds2"}}
-- A drive rides the main camera along its rail and sends game along the trails.
--   {waypoint = "Rail0", seconds = 70, speed = 2.5, drives = {{at = 3, species = AID_ELK_M, trail = "TrailA"}}}

local Stage = ...
local Shotgun = {}

local READY_SECONDS = 2
local LONGEST_CLAY_FLIGHT = 8
local SECONDS_BETWEEN_THROWS = 1.5
local SECONDS_BETWEEN_FLUSHES = 4
local LONGEST_BIRD_FLIGHT = 8
local LAST_SHOTS = 1.5  -- for the pellets that are still on their way

local function ClaysInFlight()
  return Entity.FindNumClass(Stage.root, "ClayPigeon")
end

local function Finish()
  if Stage.TimeIsUp() then
    Stage.Caption("Time is up")
  end
  Stage.Wait(LAST_SHOTS)
  EntGame.EnablePlayerControl(false)
end

-- Each throw waits until the one before has come down, hit or not.
function Shotgun.Clays(station)
  Stage.Wait(READY_SECONDS)
  for _, throw in ipairs(station.throws) do
    if Stage.TimeIsUp() then
      break
    end
    for _, name in ipairs(throw) do
      Entity.Command(Stage.Find(name), "LaunchSingle")
    end
    Stage.WaitUntil(function() return ClaysInFlight() == 0 end, LONGEST_CLAY_FLIGHT)
    Stage.Wait(SECONDS_BETWEEN_THROWS)
  end
  Finish()
end

function Shotgun.Birds(station)
  Stage.Wait(READY_SECONDS)
  for _, name in ipairs(station.flushes) do
    if Stage.TimeIsUp() then
      break
    end
    Entity.Command(Stage.Find(name), "LaunchBird")
    Stage.Wait(SECONDS_BETWEEN_FLUSHES)
  end
  Stage.WaitUntil(Stage.TimeIsUp, LONGEST_BIRD_FLIGHT)
  Finish()
end

-- The game comes out when the camera has ridden so many seconds. Whatever is still on the trails leaves at the end.
function Shotgun.Drive(station)
  Camera.SetSpeed(Stage.camera, station.speed, 1)
  local ridden = 0
  for _, drive in ipairs(station.drives) do
    Stage.Wait(drive.at - ridden)
    ridden = drive.at
    EntGame.SpawnAnimalOnPath(drive.species, drive.trail, 0, ST_WPT_RUN, 0, drive.x or 0, drive.z or 0, 0.5, 100)
  end
  Stage.WaitInTime(function() return false end)
  Camera.SetSpeed(Stage.camera, 0, 1)
  Finish()
  EntGame.DestroyAllAnimals()
end

return Shotgun

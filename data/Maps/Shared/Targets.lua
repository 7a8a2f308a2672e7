-- The ways to play a station of tactical targets: Stage.Include("Maps\\Shared\\Targets.lua", Stage).

local Stage = ...
local Targets = {}

local ARROW_OUTCOMES = {"arrowHitTarget", "arrowHitWorld", "arrowLost"}
local LONGEST_FLIGHT = 3
local ARROW_VIEW_DISTANCE = -2.2  -- behind the arrow
local ARROW_VIEW_SECONDS = 1.8
local READY_SECONDS = 2
local SECONDS_BETWEEN_TARGETS = 1.2

-- A player who is still shooting would click the station's table away.
local function Finish()
  if Stage.TimeIsUp() then
    Stage.Caption("Time is up")
  end
  EntGame.EnablePlayerControl(false)
  Stage.Wait(SECONDS_BETWEEN_TARGETS)
end

local function IsHit(target)
  return Entity.GetBool(target, "gotHit")
end

-- Archery

local function ArrowIsDown()
  for _, outcome in ipairs(ARROW_OUTCOMES) do
    if Entity.GetBool(Stage.game, outcome) then
      return true
    end
  end
  return false
end

-- False when the time ran out before the arrow was shot.
local function ShootArrow()
  for _, outcome in ipairs(ARROW_OUTCOMES) do
    Entity.SetBool(Stage.game, outcome, false)
  end
  local shots = Stage.ShotsFired()
  if not Stage.WaitInTime(function() return Stage.ShotsFired() > shots end) then
    return false
  end

  Stage.WaitUntil(ArrowIsDown, LONGEST_FLIGHT)
  if Entity.GetBool(Stage.game, "arrowHitTarget") or Entity.GetBool(Stage.game, "arrowHitWorld") then
    Stage.ShowResultsCamera(ARROW_VIEW_DISTANCE)
  end
  Stage.Wait(ARROW_VIEW_SECONDS)
  return true
end

-- As many arrows as targets, in any order. A target counts once.
function Targets.OneArrowEach(station)
  for arrow = 1, #station.targets do
    for _, target in ipairs(station.targets) do
      Entity.SetBool(target, "allowHit", not IsHit(target))
    end
    Stage.ReturnToPlayer()
    if not ShootArrow() then
      return Finish()
    end
  end
end

-- Rifle

-- All rise together, and stand until they are hit.
function Targets.AllAtOnce(station)
  Stage.Wait(READY_SECONDS)
  for _, target in ipairs(station.targets) do
    Entity.Command(target, "PopUp")
  end
  for _, target in ipairs(station.targets) do
    Stage.WaitInTime(function() return IsHit(target) end)
  end
  Finish()
end

-- Each rises when the one before it has fallen, hit or not.
function Targets.OneByOne(station)
  Stage.Wait(READY_SECONDS)
  for _, target in ipairs(station.targets) do
    Entity.Command(target, "PopUp")
    local fell = Stage.WaitInTime(function() return not Entity.GetBool(target, "poppedUp") end)
    Entity.SetBool(target, "allowHit", false)
    if not fell then
      break
    end
    Stage.Wait(SECONDS_BETWEEN_TARGETS)
  end
  Finish()
end

return Targets

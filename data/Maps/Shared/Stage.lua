-- What every stage script shares: building the world, the start, the run of stations and the end. See docs/stages.md.
--
--   local Stage = loadfile(Game.GetDataPath() .. "Maps\\Shared\\Stage.lua")()
--   Stage.Run{world = "Maps\\SplashWorld\\Valley.lua", entities = "Maps\\Pond\\Pond.ini", play = PlayStation,
--             stations = {{waypoint = "Jetty", seconds = 60, caption = "Ducks from the left"}}}
--
-- Scripts get no events, so everything here polls. They cannot see the ammunition either: give every wait a limit.

local Stage = {root = Game.GetRootEntity()}

local FADE_SECONDS = 0.5
local CAPTION_SECONDS = 4
local REVIEW_SECONDS = 2.5  -- for each target
local REVIEW_DISTANCE = 2.4

-- Entities

function Stage.Find(name)
  return Entity.FindName(Stage.root, name)
end

function Stage.Broadcast(event)
  Entity.GameEventPre(Stage.root, event)
end

-- Runs a script, which may wait, and gives what it returns.
function Stage.Include(file, ...)
  return assert(loadfile(Game.GetDataPath() .. file))(...)
end

-- What keeps the stage from being played, one line each.
local problems = {}

local function Problem(text)
  System.OutputDebugString("** WARNING ** " .. text .. "\n")
  problems[#problems + 1] = text
end

-- Notes an entity that is missing.
local function Require(name)
  local entity = Stage.Find(name)
  if not entity then
    Problem("The stage lacks " .. name)
  end
  return entity
end

-- Notes a file that is damaged or missing.
local function LoadEntities(file)
  local problem = Game.LoadEntitiesIni(file)
  if problem ~= "" then
    Problem(problem)
  end
end

-- Time

-- Waits for the next frame of play and gives its length. Nothing may happen behind the pause menu.
function Stage.NextFrame()
  repeat
    Script.WaitFrame(1)
  until EntGame.GetElapsedSec() > 0 and not Entity.FindClass(Game.GetMenuEntity(), "MenuInGame")
  return EntGame.GetElapsedSec()
end

-- False when so many seconds of play have passed first.
function Stage.WaitUntil(condition, seconds)
  while not condition() do
    if seconds and seconds <= 0 then
      return false
    end
    local step = Stage.NextFrame()
    seconds = seconds and seconds - step
  end
  return true
end

function Stage.Wait(seconds)
  Stage.WaitUntil(function() return false end, seconds)
end

-- Whether the station's clock has run out.
function Stage.TimeIsUp()
  return Stage.timer ~= nil and Entity.GetFloat(Stage.timer, "value") <= 0
end

-- False when the station's clock has run out first.
function Stage.WaitInTime(condition)
  Stage.WaitUntil(function() return condition() or Stage.TimeIsUp() end)
  return condition()
end

-- The player

function Stage.ShotsFired()
  return PlayerState.GetShotsFired(EntGame.GetPlayerState(0))
end

function Stage.Caption(text, seconds)
  EntGame.ShowCaption(text, 0, seconds or CAPTION_SECONDS)
end

function Stage.ReturnToPlayer()
  EntGame.BindCameraToEntity("MainCamera")
  EntGame.BindInputToEntity("Player1")
  EntGame.EnablePlayerControl(true)
end

-- The camera stands so far in front of what it looks at, or behind it.
function Stage.ShowResultsCamera(distance)
  local camera = Stage.Find("ResultsCam")
  if camera then
    Entity.SetFloat(camera, "distToEnt", distance)
    EntGame.BindCameraToEntity(camera)
  end
  return camera
end

-- 1 is black.
local function FadeTo(alpha)
  local fader = Stage.Find("MasterFader")
  Entity.SetFloat(fader, "fadeRate", 1 / FADE_SECONDS)
  Entity.SetFloat(fader, "fadeTarget", alpha)
end

-- Targets

local function ShowTargets(targets, shown)
  for _, target in ipairs(targets) do
    (shown and Entity.SetFlag or Entity.ClearFlag)(target, EF_DRAW)
  end
end

-- Replaces the names by the entities, which stay hidden until their station's turn. False when one is missing.
local function FindTargets(station)
  local found = {}
  for _, name in ipairs(station.targets or {}) do
    found[#found + 1] = Require(name)
  end
  local complete = #found == #(station.targets or {})
  station.targets = found
  ShowTargets(found, false)
  return complete
end

local function SetUpForReview(target)
  Entity.SetBool(target, "reviewMode", true)
  Entity.SetBool(target, "autoPopDown", false)
  Entity.SetBool(target, "popDownWhenHit", false)
  if not Entity.GetBool(target, "poppedUp") then
    Entity.Command(target, "PopUp")
  end
  Entity.SetBool(target, "allowHit", false)
end

local function LookAt(camera, name)
  if camera then
    Entity.SetString(camera, "targetName", name)
    Entity.Recalc(camera)
  end
end

-- The table of the station's hits, while the camera goes from target to target. Ends at the player's key.
local function Review(targets)
  for _, target in ipairs(targets) do
    SetUpForReview(target)
  end
  local screen = EntGame.PushMenu("MenuStationOver")
  local camera = Stage.ShowResultsCamera(REVIEW_DISTANCE)
  local function Done() return Entity.GetBool(screen, "done") end
  local shown = 0
  repeat
    shown = shown % #targets + 1
    LookAt(camera, Entity.GetName(targets[shown]))
  until Stage.WaitUntil(Done, REVIEW_SECONDS)

  EntGame.PopMenu()
  LookAt(camera, "")
  for _, target in ipairs(targets) do
    Entity.SetBool(target, "reviewMode", false)
  end
end

-- The course of a stage

-- False when something is missing that the stage cannot be played without.
local function Build(stage)
  Stage.Include(stage.world)
  LoadEntities("Maps\\Shared\\Cameras.ini")
  LoadEntities(stage.entities)
  EntGame.StagePrepare()
  EntGame.SetPracticeMode(stage.practice == true)
  if stage.load then
    stage.load()
  end

  local complete = true
  for _, station in ipairs(stage.stations) do
    complete = FindTargets(station) and complete
    complete = Require(station.waypoint) ~= nil and complete
  end
  Stage.camera = Require("MainCamera")
  if Stage.camera then
    Camera.JumpToWaypoint(Stage.camera, stage.stations[1].waypoint)
    EntGame.BindCameraToEntity(Stage.camera)
  end
  return complete and Stage.camera ~= nil and #problems == 0
end

-- The start screen listens only while it is on top, so no other may open before it has gone.
local function WaitForPlayer(stage)
  Stage.Broadcast(GE_WORLDLOADED)
  -- The station screen counts the stations that show it; the game is told of the others.
  local untargeted = 0
  for _, station in ipairs(stage.stations) do
    if #station.targets == 0 then
      untargeted = untargeted + 1
    end
  end
  if untargeted > 0 then
    EntGame.SetNumOfStations(untargeted)
  end
  while not EntGame.GetFlag(GF_READYTOSTART) do
    Script.WaitFrame(1)
  end
end

-- False without a weapon.
local function CreatePlayer(stage)
  Stage.screen = EntGame.PushMenu("MenuGameRunning")
  Entity.SetInt(Stage.screen, "maxStation", #stage.stations)
  Stage.timer = Entity.FindName(Stage.screen, "Timer")
  Entity.Command(Stage.game, "CreateShooterPlayer")
  Stage.player = Require("Player1")
  if not Stage.player or not Require("weapon01") then
    Problem("The player or the weapon could not be made")
    return false
  end
  Entity.Command(Stage.player, "EnableAutoReload")
  return true
end

local function ShowTimer(seconds)
  if Stage.timer then
    Entity.SetFloat(Stage.timer, "value", seconds or 0)
    Entity.Command(Stage.timer, seconds and "Activate" or "DeActivate")
  end
end

local function EnterStation(station, number)
  Entity.SetInt(Stage.screen, "curStation", number)
  Camera.JumpToWaypoint(Stage.camera, station.waypoint)
  Entity.Command(Stage.player, "ResetImmediate")
  ShowTargets(station.targets, true)
  Stage.ReturnToPlayer()
  ShowTimer(station.seconds)
  FadeTo(0)
  if station.caption then
    Stage.Caption(station.caption)
  end
end

local function EndStation(stage, station)
  EntGame.EnablePlayerControl(false)
  if Stage.timer then
    Entity.Command(Stage.timer, "DeActivate")
  end
  if not stage.practice then
    Stage.Broadcast(KVT1_STATIONEND)
  end
  if #station.targets > 0 then
    Review(station.targets)
  end
end

local function ClearStation(station)
  FadeTo(1)
  Stage.Wait(FADE_SECONDS)
  Stage.Broadcast(KVT1_REMOVEPROJECTILES)
  ShowTargets(station.targets, false)
end

local function PlayStations(stage)
  Stage.Broadcast(KVT1_START)
  for number, station in ipairs(stage.stations) do
    EnterStation(station, number)
    local play = station.play or stage.play
    play(station)
    EndStation(stage, station)
    if number < #stage.stations then
      ClearStation(station)
    end
  end
end

-- Plays a whole stage. `stage` has:
--   world     the script that loads the world
--   entities  the file of the stage's own entities
--   load      (optional) called once the entities exist; the place for EntGame.LoadAnimal and LoadBird
--   play      plays the station that it is given, and returns when that is over
--   practice  (optional) true for no coins and no experience
--   stations  a list of {waypoint, seconds, caption, targets, play}; only the waypoint is needed. `targets` names
--             tactical targets; `play` gets them as entities, and the station ends with their table.
function Stage.Run(stage)
  PostStage = nil  -- all scripts share their globals, so another stage's may still be there
  problems = {}
  Stage.game = Stage.Find("Game")
  local complete = Build(stage)
  WaitForPlayer(stage)
  if not (CreatePlayer(stage) and complete) then
    -- Back to the menus, with nothing counted: a round that could not be played is no round.
    local reason = ""
    for _, problem in ipairs(problems) do
      reason = reason .. problem .. "\n"
    end
    EntGame.AbandonStage(reason)
    return
  end
  PlayStations(stage)
  Stage.Caption("Round complete")
  EntGame.PushMenu("MenuPostStage")
end

return Stage

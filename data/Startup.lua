-- The first script: registers the entity classes, builds the fixed tree, binds the keys and opens the first menu.

local dataPath = Game.GetDataPath()

-- The program publishes each of its classes as a global "Ec" + name, and the score display as HudScore.
local function PublishedClasses()
  local names = {}
  for name, value in pairs(_G) do
    if type(value) == "userdata" and (string.find(name, "^Ec%u") or name == "HudScore") then
      -- Sorted, so that the order of registration never changes by itself.
      local place = #names + 1
      while place > 1 and names[place - 1] > name do
        names[place] = names[place - 1]
        place = place - 1
      end
      names[place] = name
    end
  end
  return names
end

-- Positioned entities share one data path, so every class must get the same.
for _, name in ipairs(PublishedClasses()) do
  Entity.CreateClass(_G[name], dataPath, 0)
end

Game.CreateEntityTree()

-- A key's release is looked up in the layer of the modifiers held at that moment, so a key that is held down means
-- the same with Shift, Ctrl and Alt: a modifier pressed meanwhile would otherwise keep it down for good.
local function BindHeldKey(key, keyFunction)
  Game.BindKey(key, keyFunction)
  Game.BindShiftKey(key, keyFunction)
  Game.BindCtrlKey(key, keyFunction)
  Game.BindAltKey(key, keyFunction)
end

-- Play. Other keys need no binding: Escape pauses, Space steadies the aim, Q and E lean, Tab ducks, and 1 to 7, B and
-- the arrows work the bow's sight.
Game.BindKey("MouseLeft", GFN_FIRE)
Game.BindKey("MouseRight", GFN_ZOOM)
BindHeldKey("F", GFN_FIRE)
BindHeldKey("Z", GFN_ZOOM)
Game.BindKey("R", GFN_RELOAD)
Game.BindKey("F1", GFN_TOGGLEHELP)
Game.BindKey("F2", GFN_TOGGLERANGEINFO)
Game.BindKey("F3", GFN_HIDEHUD)
Game.BindKey("F11", GFN_SCREENDUMP)

-- The editor, which opens only in a window, and its free camera.
Game.BindKey("F12", GFN_ACTIVATEEDITOR)
BindHeldKey("W", GFN_THRT_UP)
BindHeldKey("S", GFN_THRT_DN)
BindHeldKey("A", GFN_STRAFE_LEFT)
BindHeldKey("D", GFN_STRAFE_RIGHT)
BindHeldKey("Space", GFN_JUMP)
BindHeldKey("C", GFN_CROUCH)

-- Developer displays. Ctrl+D is the overlay's, so only a Ctrl pressed while D is held leaves the free camera strafing.
Game.BindCtrlKey("D", GFN_DEBUGDISPTOGGLE)
Game.BindCtrlKey("H", GFN_DRAWHITZONES)
Game.BindCtrlKey("N", GFN_DRAWNAMES)
Game.BindCtrlKey("P", GFN_TGLWPTPATHVIS)
Game.BindCtrlKey("G", GFN_FOLIAGE2BOX)
Game.BindCtrlKey("7", GFN_TGLLAYER0)
Game.BindCtrlKey("8", GFN_TGLLAYER1)
Game.BindCtrlKey("9", GFN_TGLLAYER2)
Game.BindCtrlKey("0", GFN_TGLLAYER3)

-- The speed of time. GFN_CHEATRANK10 has no key on purpose: it changes the player's account.
Game.BindShiftKey("F4", GFN_TIMEX0)
Game.BindShiftKey("F5", GFN_TIMEDIV10)
Game.BindShiftKey("F6", GFN_TIMEDIV4)
Game.BindShiftKey("F7", GFN_TIMEDIV2)
Game.BindShiftKey("F8", GFN_TIMENORMAL)
Game.BindShiftKey("F9", GFN_TIMEX2)
Game.BindShiftKey("F10", GFN_TIMEX4)

-- The way into the game is the menus' business. A first menu that cannot be read or run stops this script with its
-- error, and the game tells the player which file is damaged.
dofile(dataPath .. "Menu\\FirstMenu.lua")

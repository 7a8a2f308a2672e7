-- Runs whenever the editor opens. It makes the free camera that the editor's "Observer" button attaches.

local root = Game.GetRootEntity()
if not Entity.FindName(root, "Observer0") then
  local observer = Entity.Create("Observer2", Game.GetWorldEntity())
  Entity.SetName(observer, "Observer0")
  local camera = Entity.FindName(root, "MainCamera")
  if camera then
    Entity.SetPos(observer, Entity.GetPos(camera))
  end
  Entity.Start(observer)
end

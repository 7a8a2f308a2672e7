-- The way into the game: the title card, which leads on to the loading screen and the sign-in.

-- A card reads its script when it starts, and pushing has started it once without one.
local card = EntGame.PushMenu("MenuTitleCard")
Entity.SetString(card, "scriptFile", "Menu\\TitleCard.lua")
Entity.Start(card)

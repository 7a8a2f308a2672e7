-- The game's logo on black.

function Start(card)
  Entity.SetString(card, "textureFile", "Menu\\Screens\\LogoTitle.dds")
  Entity.SetFloat(card, "fadeInDuration", 0.6)
  Entity.SetFloat(card, "holdDuration", 1.5)
  Entity.SetFloat(card, "fadeOutDuration", 0.5)
  Entity.SetString(card, "nextClass", "MenuLoading")
end

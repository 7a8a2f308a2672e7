-- The editor's Scripts menu lists the first ten scripts of this folder.
-- This one starts every entity of the world again, so that each takes up its changed files and partners.

Entity.StartPre(Game.GetWorldEntity())

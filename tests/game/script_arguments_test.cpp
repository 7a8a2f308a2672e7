/*
 * Calls the functions of each registered script library with arguments that make no sense, and
 * checks that the program keeps running. The Lua part in kAbuse makes the calls, ClassesFor picks
 * the entity classes to make them on, and the test walks through libraries and names, stepping the
 * game after each function.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "engine/entity/script/script_manager.h"
#include "engine/host/text.h"
#include "tests/harness/harness.h"

namespace {

// The count n = 14 is given by hand because the list starts with nil, which makes Lua's own length
// unreliable. Errors from the abused function end in pcall, but the closing assert stands outside
// it. NaN fails that assert too, since it is not less than anything.
constexpr const char* kAbuse = R"(
    local world = Game.GetWorldEntity()
    local gone = Entity.Create("EntNull", world)
    Entity.Destroy(gone)
    local bad = {nil, false, "", "text", {}, print, NULLENT, gone, EcNull, 0/0, 1e30, -1e30, -1, 99999, n = 14}

    function FunctionNames(library)
      local names = ""
      for name in pairs(library) do names = names .. name .. " " end
      return names
    end

    -- Gives each bad value for every argument: from the first on, behind a live entity of each class, behind such
    -- an entity and a property's name, and behind the entity's position as a vector.
    function Abuse(f, classes)
      pcall(f)
      for i = 1, bad.n do
        local x = bad[i]
        pcall(f, x, x, x, x, x, x, x, x, x, x)
      end
      for _, class in ipairs(classes) do
        local entity = Entity.Create(class, Game.GetWorldEntity())
        local vector = Entity.GetVector3(entity, "pos")
        for i = 1, bad.n do
          local x = bad[i]
          pcall(f, entity, x, x, x, x, x, x, x, x, x)
          pcall(f, entity, "farClip", x, x, x)
          pcall(f, vector, x, x, x)
        end
        local x, y, z = Entity.GetPos(entity)
        local sum = x + y + z + (Entity.GetFloat(entity, "farClip") or 0)
        Entity.Destroy(entity)
        assert(math.abs(sum) < 1e20, "a number that is not sane got into a " .. class)
      end
    end)";

// Two classes that suit no particular library, and those that the library is named after.
std::string ClassesFor(const std::string& library) {
  std::string list = "{'EntNull', 'Viewport'";
  // Matching is by substring, so names as general as these two are left with just the two basic
  // classes.
  if (library != "Game" && library != "Script")
    for (const auto& node : EntGetClassList())
      if (std::string_view(node->Name()).find(library) != std::string_view::npos)
        list += Format(", '%s'", node->Name());
  return list + "}";
}

// Every library that the program has registered, whoever wrote it. It is worth most under the sanitisers.
TEST(ScriptLibraries, SurviveBadArguments) {
  Harness game;
  game.Lua(kAbuse);
  // A copy, so the loop does not walk the manager's own list while script functions run. The check
  // below it keeps an empty list from passing as a success.
  const std::vector<std::string> libraries = ScriptManager::Instance().libraries;
  ASSERT_THAT(libraries, testing::IsSupersetOf({"Script", "Entity", "System", "Vector", "Game"}));

  for (const std::string& library : libraries) {
    std::istringstream names(game.Eval("FunctionNames(" + library + ")"));
    EXPECT_EQ(names.str().empty(), library == "Profile") << library;  // the one that has no functions
    for (std::string name; names >> name;) {
      SCOPED_TRACE(library + "." + name);
      // The flag is cleared first and set last, so it stays false if Abuse stops with an error on
      // the way.
      game.Lua("finished = false Abuse(" + library + "." + name + ", " + ClassesFor(library) + ") finished = true");
      EXPECT_EQ(game.Eval("finished"), "true") << game.Messages().back().text;
      // One of the functions may have asked the program to quit. Taking that back lets the loop go
      // on, and the step brings out delayed effects while the trace still names the function.
      game.Game().quitRequested = false;
      game.Step();
    }
  }
  EXPECT_TRUE(game.IsRunning());
}

}  // namespace

#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/entity/ent_registry.h"

class EditorHost;

// An entity class as scripts see it: a global that they hand to Entity.CreateClass.
struct ClassGlobal {
  std::string name;
  const EntityClassCallback* callback = nullptr;
};

// The global is "Ec" and the class's registered name, unless another name is given.
template <class T>
ClassGlobal Publish(std::string_view name = {}) {
  return {name.empty() ? std::string("Ec") + EntClassDescOf<T>().name : std::string(name), &EntClassOf<T>()};
}

// What a program adds to the engine. The engine does without any function that is left empty.
struct GameParts {
  std::vector<ClassGlobal> classes;

  // Lets the player choose the display settings of the file: 1 plays, 0 (the player left) ends the start, -1 (no
  // display to use) fails it.
  std::function<int(std::string_view title, std::string_view configPath)> runDisplayDialog;
  std::function<std::unique_ptr<EditorHost>()> createEditor;

  // The developer keys that the game object answers.
  std::function<void(ENTBASE& gameEntity)> toggleHud;
  std::function<void(ENTBASE& gameEntity)> cheatRank10;

  // Once the start's scripts have run, a screen must stand that leads on: without one the installation is damaged.
  // Tests that open their own screens do without.
  bool startOpensAScreen = true;
};

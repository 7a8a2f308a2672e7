#include <gmock/gmock.h>

#include <map>

#include "engine/entity/ent_loader.h"
#include "engine/entity/ent_registry.h"
#include "engine/entity/utility/null_entity.h"
#include "engine/host/text.h"
#include "engine/platform/enum_table.h"
#include "engine/property/var_db.h"
#include "engine/ui/menu/menu_base.h"
#include "tests/harness/harness.h"

namespace {

using Values = std::map<std::string, std::string>;  // property name -> its text

bool IsStored(const VAR2& var) {
  return (var.flags & VF_LOAD) && (var.flags & VF_SAVE) && var.Name() != "name" && var.Type() != VT_VOID;
}

// Moves every stored property away from its default, so that a key that is not written or not read shows.
void ChangeEveryValue(ENTBASE& entity) {
  for (const auto& var : entity.ClassDb().Vars()) {
    if (!IsStored(*var)) continue;
    switch (var->Type()) {
      case VT_INT:
        var->SetInt(&entity, var->GetInt(&entity).value_or(0) + 256);  // for "flags", EF_PASSABLE
        break;
      case VT_ENUM:
        if (const ENUMTABLE* table = var->EnumTable(); table && !table->entries.empty()) {
          const int index = table->IndexOf(var->GetInt(&entity).value_or(0));
          var->SetInt(&entity, table->entries[(index + 1) % table->entries.size()].value);
        }
        break;
      case VT_BOOL:
      case VT_BITFLAG:
        var->SetBool(&entity, !var->GetBool(&entity).value_or(false));
        break;
      case VT_STRING:
      case VT_WCS:
        var->FromText(&entity, var->ToText(&entity) + "Q");
        break;
      default:
        for (size_t i = 0; i < var->Components().size(); ++i)
          var->SetComponent(&entity, i, var->GetComponent(&entity, i) + 0.25f * static_cast<float>(i + 1));
    }
  }
}

Values ValuesOf(const ENTBASE& entity) {
  Values values;
  for (const auto& var : entity.ClassDb().Vars())
    if (IsStored(*var)) values[var->Name()] = var->ToText(&entity);
  return values;
}

// One entity of every class of the program, each with every value changed, is saved into one file; a new world loaded
// from that file holds the same values.
TEST(EveryClass, LoadsTheValuesThatItSaved) {
  Harness game;
  ENTBASE& before = game.Create<ENTNULL>("Before");
  std::string list = "[Entities]\n";
  std::map<std::string, Values> saved;
  for (const auto& node : EntGetClassList()) {
    ENTBASE* entity = EntCreate(node->Name(), &before);
    ASSERT_NE(entity, nullptr) << node->Name();
    // The menu stack makes the screens, which need the tree from their first step; no file holds one.
    if (EntCast<MENU3BASE>(entity)) {
      entity->Destroy();
      continue;
    }
    const std::string name = Format("E%zu", saved.size());
    entity->SetName(name);
    ChangeEveryValue(*entity);
    entity->ClearFlags(EF_SELECTED);  // which loading clears, as scene views and viewports set it from their Init on
    saved[name] = ValuesOf(*entity);
    list += name + " " + node->Name() + "\n";
  }

  const std::string file = (game.DataFolder() / "Everything.ini").string();
  game.WriteFile("Everything.ini", list);
  for (ENTBASE& entity : before.Children()) EXPECT_TRUE(entity.SaveProps(file)) << entity.GetClassName();
  before.Destroy();

  ENTBASE& after = game.Create<ENTNULL>("After");
  {
    ENTLOADER loader(saved.size(), &after, &after);
    ASSERT_EQ(loader.Open(file), 0);
    EXPECT_EQ(loader.ReadEntities(), static_cast<int>(saved.size()));
  }
  size_t loaded = 0;
  for (const ENTBASE& entity : after.Children()) {
    // Some classes answer GetName with a name of their own.
    const auto found = saved.find(entity.ENTBASE::GetName());
    if (found == saved.end()) continue;
    ++loaded;
    const Values now = ValuesOf(entity);
    for (const auto& [key, text] : found->second)
      EXPECT_EQ(now.contains(key) ? now.at(key) : "", text) << entity.GetClassName() << "." << key;
  }
  EXPECT_EQ(loaded, saved.size());
}

// A script or a world file may make a screen with no parent; it then loads no layout, but must stand.
TEST(EveryClass, MenuScreensStandWithoutAParent) {
  Harness game;
  for (const auto& node : EntGetClassList()) {
    ENTBASE* entity = EntCreate(node->Name(), nullptr);
    ASSERT_NE(entity, nullptr) << node->Name();
    if (EntCast<MENU3BASE>(entity)) {
      entity->Start();
      entity->Update(0.02f);
    }
    entity->Destroy();
  }
  game.Step();
}

}  // namespace

/*
 * Registers the functions and constants by which scripts create, find, change and question
 * entities. One table binds script names to C++ callables; those that need control over the
 * argument count, the result or the errors take the ScriptCall itself. The helpers that take the
 * entity as a pointer deal with a null one themselves, by an empty result, a report or a raised
 * error.
 */
#include "engine/entity/ent_typical.h"
#include "engine/entity/entity.h"
#include "engine/entity/script/engine_libraries.h"
#include "engine/entity/script/script_library.h"
#include "engine/entity/script/script_manager.h"

namespace {

using Text = std::string_view;

constexpr int kMaxCountedEntities = 100;
constexpr Text kNoEntity = "Entity Does Not Exist";

// Unlike the other getters, these two return no value at all when there is none.
void GetInt(ScriptCall& call, ENTBASE& entity, Text property) {
  if (const auto value = entity.GetPropInt(property)) call.Return(*value);
}

void GetVoid(ScriptCall& call, ENTBASE& entity, Text property) {
  if (const auto value = entity.GetPropVoid(property)) call.ReturnEntityOrNull(*value);
}

void GetVector3(ScriptCall& call, ENTBASE* entity, Text property) {
  // A null entity gives an explicit empty result here, without a report, whereas SetVector3
  // reports it.
  if (!entity) return call.Return(std::nullopt);
  call.ReturnPart(entity->GetPropVector3Ref(property), *entity);
}

// Three numbers or one vector, after the entity and the property.
std::optional<VECTOR3> VectorToSet(const ScriptCall& call) {
  // The count includes the entity and the property: five arguments mean x, y and z from the third
  // on, and three mean a vector object in third place. Any other count gives nothing, which
  // SetVector3 reports in the same words as a property that could not be set.
  if (call.Count() == 5) return call.Vector(3);
  const VECTOR3* vector = call.Count() == 3 ? call.Object<VECTOR3>(3) : nullptr;
  return vector ? std::optional(*vector) : std::nullopt;
}

void SetVector3(ScriptCall& call, ENTBASE* entity, Text property) {
  if (!entity) return call.Report(kNoEntity);
  const auto value = VectorToSet(call);
  if (!value || !entity->SetPropVector3(property, *value))
    call.Report("Variable [" + std::string(property) + "] not found!");
}

void Command(ScriptCall& call, ENTBASE* entity, Text command) {
  if (!entity) return call.Report(kNoEntity);
  entity->RunCommand(command);
}

std::optional<float> DistanceBetween(ENTBASE& a, ENTBASE& b) {
  // An entity can be without a position. The result is then empty and not 0, which would mean that
  // both stand in the same place.
  if (!a.GetPos() || !b.GetPos()) return std::nullopt;
  return Vec3Distance(*a.GetPos(), *b.GetPos());
}

Text GetName(ScriptCall& call, ENTBASE* entity) {
  // Raise must not return, since the next line uses the entity unchecked. Command and SetVector3
  // report a null entity instead and leave by their own return.
  if (!entity) call.Raise("Bad entity pointer.");
  return entity->GetName();
}

// Only acts on the classes that offer their flag word as a class-wide property.
void ChangeClassFlags(ScriptCall& call, Text className, uint32_t set, uint32_t clear) {
  const VARDB2* db = EntGetClassDb(className);
  // As in GetName, the code below relies on Raise not coming back. A class that exists but has no
  // class-wide flags is passed over without a message.
  if (!db) call.Raise("Could not find class name.");
  if (const auto flags = db->GetInt(nullptr, "flags"))
    db->SetInt(nullptr, "flags", static_cast<int>((static_cast<uint32_t>(*flags) | set) & ~clear));
}

// For scripts ECF_DRAW and ECF_DRAWDEV are therefore the same value, so setting one and clearing
// the other acts on the same flag.
constexpr ScriptConstant kConstants[] = {
    SCRIPT_CONSTANT(EF_PASSABLE),
    SCRIPT_CONSTANT(EF_PICKUPABLE),
    SCRIPT_CONSTANT(EF_DRAW),
    SCRIPT_CONSTANT(ECF_NONE),
    SCRIPT_CONSTANT(ECF_SELECTABLE),
    {"ECF_DRAW", ECF_DRAWDEV},  // not the engine's ECF_DRAW: scripts rely on this value
    SCRIPT_CONSTANT(ECF_DRAWDEV),
    SCRIPT_CONSTANT(ECF_MOVE),
    SCRIPT_CONSTANT(ECF_DRAWOVERLAY),
    SCRIPT_CONSTANT(ECF_DRIVABLE),
    SCRIPT_CONSTANT(ECF_PICKUPABLE),
    SCRIPT_CONSTANT(ECF_HASINFO),
    SCRIPT_CONSTANT(ECF_ALL),
};

}  // namespace

// SetClassFlag and ClearClassFlag share one helper, each leaving the other's mask 0: flags 5 with
// 2 set become 7, and 5 with 4 cleared become 1. GameEventPre carries an entity as its data, but
// GameEvent a number, so handlers must read the data to match. GetPos of a null entity gives a
// default vector and raises no error. SetHeading takes the call and does nothing.
void LbRegisterEntityLib() {
  // clang-format off
  LbRegisterLibrary("Entity", {
      // Classes
      {"CreateClass", [](const EntityClassCallback& callback, Text dataPath) { EntCreateClass(callback, dataPath); }},
      {"ResetClasses", EntResetClasses},
      {"SetClassFlag", [](ScriptCall& call, Text name, uint32_t mask) { ChangeClassFlags(call, name, mask, 0); }},
      {"ClearClassFlag", [](ScriptCall& call, Text name, uint32_t mask) { ChangeClassFlags(call, name, 0, mask); }},

      // Life
      {"Create", [](Text className, ENTBASE* parent) { return EntCreate(className, parent); }},
      {"Start", [](ENTBASE& e) { e.Start(); }},
      {"StartPre", EntStartTree},
      {"Recalc", [](ENTBASE& e) { e.Recalc(); }},
      {"Shutdown", [](ENTBASE& e) { e.Shutdown(); }},
      {"Destroy", [](ENTBASE& e) { e.Destroy(); }},

      // Searches
      {"FindName", EntFindName},
      {"FindClass", EntFindClass},
      {"FindNumClass", [](ENTBASE* root, Text name) { return EntCountClass(root, name, kMaxCountedEntities); }},

      // Events and requests
      {"GameEventPre", [](ENTBASE& e, int code, ENTBASE* data) { e.GameEventPre(code, GameEventData(data)); }},
      {"GameEvent", [](ENTBASE& e, int code, int data) { e.GameEvent(code, GameEventData(data)); }},
      {"Command", Command},
      {"SetLocalPlayer", [](ENTBASE& e, int player) { e.SetLocalPlayer(player); }},
      {"BindGamepad", [](ENTTYPICAL& e, int pad) { e.gamepadIndex = pad; }},
      {"SetFont", [](ENTBASE& e, Text font) { e.SetFontName(font); }},
      {"AttachToPlatform", [](ENTBASE& e, ENTBASE* platform) { e.AttachToPlatform(platform); }},
      {"GiveEntity", [](ENTBASE& e, ENTBASE* gift) { e.GiveEntity(gift); }},

      // Name, flags and place
      {"SetName", [](ENTBASE& e, Text name) { e.SetName(name); }},
      {"GetName", GetName},
      {"SetFlag", [](ENTBASE& e, uint32_t mask) { e.SetFlags(mask); }},
      {"ClearFlag", [](ENTBASE& e, uint32_t mask) { e.ClearFlags(mask); }},
      {"SetPos", [](ENTBASE& e, VECTOR3 position) { e.SetPos(position); }},
      {"GetPos", [](ENTBASE* e) { return e ? e->CopyPos() : VECTOR3{}; }},
      {"SetHeading", [] {}},
      {"DistanceBtwEnts", DistanceBetween},

      // Properties
      {"SetString", [](ENTBASE& e, Text property, Text text) { e.SetPropString(property, text); }},
      {"SetFloat", [](ENTBASE& e, Text property, float value) { e.SetPropFloat(property, value); }},
      {"GetFloat", [](ENTBASE& e, Text property) { return e.GetPropFloat(property); }},
      {"SetInt", [](ENTBASE& e, Text property, int value) { e.SetPropInt(property, value); }},
      {"GetInt", GetInt},
      {"SetBool", [](ENTBASE& e, Text property, bool value) { e.SetPropBool(property, value); }},
      {"GetBool", [](ENTBASE& e, Text property) { return e.GetPropBool(property); }},
      {"SetVoid", [](ENTBASE& e, Text property, ENTBASE* value) { e.SetPropVoid(property, value); }},
      {"GetVoid", GetVoid},
      {"SetColor3", [](ENTBASE& e, Text property, VECTOR3 rgb) { e.SetPropColor3(property, rgb); }},
      {"SetVector3", SetVector3},
      {"GetVector3", GetVector3},
  });
  // clang-format on
  ScriptManager::Instance().SetGlobalPointer(nullptr, "NULLENT");
  // These names become visible to scripts beside the library's table, so a new flag needs an entry
  // in kConstants before a script can use it by name.
  LbRegisterConstants(kConstants);
}

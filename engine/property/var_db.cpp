/*
 * Keeps the descriptors of one class in the order of their declaration and applies them to
 * whichever owner is passed in. The Add functions build a typed descriptor and hand it to Append,
 * which refuses a taken name. Operations on a whole object then walk the list, while access by
 * name goes through FindVar and on to the descriptor's virtual functions or straight to the
 * member's memory. The owner travels as an untyped pointer, so it must be the kind of object that
 * the locators were made for. Databases also link themselves into one chain, which DumpAll
 * follows.
 */
#include "engine/property/var_db.h"

#include <algorithm>
#include <cinttypes>

#include "engine/platform/log.h"
#include "engine/platform/text/config.h"
#include "engine/platform/text/ini.h"
#include "engine/property/var_types.h"

namespace {

// Names that agree in their first 24 characters count as the same name, both when a property is
// added and when it is looked up.
constexpr size_t kSignificantNameLength = 24;

// Head of the chain of living databases. Constant initialization sets it before any constructor of
// a static object runs, so a database in static storage can link itself in whatever the order of
// start-up.
constinit VARDB2* newestDb = nullptr;

// Calls a setter of the descriptor, where there is one.
template <class Setter, class Value>
bool Set(const VAR2* var, Setter setter, void* owner, Value value) {
  // What the setter returns is dropped: the result tells only whether a property of that name and
  // type was found.
  if (var) (var->*setter)(owner, value);
  return var != nullptr;
}

// An empty result means that there is no such property, or that the descriptor's own getter gave
// nothing.
template <class Value>
std::optional<Value> Get(const VAR2* var, std::optional<Value> (VAR2::*getter)(const void*) const, const void* owner) {
  return var ? (var->*getter)(owner) : std::nullopt;
}

// Copies exactly the bytes of Value over the member without asking the descriptor for its size.
// Each caller must therefore pair the property type with a value of the same size and layout, such
// as a uint32_t for a packed colour.
template <class Value>
bool Overwrite(const VAR2* var, void* owner, const Value& value) {
  if (var) std::memcpy(var->Locate(owner), &value, sizeof value);
  return var != nullptr;
}

}  // namespace

// The chain stores the address of this object, and the old head is saved in `older` before the
// head is replaced.
VARDB2::VARDB2(std::string_view className) : className(className), older(newestDb) { newestDb = this; }

VARDB2::~VARDB2() {
  // Walks the links rather than the databases, so the head and a middle entry are removed alike
  // and databases may die in any order. With C, B, A in the chain, destroying B makes C's link
  // point to A.
  VARDB2** link = &newestDb;
  while (*link != this) link = &(*link)->older;
  *link = older;
}

const VAR2* VARDB2::FindVar(std::string_view name) const {
  // The wanted name is cut just like the stored ones below; otherwise a longer name could never
  // match.
  name = name.substr(0, kSignificantNameLength);
  for (const auto& var : vars)
    if (std::string_view(var->Name()).substr(0, kSignificantNameLength) == name) return var.get();
  return nullptr;
}

// A property of another type counts as missing. The typed accessors rely on this, above all those
// that write or read the member's memory directly.
const VAR2* VARDB2::FindVar(std::string_view name, VarType type) const {
  const VAR2* const var = FindVar(name);
  return var && var->Type() == type ? var : nullptr;
}

VAR2* VARDB2::Append(std::unique_ptr<VAR2> var) {
  // A refused descriptor is destroyed here and the caller gets null, so the first declaration of a
  // name wins. An accepted one lives on the heap, and its pointer stays good while the list grows.
  return FindVar(var->Name()) ? nullptr : vars.emplace_back(std::move(var)).get();
}

VAR2* VARDB2::AddInt(std::string_view name, VarLocator member, int defaultValue) {
  return Append(std::make_unique<VAR2INT>(name, member, defaultValue));
}

VAR2* VARDB2::AddEnum(std::string_view name, VarLocator member, int defaultValue, const ENUMTABLE& table) {
  return Append(std::make_unique<VAR2ENUM>(name, member, defaultValue, table));
}

VAR2* VARDB2::AddIntArray(std::string_view name, VarLocator member, int fill, size_t maxCount) {
  return Append(std::make_unique<VAR2INTARRAY>(name, member, fill, maxCount));
}

VAR2* VARDB2::AddBool(std::string_view name, VarLocator member, bool defaultValue) {
  return Append(std::make_unique<VAR2BOOL>(name, member, defaultValue));
}

VAR2* VARDB2::AddBitFlag(std::string_view name, VarLocator word, uint32_t mask) {
  return Append(std::make_unique<VAR2BITFLAG>(name, word, mask));
}

VAR2* VARDB2::AddFloat(std::string_view name, VarLocator member, float defaultValue) {
  return Append(std::make_unique<VAR2FLOAT>(name, member, defaultValue));
}

VAR2* VARDB2::AddAngle(std::string_view name, VarLocator member, float defaultValue) {
  return Append(std::make_unique<VAR2ANGLE>(name, member, defaultValue));
}

VAR2* VARDB2::AddString(std::string_view name, VarLocator member, size_t maxLen, std::string_view defaultText) {
  return Append(std::make_unique<VAR2STRING>(name, member, maxLen, defaultText));
}

VAR2* VARDB2::AddWcs(std::string_view name, VarLocator member, size_t maxLen) {
  return Append(std::make_unique<VAR2WCS>(name, member, maxLen));
}

VAR2* VARDB2::AddVoid(std::string_view name, VarLocator member, VarPointerAccess access) {
  return Append(std::make_unique<VAR2VOID>(name, member, access));
}

VAR2* VARDB2::AddVector3(std::string_view name, VarLocator member, VECTOR3 defaultValue) {
  return Append(std::make_unique<VAR2VECTOR3>(name, member, defaultValue));
}

VAR2* VARDB2::AddColor3f(std::string_view name, VarLocator member, std::array<float, 3> defaultRgb) {
  return Append(std::make_unique<VAR2COLOR3F>(name, member, defaultRgb));
}

VAR2* VARDB2::AddColor4f(std::string_view name, VarLocator member, std::array<float, 4> defaultRgba) {
  return Append(std::make_unique<VAR2COLOR4F>(name, member, defaultRgba));
}

VAR2* VARDB2::AddColor4b(std::string_view name, VarLocator member, uint32_t defaultArgb) {
  return Append(std::make_unique<VAR2COLOR4B>(name, member, defaultArgb));
}

VAR2* VARDB2::AddSeparator(std::string_view caption) { return Append(std::make_unique<VAR2SEPARATOR>(caption)); }

VAR2* VARDB2::AddCommand(std::string_view name, VarCommand command) {
  return Append(std::make_unique<VAR2COMMAND>(name, command));
}

// Flags play no part here: a property that is neither loaded nor saved gets its default too.
void VARDB2::SetDefaults(void* owner) const {
  for (const auto& var : vars) var->SetDefault(owner);
}

void VARDB2::Load(void* owner, std::string_view file, std::string_view section) const {
  // Remembers whether this call opened the file, so that only then is it closed at the end. With
  // kOpenFile the caller's file stays open, but its current section is changed.
  const bool openedHere = file != kOpenFile && SlIniOpen(file) == 0;
  SlIniSection(section);
  // A missing key stores the default, so no loadable property keeps its earlier value unless its
  // own LoadIni says otherwise. Properties without VF_LOAD are left alone.
  for (const auto& var : vars)
    if (var->flags & VF_LOAD) var->LoadIni(owner);
  if (openedHere) SlIniClose();
}

bool VARDB2::Save(const void* owner, std::string_view file, std::string_view section) const {
  // With kOpenFile the settings file that was chosen before the call is used, and it stays chosen
  // afterwards.
  if (file != kOpenFile) SlConfigSetFile(file);
  SLCONFIGBATCH batch;
  // A property without VF_SAVE counts as written, so that it does not end the walk.
  const auto write = [&](const auto& var) { return !(var->flags & VF_SAVE) || var->SaveIni(owner, section); };
  // The walk stops at the first write that fails, and Commit is then not called. Success needs
  // every write and the commit.
  const bool saved = std::all_of(vars.begin(), vars.end(), write) && batch.Commit() == 0;
  if (file != kOpenFile) SlConfigClearFile();
  return saved;
}

// Values are put end to end in the order of the list, whatever their flags. No names are added, so
// the bytes only make sense to a database with the same properties in the same order.
std::string VARDB2::Snapshot(const void* owner) const {
  std::string bytes;
  for (const auto& var : vars) var->CopyOut(owner, bytes);
  return bytes;
}

void VARDB2::RestoreValues(void* owner, std::string_view snapshot) const {
  // Each descriptor reports how many bytes it took and the next one starts after them: if the
  // first takes 4 of 16, the second sees 12. Once the bytes run out, the later descriptors get an
  // empty view.
  for (const auto& var : vars) snapshot.remove_prefix(var->CopyIn(owner, snapshot));
}

bool VARDB2::SetInt(void* owner, std::string_view name, int value) const {
  return Set(FindVar(name, VT_INT), &VAR2::SetInt, owner, value);
}

bool VARDB2::SetEnum(void* owner, std::string_view name, int value) const {
  // Enums share the setter of ints but not their lookup: SetInt on an enum property finds nothing
  // and gives false, as does SetEnum on an int.
  return Set(FindVar(name, VT_ENUM), &VAR2::SetInt, owner, value);
}

bool VARDB2::SetFloat(void* owner, std::string_view name, float value) const {
  return Set(FindVar(name, VT_FLOAT), &VAR2::SetFloat, owner, value);
}

bool VARDB2::SetAngle(void* owner, std::string_view name, float radians) const {
  // Angles go through the float setter, in radians; only the type in the lookup differs from
  // SetFloat.
  return Set(FindVar(name, VT_ANGLE), &VAR2::SetFloat, owner, radians);
}

bool VARDB2::SetString(void* owner, std::string_view name, std::string_view text) const {
  return Set(FindVar(name, VT_STRING), &VAR2::FromText, owner, text);
}

bool VARDB2::SetVoid(void* owner, std::string_view name, const void* value) const {
  return Set(FindVar(name, VT_VOID), &VAR2::SetPointer, owner, value);
}

bool VARDB2::SetBool(void* owner, std::string_view name, bool value) const {
  return Set(FindVar(name, VT_BOOL), &VAR2::SetBool, owner, value);
}

bool VARDB2::SetVector3(void* owner, std::string_view name, VECTOR3 value) const {
  return Overwrite(FindVar(name, VT_VECTOR3), owner, value);
}

bool VARDB2::SetColor3(void* owner, std::string_view name, VECTOR3 rgb) const {
  // The member may be a colour struct of three floats instead of a VECTOR3; x, y and z then land
  // in its first, second and third float.
  return Overwrite(FindVar(name, VT_COLOR3F), owner, rgb);
}

bool VARDB2::SetColor4b(void* owner, std::string_view name, uint32_t argb) const {
  return Overwrite(FindVar(name, VT_COLOR4B), owner, argb);
}

std::optional<int> VARDB2::GetInt(const void* owner, std::string_view name) const {
  return Get(FindVar(name, VT_INT), &VAR2::GetInt, owner);
}

std::optional<int> VARDB2::GetEnum(const void* owner, std::string_view name) const {
  return Get(FindVar(name, VT_ENUM), &VAR2::GetInt, owner);
}

std::optional<float> VARDB2::GetFloat(const void* owner, std::string_view name) const {
  return Get(FindVar(name, VT_FLOAT), &VAR2::GetFloat, owner);
}

std::optional<float> VARDB2::GetAngle(const void* owner, std::string_view name) const {
  return Get(FindVar(name, VT_ANGLE), &VAR2::GetFloat, owner);
}

std::optional<std::string> VARDB2::GetString(const void* owner, std::string_view name) const {
  const VAR2* const var = FindVar(name, VT_STRING);
  // The text is built anew by ToText, so the caller owns the result and may keep it after the
  // member changes.
  return var ? std::optional(var->ToText(owner)) : std::nullopt;
}

std::optional<void*> VARDB2::GetVoid(const void* owner, std::string_view name) const {
  return Get(FindVar(name, VT_VOID), &VAR2::GetPointer, owner);
}

std::optional<bool> VARDB2::GetBool(const void* owner, std::string_view name) const {
  return Get(FindVar(name, VT_BOOL), &VAR2::GetBool, owner);
}

std::optional<VECTOR3> VARDB2::GetVector3(const void* owner, std::string_view name) const {
  // The const_cast only lets the lookup be shared; the member is read and copied, not written.
  const VECTOR3* const member = GetVector3Ref(const_cast<void*>(owner), name);
  return member ? std::optional(*member) : std::nullopt;
}

// Gives the member itself, so writes through the pointer change the owner at once, and the pointer
// is good only as long as the member is.
VECTOR3* VARDB2::GetVector3Ref(void* owner, std::string_view name) const {
  const VAR2* const var = FindVar(name, VT_VECTOR3);
  return var ? static_cast<VECTOR3*>(var->Locate(owner)) : nullptr;
}

int VARDB2::Command(void* owner, std::string_view name) const {
  // The lookup ignores the type, because a property that is no command inherits an Execute that
  // gives 0. A result of 0 can thus mean an unknown name, a property of another kind, or a command
  // that returned 0 or nothing.
  const VAR2* const var = FindVar(name);
  return var ? var->Execute(owner) : 0;
}

void VARDB2::DumpValues(const void* owner) const {
  SlLog(SLLOG_GENERAL, "Variable Database [%s] of object at 0x%" PRIXPTR "\n", className.c_str(),
        reinterpret_cast<uintptr_t>(owner));
  // The temporary text from ToText lives until the end of the whole call, which keeps its c_str
  // valid while it is logged. At most 255 characters of it are printed.
  for (const auto& var : vars)
    SlLog(SLLOG_GENERAL, "  [%16s]  [%12s] [%3zu bytes] [%.255s]\n", var->Name().c_str(), var->GetTypeName(),
          var->GetSize(owner), var->ToText(owner).c_str());
}

void VARDB2::DumpFields() const {
  SlLog(SLLOG_GENERAL, "Property Database [%s]\n", className.c_str());
  for (const auto& var : vars)
    SlLog(SLLOG_GENERAL, "  field:[%16s]  type:[%12s]:\n", var->Name().c_str(), var->GetTypeName());
}

void VARDB2::DumpAll() {
  // Goes from the newest database to the oldest. It needs no owner, as DumpFields prints names and
  // types but no values.
  for (const VARDB2* db = newestDb; db; db = db->older) db->DumpFields();
}

// The operations of ENTBASE that go through the property database of its class.

#include <array>

#include "engine/entity/ent_base.h"
#include "engine/entity/ent_registry.h"

namespace {

struct NamedFlag {
  uint32_t mask = 0;
  const char* name = "";
};

// The flags that AddFlags can offer as separate switches. Masks are compared whole, so a
// combination of bits, or a flag without a row here, adds no switch.
constexpr std::array kEditedFlags{
    NamedFlag{EF_DRAW, "EF_DRAW"},
    NamedFlag{EF_PICKUPABLE, "EF_PICKUPABLE"},
    NamedFlag{EF_PASSABLE, "EF_PASSABLE"},
    NamedFlag{EF_DRAWREFLECTION, "EF_DRAWREFLECTION"},
    NamedFlag{EF_CASTSHADOW, "EF_CASTSHADOW"},
    NamedFlag{EF_RECEIVESHADOW, "EF_RECEIVESHADOW"},
    NamedFlag{EF_PARENTRELATIVE, "EF_PARENTRELATIVE"},
};

}  // namespace

// An entity whose class is not registered gets a shared empty database, so callers never have to
// test for null.
const VARDB2& ENTBASE::ClassDb() const {
  static const VARDB2 kEmpty;
  const ENTCLASSNODE* const node = GetClassDesc().node;
  return node ? node->instanceDb : kEmpty;
}

void ENTBASE::AddName(PropertyList<ENTBASE> props) { props.String("name", &ENTBASE::name, kMaxNameLength + 1); }

void ENTBASE::AddDrawLayer(PropertyList<ENTBASE> props) { props.Int("drawLayer", &ENTBASE::drawLayer, 1); }

void ENTBASE::AddStartCommand(PropertyList<ENTBASE> props) {
  props.Command("Start", [](ENTBASE& entity) { entity.Start(); });
}

// The outer loop runs over the caller's list, so the switches are added in that order and not in
// the table's. They and the "flags" word are views of one field; the word defaults to 0xCF1.
void ENTBASE::AddFlags(PropertyList<ENTBASE> props, std::initializer_list<uint32_t> editedFlags) {
  for (const uint32_t mask : editedFlags)
    for (const NamedFlag& flag : kEditedFlags)
      if (flag.mask == mask) props.BitFlag(flag.name, &ENTBASE::flags, mask);
  props.Int("flags", &ENTBASE::flags, kEntDefaultFlags).Flags(VF_LOAD | VF_SAVE);
}

void ENTBASE::SetDefaults() { ClassDb().SetDefaults(this); }

// The entity may be destroyed while its properties load; the pin lets callers still ask IsAlive
// afterwards.
void ENTBASE::LoadFrom(std::string_view file) {
  const EntPin pin(*this);
  LoadProps(file);
}

// The section read is the one under the current name, so the name must be set first. The selected
// bit is dropped afterwards, in case the loaded flags carry it.
void ENTBASE::LoadSection(std::string_view file) {
  ClassDb().Load(this, file, name);
  ClearFlags(EF_SELECTED);
}

// Both editor bits are cleared before the write so that they stay out of the file. Flags of 0xCFB
// are written as 0xCF1; success then leaves 0xCF9, still selected but no longer modified, and
// failure puts 0xCFB back.
bool ENTBASE::SaveSection(std::string_view file) {
  const uint32_t flagsBefore = flags;
  ClearFlags(EF_SELECTED | EF_MODIFIED);
  const bool saved = ClassDb().Save(this, file, name);
  flags = saved ? flagsBefore & ~EF_MODIFIED : flagsBefore;
  return saved;
}

bool ENTBASE::SetPropString(std::string_view property, std::string_view text) {
  return ClassDb().SetString(this, property, text);
}

bool ENTBASE::SetPropFloat(std::string_view property, float value) { return ClassDb().SetFloat(this, property, value); }

bool ENTBASE::SetPropAngle(std::string_view property, float radians) {
  return ClassDb().SetAngle(this, property, radians);
}

bool ENTBASE::SetPropInt(std::string_view property, int value) { return ClassDb().SetInt(this, property, value); }

bool ENTBASE::SetPropBool(std::string_view property, bool value) { return ClassDb().SetBool(this, property, value); }

// Stores a handle and not the address, so the property reads as null once that entity is
// destroyed.
bool ENTBASE::SetPropVoid(std::string_view property, ENTBASE* entity) {
  return ClassDb().SetVoid(this, property, EntToHandle(entity));
}

bool ENTBASE::SetPropColor3(std::string_view property, VECTOR3 rgb) { return ClassDb().SetColor3(this, property, rgb); }

bool ENTBASE::SetPropVector3(std::string_view property, VECTOR3 value) {
  return ClassDb().SetVector3(this, property, value);
}

std::optional<float> ENTBASE::GetPropFloat(std::string_view property) const {
  return ClassDb().GetFloat(this, property);
}

std::optional<float> ENTBASE::GetPropAngle(std::string_view property) const {
  return ClassDb().GetAngle(this, property);
}

std::optional<int> ENTBASE::GetPropInt(std::string_view property) const { return ClassDb().GetInt(this, property); }

std::optional<bool> ENTBASE::GetPropBool(std::string_view property) const { return ClassDb().GetBool(this, property); }

// There are two kinds of nothing here: nullopt when the database gives no value, and a contained
// null when the handle names no live entity.
std::optional<ENTBASE*> ENTBASE::GetPropVoid(std::string_view property) const {
  const std::optional<void*> handle = ClassDb().GetVoid(this, property);
  return handle ? std::optional(EntFromHandle(*handle)) : std::nullopt;
}

std::optional<VECTOR3> ENTBASE::GetPropVector3(std::string_view property) const {
  return ClassDb().GetVector3(this, property);
}

VECTOR3* ENTBASE::GetPropVector3Ref(std::string_view property) { return ClassDb().GetVector3Ref(this, property); }

// A command such as "Start" runs arbitrary entity code, so the entity is pinned until the database
// call returns.
int ENTBASE::RunCommand(std::string_view command) {
  const EntPin pin(*this);
  return ClassDb().Command(this, command);
}

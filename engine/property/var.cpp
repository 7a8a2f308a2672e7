/*
 * Gives a property descriptor the behaviour that does not depend on its type: its name, its
 * editing limits, and the way its value travels to settings text and raw bytes. Text goes through
 * the virtual ToText and FromText under the key that IniKey builds, while bytes are copied
 * directly at the address that Locate finds. The value itself stays in the owner, so one
 * descriptor serves every object of a class.
 */
#include "engine/property/var.h"

#include "engine/platform/text/config.h"
#include "engine/platform/text/ini.h"
#include "engine/platform/text/language.h"

namespace {

constexpr size_t kMaxNameLength = 67;
constexpr size_t kMaxLoadedLength = 1023;

}  // namespace

// The name is copied, so a caller may pass a temporary string, such as one formatted in a loop.
VAR2::VAR2(std::string_view name, VarType type, VarLocator locate)
    : name(name.substr(0, kMaxNameLength)), type(type), locate(locate) {}

const char* VAR2::GetTypeName() const {
  switch (type) {
    case VT_INT:
      return "int";
    case VT_FLOAT:
      return "float";
    case VT_ANGLE:
      return "angle";
    case VT_STRING:
      return "string";
    case VT_BOOL:
      return "bool";
    case VT_COLOR4F:
      return "COLOR4F";
    case VT_COLOR3F:
      return "COLOR3F";
    case VT_COMMAND:
      return "command";
    case VT_SEPARATOR:
      return "separator";
    case VT_COLOR4B:
      return "COLOR4B";
    case VT_VECTOR3:
      return "VECTOR3";
    case VT_WCS:
      return "wcs";
    case VT_VOID:
      return "void";
    case VT_ENUM:
      return "enum";
    case VT_BITFLAG:
      return "bitflag";
    case VT_INTARRAY:
      return "intarray";
    // There is no default label; VT_NONE and numbers outside the enumeration both end at the text
    // below.
    case VT_NONE:
      break;
  }
  return "Error";
}

void VAR2::SetRange(float min, float max) {
  // The step is carried over, so a Step given before a Range survives it.
  for (VarComponent& component : components) component.range = {min, max, component.range.step};
}

void VAR2::SetStep(float step) {
  for (VarComponent& component : components) component.range.step = step;
}

std::string VAR2::IniKey() const { return flags & VF_LANGUAGE ? name + '.' + SlLanguageCode() : name; }

bool VAR2::SaveIni(const void* owner, std::string_view section) const {
  // SlConfigSetString reports success as 0, which becomes true here.
  return SlConfigSetString(section, IniKey(), ToText(owner)) == 0;
}

bool VAR2::LoadIni(void* owner) const {
  // The value is only a view into the text database; it is cut to kMaxLoadedLength characters
  // before it is parsed.
  const std::optional<std::string_view> value = SlIniFindValue(IniKey());
  if (value)
    FromText(owner, value->substr(0, kMaxLoadedLength));
  else
    SetDefault(owner);
  return value.has_value();
}

void VAR2::CopyOut(const void* owner, std::string& bytes) const {
  // A size of 0 also keeps Locate from being used for descriptors that have no member, such as
  // separators.
  if (const size_t size = GetSize(owner)) bytes.append(static_cast<const char*>(Locate(owner)), size);
}

size_t VAR2::CopyIn(void* owner, std::string_view bytes) const {
  const size_t size = GetSize(owner);
  // Too few bytes leave the member untouched but use up the rest: with 8 bytes left for a 12-byte
  // value the result is 8, so a caller can always skip that many.
  if (size > bytes.size()) return bytes.size();
  if (size > 0) std::memcpy(Locate(owner), bytes.data(), size);
  return size;
}

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

struct ENUMTABLE;

enum VarType {
  VT_NONE = 0,
  VT_INT = 2,
  VT_FLOAT = 3,
  VT_ANGLE = 4,
  VT_STRING = 5,
  VT_BOOL = 6,
  VT_COLOR4F = 10,
  VT_COLOR3F = 11,
  VT_COMMAND = 12,
  VT_SEPARATOR = 13,
  VT_COLOR4B = 14,
  VT_VECTOR3 = 16,
  VT_WCS = 17,
  VT_VOID = 18,
  VT_ENUM = 19,
  VT_BITFLAG = 20,
  VT_INTARRAY = 21,
};

constexpr uint32_t VF_LOAD = 0x01;
constexpr uint32_t VF_SAVE = 0x02;
constexpr uint32_t VF_LANGUAGE = 0x10;  // the key ends in the language's code: name.eng
constexpr uint32_t VF_EDIT = 0x40;      // the editor shows a row
constexpr uint32_t kVarStandardFlags = VF_LOAD | VF_SAVE | VF_EDIT;

// Guides the editor's rows and nothing else: no value is ever clamped to it.
struct VarRange {
  float min = 0, max = 0, step = 0;
  bool operator==(const VarRange&) const = default;
};

// One number of a numeric property.
struct VarComponent {
  std::string_view suffix;  // ".x"; empty where the property is a single number
  VarRange range;
};

// A small function of a property's owner, such as "the address of its member `pos`". Never allocates.
template <class Result>
class OwnerFunction {
 public:
  OwnerFunction() = default;

  template <class State>
  OwnerFunction(Result (*function)(const void* state, void* owner), const State& state) : function(function) {
    static_assert(std::is_trivially_copyable_v<State> && sizeof(State) <= sizeof storage, "Capture only a few indices");
    if constexpr (!std::is_empty_v<State>) std::memcpy(storage.data(), &state, sizeof state);
  }

  Result operator()(void* owner) const { return function ? function(storage.data(), owner) : Result{}; }

 private:
  Result (*function)(const void* state, void* owner) = nullptr;
  alignas(void*) std::array<std::byte, 24> storage{};
};

using VarLocator = OwnerFunction<void*>;
using VarCommand = OwnerFunction<int>;

// How a member that refers to another object is read and written as a script's light userdata.
struct VarPointerAccess {
  void* (*get)(const void* member) = nullptr;
  void (*set)(void* member, const void* value) = nullptr;
};

// A property descriptor: the name, place and type of one member, for every object of a class. The owner is that
// object: an entity's ENTBASE, a record, or null for a class-wide variable.
//
// An operation that does not suit the type does nothing, or gives nothing.
class VAR2 {
 public:
  VAR2(std::string_view name, VarType type, VarLocator locate = {});
  virtual ~VAR2() = default;
  VAR2(const VAR2&) = delete;
  VAR2& operator=(const VAR2&) = delete;

  const std::string& Name() const { return name; }
  VarType Type() const { return type; }
  const char* GetTypeName() const;

  virtual void SetInt(void* owner, int value) const {}
  virtual std::optional<int> GetInt(const void* owner) const { return {}; }
  virtual void SetFloat(void* owner, float value) const {}
  virtual std::optional<float> GetFloat(const void* owner) const { return {}; }
  virtual void SetBool(void* owner, bool value) const {}
  virtual std::optional<bool> GetBool(const void* owner) const { return {}; }
  virtual void SetWcs(void* owner, std::u16string_view text) const {}
  virtual void SetPointer(void* owner, const void* value) const {}
  virtual std::optional<void*> GetPointer(const void* owner) const { return {}; }
  virtual int Execute(void* owner) const { return 0; }
  virtual const ENUMTABLE* EnumTable() const { return nullptr; }

  // The numbers of the value in the order of its keys and rows: one for an int, enum, float or angle, x y z for a
  // vector, (a) r g b for a colour. Those of a packed colour are its bytes.
  std::span<const VarComponent> Components() const { return {components.data(), componentCount}; }
  // For floats, angles, vectors and colours.
  virtual float GetComponent(const void* owner, size_t index) const { return 0; }
  virtual void SetComponent(void* owner, size_t index, float value) const {}
  // Both apply to every component.
  void SetRange(float min, float max);
  void SetStep(float step);

  virtual std::string ToText(const void* owner) const { return {}; }
  virtual std::string ToDisplayText(const void* owner) const { return ToText(owner); }
  // False only for separators and commands: what is no number reads as 0.
  virtual bool FromText(void* owner, std::string_view text) const { return false; }
  virtual void SetDefault(void* owner) const {}

  // Writes to the chosen settings file.
  [[nodiscard]] virtual bool SaveIni(const void* owner, std::string_view section) const;
  // Reads from the text database's current section. A missing key stores the default and gives false.
  virtual bool LoadIni(void* owner) const;

  // The raw bytes of the value. CopyOut appends GetSize of them; CopyIn gives the number that it took.
  virtual size_t GetSize(const void* owner) const { return 0; }
  virtual void CopyOut(const void* owner, std::string& bytes) const;
  virtual size_t CopyIn(void* owner, std::string_view bytes) const;

  // The member's address.
  void* Locate(const void* owner) const { return locate(const_cast<void*>(owner)); }

  uint32_t flags = kVarStandardFlags;

 protected:
  void AddComponent(std::string_view suffix, VarRange range) { components[componentCount++] = {suffix, range}; }
  std::string IniKey() const;

 private:
  std::string name;
  VarType type = VT_NONE;
  VarLocator locate;
  std::array<VarComponent, 4> components{};
  size_t componentCount = 0;
};

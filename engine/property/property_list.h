#pragma once

#include <array>
#include <bit>
#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/platform/enum_table.h"
#include "engine/property/var_db.h"

// Declares the properties of a class, one line each, in the order of the editor's rows and of the saved keys:
//
//   void ENTBUOY::RegisterProperties(PropertyList<ENTBUOY>& props) {
//     props.Caption("Motion:");
//     props.Float("bobHeight", &ENTBUOY::bobHeight, 0.1f).Range(0, 2, 0.01f);
//     props.String("bellFile", &ENTBUOY::bellFile, 260);
//     props.Float("chain.length", PROP_FIELD(chain.length), 4);
//     for (int i = 0; i < 2; ++i) props.Color3(Format("lamp.%i", i), PROP_FIELD(lamps[i].color));
//     props.Command("Ring", &ENTBUOY::Ring);
//   }
//
// A field is a member pointer, a PROP_FIELD, or the address of a static variable. One of the wrong type does not
// compile. A default is what a missing key and SetDefaults store; a new object has its members' own initial values.

// A member of a member, or an element of an array. `path` follows `self.`, where parentheses cannot go.
#define PROP_FIELD(path) \
  [=](auto& self) -> auto& { return self.path; }  // NOLINT(bugprone-macro-parentheses)

namespace property_detail {

// A class hierarchy names, as PropertyOwner, the base whose address is passed as the owner.
template <class T>
struct Root {
  using Type = T;
};
template <class T>
requires requires { typename T::PropertyOwner; }
struct Root<T> {
  using Type = typename T::PropertyOwner;
};

template <class T>
T* CastOwner(void* owner) {
  return static_cast<T*>(static_cast<typename Root<T>::Type*>(owner));
}

template <class T, class M, class Base>
requires std::is_base_of_v<Base, T> M& Resolve(T* owner, M Base::*member) { return owner->*member; }
template <class T, class M>
M& Resolve(T*, M* variable) {
  return *variable;
}
template <class T, class Path>
requires std::is_class_v<Path>
auto Resolve(T* owner, const Path& path) -> decltype(path(*owner)) { return path(*owner); }

template <class T, class Field>
using Member = std::remove_reference_t<decltype(Resolve(std::declval<T*>(), std::declval<Field>()))>;

template <class T, class Field>
void* Locate(const void* field, void* owner) {
  return &Resolve(CastOwner<T>(owner), *static_cast<const Field*>(field));
}

template <class T, class Function>
auto Invoke(T* owner, const Function& function) {
  if constexpr (std::is_member_function_pointer_v<Function>)
    return (owner->*function)();
  else if constexpr (std::is_invocable_v<Function>)
    return function();
  else
    return function(*owner);
}

template <class T, class Function>
int Run(const void* state, void* owner) {
  const Function& function = *static_cast<const Function*>(state);
  if constexpr (std::is_void_v<decltype(Invoke(CastOwner<T>(owner), function))>) {
    Invoke(CastOwner<T>(owner), function);
    return 0;
  } else {
    return Invoke(CastOwner<T>(owner), function);
  }
}

template <class M>
concept Word = std::same_as<M, int> || std::same_as<M, uint32_t>;
template <class M>
concept Choice = Word<M> ||(std::is_enum_v<M> && sizeof(M) == sizeof(int));
template <class M>
concept Rgb = std::same_as<M, VECTOR3> ||(sizeof(M) == 3 * sizeof(float) && requires(M c) { c.r, c.g, c.b; });
template <class M>
concept Rgba = std::same_as<M, VECTOR4> ||(sizeof(M) == 4 * sizeof(float) && requires(M c) { c.r, c.g, c.b, c.a; });
template <class M>
concept IntArray = std::same_as<M, std::array<int, sizeof(M) / sizeof(int)>>;
template <class M>
concept Reference = requires(M reference, const void* handle) {
  reference.SetHandle(handle), reference.Handle();
};

}  // namespace property_detail

template <class Field, class T, class Value>
concept FieldOf = std::same_as<property_detail::Member<T, Field>, Value>;

// What may follow a property's declaration. Without it, a property is loaded, saved and edited.
class PropertyOptions {
 public:
  // Null where the name was taken.
  PropertyOptions(VAR2* var) : var(var) {}

  PropertyOptions Range(float min, float max) const;
  PropertyOptions Range(float min, float max, float step) const;
  PropertyOptions Step(float step) const;
  // Replaces the VF_ flags.
  PropertyOptions Flags(uint32_t flags) const;
  // Adds VF_LANGUAGE.
  PropertyOptions Localized() const;

 private:
  VAR2* var = nullptr;
};

// A class whose RegisterProperties is private befriends this. ENT_CLASS does so.
struct PropertyAccess {
  template <class T, class List>
  static void Register(List& props) {
    T::RegisterProperties(props);
  }
};

template <class T>
class PropertyList {
  template <class Field>
  using Member = property_detail::Member<T, Field>;

 public:
  explicit PropertyList(VARDB2& db) : db(db) {}

  // A function that declares some properties of a base class takes a PropertyList of that base, by value.
  template <class Derived>
  requires std::is_base_of_v<T, Derived> && std::same_as < typename property_detail::Root<T>::Type,
  typename property_detail::Root<Derived>::Type > PropertyList(PropertyList<Derived>& derived) : db(derived.Db()) {}

  VARDB2& Db() { return db; }

  // The whole list of a base class. Nothing is inherited without this line.
  template <class Base>
  void Inherit() {
    PropertyList<Base> base(*this);
    PropertyAccess::Register<Base>(base);
  }

  // Opens a group of rows in the editor.
  void Caption(std::string_view caption) { db.AddSeparator(caption); }

  // An int or a uint32_t.
  template <class Field>
  requires property_detail::Word<Member<Field>> PropertyOptions Int(std::string_view name, Field field,
                                                                    int defaultValue = 0) {
    return db.AddInt(name, Locator(field), defaultValue);
  }

  // An enum or an int, stored as its number. The table must outlive the database.
  template <class Field>
  requires property_detail::Choice<Member<Field>> PropertyOptions Enum(std::string_view name, Field field,
                                                                       Member<Field> defaultValue,
                                                                       const ENUMTABLE& table) {
    return db.AddEnum(name, Locator(field), static_cast<int>(defaultValue), table);
  }

  // A std::array of int. Entries that the text does not give take `fill`, which is 0 or -1.
  template <class Field>
  requires property_detail::IntArray<Member<Field>> PropertyOptions IntArray(std::string_view name, Field field,
                                                                             int fill) {
    return db.AddIntArray(name, Locator(field), fill, sizeof(Member<Field>) / sizeof(int));
  }

  PropertyOptions Bool(std::string_view name, FieldOf<T, bool> auto field, bool defaultValue = false) {
    return db.AddBool(name, Locator(field), defaultValue);
  }

  // Bits of a word, off by default. Edited but not stored, as the word has an Int of its own.
  template <class Field>
  requires property_detail::Word<Member<Field>> PropertyOptions BitFlag(std::string_view name, Field field,
                                                                        uint32_t mask) {
    return db.AddBitFlag(name, Locator(field), mask);
  }

  PropertyOptions Float(std::string_view name, FieldOf<T, float> auto field, float defaultValue = 0) {
    return db.AddFloat(name, Locator(field), defaultValue);
  }

  PropertyOptions Angle(std::string_view name, FieldOf<T, float> auto field, float defaultRadians = 0) {
    return db.AddAngle(name, Locator(field), defaultRadians);
  }

  // Both kinds of text are cut to maxLen - 1 characters.
  PropertyOptions String(std::string_view name, FieldOf<T, std::string> auto field, size_t maxLen,
                         std::string_view defaultText = {}) {
    return db.AddString(name, Locator(field), maxLen, defaultText);
  }

  PropertyOptions WideString(std::string_view name, FieldOf<T, std::u16string> auto field, size_t maxLen) {
    return db.AddWcs(name, Locator(field), maxLen);
  }

  // An EntRef, which scripts set with Entity.SetVoid. It is never stored in a file.
  template <class Field>
  requires property_detail::Reference<Member<Field>> PropertyOptions Entity(std::string_view name, Field field) {
    using Reference = Member<Field>;
    return db.AddVoid(name, Locator(field),
                      {[](const void* member) { return static_cast<const Reference*>(member)->Handle(); },
                       [](void* member, const void* value) { static_cast<Reference*>(member)->SetHandle(value); }});
  }

  PropertyOptions Vector3(std::string_view name, FieldOf<T, VECTOR3> auto field, VECTOR3 defaultValue = {}) {
    return db.AddVector3(name, Locator(field), defaultValue);
  }

  // Three floats r, g, b.
  template <class Field>
  requires property_detail::Rgb<Member<Field>> PropertyOptions Color3(std::string_view name, Field field,
                                                                      Member<Field> defaultValue = {1, 1, 1}) {
    return db.AddColor3f(name, Locator(field), std::bit_cast<std::array<float, 3>>(defaultValue));
  }

  // Four floats r, g, b, a. The default is in that order too, although files and rows put alpha first.
  template <class Field>
  requires property_detail::Rgba<Member<Field>> PropertyOptions Color4(std::string_view name, Field field,
                                                                       Member<Field> defaultValue = {1, 1, 1, 1}) {
    return db.AddColor4f(name, Locator(field), std::bit_cast<std::array<float, 4>>(defaultValue));
  }

  // 0xAARRGGBB.
  PropertyOptions PackedColor(std::string_view name, FieldOf<T, uint32_t> auto field,
                              uint32_t defaultArgb = 0xFFFFFFFF) {
    return db.AddColor4b(name, Locator(field), defaultArgb);
  }

  // A button in the editor, and a name for Entity.Command: a member function, a function of the owner, or a function
  // of nothing. It may give an int.
  template <class Function>
  PropertyOptions Command(std::string_view name, Function function) {
    return db.AddCommand(name, VarCommand(&property_detail::Run<T, Function>, function));
  }

 private:
  template <class Field>
  static VarLocator Locator(const Field& field) {
    return VarLocator(&property_detail::Locate<T, Field>, field);
  }

  VARDB2& db;
};

// The properties of a class-wide database have no owner: their fields are addresses of static variables.
struct NoOwner {};
using ClassPropertyList = PropertyList<NoOwner>;

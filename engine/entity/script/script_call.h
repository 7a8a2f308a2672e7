#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/entity/ent_base.h"
#include "engine/entity/script/script_loans.h"

class LuaScript;
struct lua_State;

// One call of a library function: its arguments, numbered from 1, and its results. Whatever a script passes, a
// reader gives a sound value or raises a Lua error, which leaves the function like an exception.
class ScriptCall {
 public:
  explicit ScriptCall(lua_State* thread);

  int Count() const { return argumentCount; }
  bool IsNumber(int argument) const;
  bool IsText(int argument) const;     // a number is none
  bool IsPointer(int argument) const;  // light userdata, live or not

  // Numbers pass through float. What is no number reads 0; NaN and absurd magnitudes raise an error.
  float Float(int argument) const;
  int Int(int argument) const;
  uint32_t Bits(int argument) const;
  // Lua's truth: only nil and false are false.
  bool Bool(int argument) const;
  // Empty for what is neither a text nor a number. It lasts as long as the call.
  std::string_view Text(int argument) const;
  // Three numbers from this argument on.
  VECTOR3 Vector(int argument) const;
  // A live entity of the class T, or a T that is on loan; null for anything else.
  template <class T>
  T* Object(int argument) const;

  void Return(std::nullopt_t);  // nil
  void Return(bool value);
  void Return(int value) { Return(static_cast<float>(value)); }
  void Return(float value);
  void Return(std::string_view text);
  void Return(const char* text) { Return(std::string_view(text)); }
  void Return(const VECTOR3& vector);  // three numbers
  void Return(ENTBASE* entity);        // nil for none
  void Return(const void*) = delete;   // lend it instead
  template <class T>
  void Return(const std::optional<T>& value) {
    value ? Return(*value) : Return(std::nullopt);
  }
  // The entity, or NULLENT for none.
  void ReturnEntityOrNull(ENTBASE* entity) { ReturnPointer(EntToHandle(entity)); }
  // Lend an object (see ScriptLoans) and return it; nil for none.
  template <class T>
  void ReturnPart(T* part, ENTBASE& owner);
  template <class T>
  void ReturnLoan(T* object);

  // Ends the script with a runtime error.
  [[noreturn]] void Raise(std::string_view message) const;
  // Shows the script's error box under this caption; the script goes on.
  void Report(std::string_view message) const;
  // Makes the script stop here when the function returns. Raises an error where Lua cannot wait.
  void Yield();

  // Raises an error inside a coroutine of the script's own.
  LuaScript& Script() const;
  lua_State* Thread() const { return thread; }
  static ScriptLoans& Loans();
  // What the C function gives back to Lua.
  int Result() const { return result; }

 private:
  void* Pointer(int argument) const;
  int TypeOf(int argument) const;
  void ReturnPointer(const void* pointer);

  lua_State* thread = nullptr;
  int argumentCount = 0;
  int result = 0;
};

template <class T>
T* ScriptCall::Object(int argument) const {
  if constexpr (std::derived_from<T, ENTBASE>)
    return EntCast<std::remove_const_t<T>>(EntFromHandle(Pointer(argument)));
  else
    return Loans().Find<T>(Pointer(argument));
}

template <class T>
void ScriptCall::ReturnPart(T* part, ENTBASE& owner) {
  if (!part) return Return(std::nullopt);
  Loans().LendPart(*part, owner);
  ReturnPointer(part);
}

template <class T>
void ScriptCall::ReturnLoan(T* object) {
  if (!object) return Return(std::nullopt);
  Loans().Lend(*object);
  ReturnPointer(object);
}

#pragma once

#include <initializer_list>
#include <span>
#include <tuple>
#include <type_traits>
#include <utility>

#include "engine/entity/script/script_call.h"

// How a script library is written. Each function is a plain function or a lambda without captures, and its
// signature says how the script's arguments are read and checked:
//
//   LbRegisterLibrary("Buoy", {
//       {"Ring", [](ENTBUOY& buoy, float volume) { buoy.Ring(volume); }},
//       {"GetWater", [](ENTBUOY& buoy) -> ENTBASE* { return buoy.Water(); }},
//   });
//   LbRegisterConstants({SCRIPT_CONSTANT(BUOY_RED), {"BUOY_ANY", -1}});
//
//   float, int, uint32_t (a mask), bool, std::string_view   one argument, read as ScriptCall reads it
//   VECTOR3                                                 three numbers
//   T*            a live entity of the class T, or a T on loan (see ScriptLoans); otherwise null
//   T&            the same, but without one the function is not called; a result is then nil
//   ScriptCall&   takes no argument: for overloads, errors, loans and several results
//
// The result is anything that ScriptCall::Return takes.
class ScriptFunction {
 public:
  template <class Function>
  ScriptFunction(const char* name, Function function) : name(name) {
    Bind(+function);
  }

  const char* Name() const { return name; }
  void Run(ScriptCall& call) const { invoke(call, target); }

 private:
  using AnyFunction = void (*)();

  // A reference is held as a pointer until it is known to be there.
  template <class T>
  using Held = std::conditional_t<std::is_reference_v<T>, std::remove_reference_t<T>*, T>;

  template <class T>
  static Held<T> Read(ScriptCall& call, int& next) {
    if constexpr (std::is_same_v<T, ScriptCall&>)
      return &call;
    else if constexpr (std::is_pointer_v<Held<T>>)
      return call.Object<std::remove_pointer_t<Held<T>>>(next++);
    else if constexpr (std::is_same_v<T, VECTOR3>)
      return call.Vector(std::exchange(next, next + 3));
    else if constexpr (std::is_same_v<T, float>)
      return call.Float(next++);
    else if constexpr (std::is_same_v<T, int>)
      return call.Int(next++);
    else if constexpr (std::is_same_v<T, uint32_t>)
      return call.Bits(next++);
    else if constexpr (std::is_same_v<T, bool>)
      return call.Bool(next++);
    else
      return call.Text(next++);
  }

  // Keeps the memory of an entity argument, which the function may come to destroy.
  template <class T>
  struct Pin {
    Pin(const Held<T>& held) {
      if constexpr (std::is_convertible_v<Held<T>, ENTBASE*>)
        if (held) pin.emplace(*held);
    }
    std::optional<EntPin> pin;
  };

  template <class T>
  static bool IsMissing(const Held<T>& held) {
    if constexpr (std::is_reference_v<T>) return held == nullptr;
    return false;
  }

  template <class T>
  static T Pass(const Held<T>& held) {
    if constexpr (std::is_reference_v<T>)
      return *held;
    else
      return held;
  }

  template <class Result, class... Parameters>
  static void CallWith(ScriptCall& call, Result (*function)(Parameters...), const Held<Parameters>&... held) {
    [[maybe_unused]] const std::tuple<Pin<Parameters>...> pins{held...};
    const bool complete = !(IsMissing<Parameters>(held) || ...);
    if constexpr (std::is_void_v<Result>) {
      if (complete) function(Pass<Parameters>(held)...);
    } else {
      complete ? call.Return(function(Pass<Parameters>(held)...)) : call.Return(std::nullopt);
    }
  }

  template <class Result, class... Parameters>
  void Bind(Result (*function)(Parameters...)) {
    target = reinterpret_cast<AnyFunction>(function);
    invoke = [](ScriptCall& call, AnyFunction erased) {
      const auto typed = reinterpret_cast<Result (*)(Parameters...)>(erased);
      [[maybe_unused]] int next = 1;
      // The braces make the reads happen from left to right.
      const std::tuple<Held<Parameters>...> arguments{Read<Parameters>(call, next)...};
      std::apply([&](const auto&... held) { CallWith<Result, Parameters...>(call, typed, held...); }, arguments);
    };
  }

  const char* name = nullptr;
  void (*invoke)(ScriptCall&, AnyFunction) = nullptr;
  AnyFunction target = nullptr;
};

struct ScriptConstant {
  const char* name = nullptr;
  int value = 0;
};

// A constant that scripts know under its name in the program.
#define SCRIPT_CONSTANT(name) (ScriptConstant{#name, static_cast<int>(name)})

// Makes a global table of functions, or adds to the one of that name. Registering again does no harm.
void LbRegisterLibrary(const char* name, std::initializer_list<ScriptFunction> functions);
void LbRegisterConstants(std::span<const ScriptConstant> constants);
void LbRegisterConstants(std::initializer_list<ScriptConstant> constants);
// A constant in the table of a library that has been registered.
void LbRegisterMember(const char* library, ScriptConstant constant);

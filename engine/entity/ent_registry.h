#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <type_traits>

#include "engine/entity/ent_base.h"
#include "engine/property/property_list.h"

// All that the registry asks of a class; EntClassOf<T>() makes it. Scripts hold its address as an "Ec" global.
struct EntityClassCallback {
  ENTCLASSDESC& desc;
  // Fills the instance database and the class-wide one, then loads what the class shares.
  void (*registerClass)(VARDB2& instanceDb, VARDB2& classWideDb, std::string_view dataPath);
  void (*reset)();
  void (*unload)();
  std::unique_ptr<ENTBASE> (*create)();
};

// A registered class.
struct ENTCLASSNODE {
  explicit ENTCLASSNODE(const EntityClassCallback& callback) : callback(callback) {}
  const char* Name() const { return callback.desc.name; }

  const EntityClassCallback& callback;
  VARDB2 instanceDb;
  VARDB2 classWideDb;
};

// Starts with no classes.
void EntInitClasses();
// Unloads and forgets every class, newest first. Entities are to be destroyed before.
void EntShutdownClasses();
// Forgets the terrain and the source paths, and tells every class, newest first.
void EntResetClasses();

// Registers a class. -1 when it has no name, or one that is registered already in any letter case.
int EntCreateClass(const EntityClassCallback& callback, std::string_view dataPath);

// Newest first.
std::span<const std::unique_ptr<ENTCLASSNODE>> EntGetClassList();
// Class names match in any letter case.
const ENTCLASSNODE* EntFindClassNode(std::string_view className);
// The class-wide database, whose owner is null.
const VARDB2* EntGetClassDb(std::string_view className);

// A new entity: the last child of the parent, if there is one, named "?", past Init and not started. The tree owns it;
// one without a parent lives until it is linked or destroyed. Null when the class is not registered.
ENTBASE* EntCreate(std::string_view className, ENTBASE* parent);
ENTBASE* EntCreate(const ENTCLASSDESC& desc, ENTBASE* parent);

// The same by type, and named where a name is given.
template <class T>
T* EntCreate(ENTBASE* parent, std::string_view name = {}) {
  ENTBASE* const entity = EntCreate(EntClassDescOf<T>(), parent);
  if (entity && !name.empty()) entity->SetName(name);
  return static_cast<T*>(entity);
}

// Reaches the private members that a class declares for the registry. Those of its base do not count.
struct EntClassAccess {
  template <class T>
  static void Register(VARDB2& instanceDb, VARDB2& classWideDb, std::string_view dataPath) {
    using Base = typename T::Super;
    if constexpr (!std::is_same_v<decltype(&T::RegisterProperties), decltype(&Base::RegisterProperties)>) {
      PropertyList<T> props(instanceDb);
      T::RegisterProperties(props);
    }
    ClassPropertyList classProps(classWideDb);
    CallOwn(&T::RegisterClassProperties, &Base::RegisterClassProperties, classProps);
    CallOwn(&T::OnRegisterClass, &Base::OnRegisterClass, dataPath);
  }

  template <class T>
  static void Reset() {
    CallOwn(&T::OnResetClass, &T::Super::OnResetClass);
  }

  template <class T>
  static void Unload() {
    CallOwn(&T::OnUnloadClass, &T::Super::OnUnloadClass);
  }

  template <class T>
  static std::unique_ptr<ENTBASE> Create() {
    return std::unique_ptr<ENTBASE>(new T());
  }

  static void AddToClassList(ENTBASE& entity) { entity.AddToClassList(); }

 private:
  template <class Function, class... Arguments>
  static void CallOwn(Function own, Function inherited, Arguments&... arguments) {
    if (own != inherited) own(arguments...);
  }
};

template <class T>
const EntityClassCallback& EntClassOf() {
  static_assert(std::is_same_v<typename T::Self, T>, "The class lacks ENT_CLASS");
  static constexpr EntityClassCallback callback{T::classDesc, &EntClassAccess::Register<T>, &EntClassAccess::Reset<T>,
                                                &EntClassAccess::Unload<T>, &EntClassAccess::Create<T>};
  return callback;
}

// Registers classes by type, as Entity.CreateClass does for scripts.
template <class... Classes>
void EntCreateClasses(std::string_view dataPath = {}) {
  (EntCreateClass(EntClassOf<Classes>(), dataPath), ...);
}

#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

// Resources that are shared by name. Main thread only. Each kind keeps a list and loads like this:
//
//   constinit ResList<TEXTURE> gTextures;
//
//   ResRef<TEXTURE> TEXTURE::Load(std::string_view path) {
//     const std::string_view name = SlGetFileTitle(path);
//     if (ResRef<TEXTURE> loaded = MANAGEDRES::Find(name, gTextures)) return loaded;
//     ResRef<TEXTURE> texture = MakeRes<TEXTURE>();
//     if (!texture->Read(path)) return nullptr;
//     texture->SetName(name);
//     texture->Link(gTextures);
//     return texture;
//   }

template <class T>
class ResRef;
template <class T>
class ResList;

class MANAGEDRES {
 public:
  static constexpr size_t kMaxNameLength = 31;

  MANAGEDRES(const MANAGEDRES&) = delete;
  MANAGEDRES& operator=(const MANAGEDRES&) = delete;

  // The newest active entry of that name, in any letter case and cut like the names. Only Find takes a reference.
  template <class T>
  static T* Lookup(std::string_view name, const ResList<T>& list) {
    return static_cast<T*>(LookupFrom(list.head, name));
  }
  template <class T>
  static ResRef<T> Find(std::string_view name, const ResList<T>& list) {
    return ResRef<T>(Lookup(name, list));
  }
  // Whether the resource bears the title of this file; false for null.
  static bool MatchesFile(const MANAGEDRES* resource, std::string_view path);

  // Upper case, and cut to kMaxNameLength.
  const std::string& Name() const { return name; }
  void SetName(std::string_view text);

  // Puts it at the front of its kind's list, which holds no reference.
  template <class T>
  void Link(ResList<T>& list) {
    LinkAt(list.head);
  }

  // Holders leave the counting to ResRef.
  int RefCount() const { return refCount; }
  void AddRef() { ++refCount; }
  // Gives the count that is left. At 0 the resource is unlinked and destroyed.
  int Release();

  // Of every kind, referenced or not.
  static int LiveCount();

  bool active = true;  // lookups skip it while false

 protected:
  MANAGEDRES();
  virtual ~MANAGEDRES();

 private:
  template <class T>
  friend class ResList;

  static MANAGEDRES* LookupFrom(MANAGEDRES* first, std::string_view name);
  void LinkAt(MANAGEDRES*& head);
  void Unlink();

  std::string name;
  int refCount = 1;
  MANAGEDRES** owner = nullptr;  // the head of its list
  MANAGEDRES* next = nullptr;
};

// The living resources of one kind, newest first. None may be destroyed during a walk.
template <class T>
class ResList {
 public:
  struct Iterator {
    MANAGEDRES* at = nullptr;

    T& operator*() const { return static_cast<T&>(*at); }
    void operator++() { at = at->next; }
    bool operator==(const Iterator&) const = default;
  };

  constexpr ResList() = default;
  ResList(const ResList&) = delete;
  ResList& operator=(const ResList&) = delete;

  bool Empty() const { return head == nullptr; }
  Iterator begin() const { return {head}; }
  Iterator end() const { return {}; }

 private:
  friend class MANAGEDRES;

  MANAGEDRES* head = nullptr;
};

// One reference to a resource, or null. A member of this type needs only a forward declaration of T. Functions that
// merely use a resource take a T*, which a named ResRef converts to.
template <class T>
class ResRef {
 public:
  constexpr ResRef() = default;
  constexpr ResRef(std::nullptr_t) {}
  // Takes one more reference.
  explicit ResRef(T* shared) : resource(shared) { AddRef(); }
  ResRef(const ResRef& other) : resource(other.resource) { AddRef(); }
  ResRef(ResRef&& other) noexcept : resource(std::exchange(other.resource, nullptr)) {}
  ~ResRef() { Reset(); }

  ResRef& operator=(ResRef other) noexcept {
    std::swap(resource, other.resource);
    return *this;
  }

  // Takes over the reference that a new resource starts with.
  static ResRef Adopt(T* created) {
    ResRef first;
    first.resource = created;
    return first;
  }

  void Reset() {
    if (resource) std::exchange(resource, nullptr)->Release();
  }

  T* Get() const { return static_cast<T*>(resource); }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return resource != nullptr; }
  operator T*() const& { return Get(); }
  operator T*() const&& = delete;  // the pointer could outlive the last reference

  bool operator==(const ResRef&) const = default;
  bool operator==(T* other) const { return Get() == other; }

 private:
  void AddRef() {
    if (resource) resource->AddRef();
  }

  MANAGEDRES* resource = nullptr;
};

template <class T, class... Arguments>
ResRef<T> MakeRes(Arguments&&... arguments) {
  return ResRef<T>::Adopt(new T(std::forward<Arguments>(arguments)...));
}

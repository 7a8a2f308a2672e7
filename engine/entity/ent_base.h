#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/entity/ent_flags.h"
#include "engine/entity/ent_queries.h"
#include "engine/entity/ent_range.h"
#include "engine/entity/ent_ref.h"
#include "engine/entity/game_event.h"

class VARDB2;
struct EntClassAccess;
struct NoOwner;
struct PropertyAccess;
struct SLINPUTEVENT;
template <class T>
class PropertyList;
using ClassPropertyList = PropertyList<NoOwner>;

// The first line of a class that scripts and files create by name. It leaves the access private. `Super` names the
// base, as in Super::Init().
#define ENT_CLASS(Class, Base, registeredName)                                                     \
 public:                                                                                           \
  using Self = Class;                                                                              \
  using Super = Base;                                                                              \
  static constinit inline ENTCLASSDESC classDesc{#Class, &Base::classDesc, registeredName};        \
  ENTCLASSDESC& GetClassDesc() const override {                                                    \
    static_assert(std::is_same_v<decltype(this), const Class*> && std::is_base_of_v<Base, Class>); \
    return classDesc;                                                                              \
  }                                                                                                \
                                                                                                   \
 private:                                                                                          \
  friend ::EntClassAccess;                                                                         \
  friend ::PropertyAccess

// The first line of a class that is only derived from.
#define ENT_BASE_CLASS(Class, Base) ENT_CLASS(Class, Base, "")

// What Update, the draw passes, GameEvent and the two notices answer. Any value but 0 visits the children.
constexpr int kSkipChildren = 0;
constexpr int kVisitChildren = 1;

// What HandleInput answers.
constexpr int kInputConsumed = 0;  // nobody else sees the event
constexpr int kInputPassOn = 1;
constexpr int kInputSkipChildren = 2;

// Everything that lives in the world or on the screen is an entity in one tree. Main thread only.
// docs/entities.md shows how to write a class. Its source file includes "engine/entity/entity.h".
class ENTBASE {
 public:
  using Self = ENTBASE;
  using PropertyOwner = ENTBASE;
  static constexpr size_t kMaxNameLength = 31;

  static constinit inline ENTCLASSDESC classDesc{"ENTBASE"};
  // Entities whose drawLayer shares no bit with this are not drawn.
  static constinit inline uint32_t drawLayerMask = 0xFFFFFFFF;

  ENTBASE();
  virtual ~ENTBASE();
  ENTBASE(const ENTBASE&) = delete;
  ENTBASE& operator=(const ENTBASE&) = delete;

  // The class

  virtual ENTCLASSDESC& GetClassDesc() const { return classDesc; }
  const char* GetClassName() const { return GetClassDesc().name; }
  // In any letter case.
  bool IsClassNamed(std::string_view className) const;
  // The class's properties; their owner is this ENTBASE. Empty while the class is not registered.
  const VARDB2& ClassDb() const;

  // Each class has its own word of ECF_ flags; that of a base class does not count.
  uint32_t GetClassFlags() const { return GetClassDesc().flags; }
  bool TestClassFlags(uint32_t mask) const { return (GetClassFlags() & mask) != 0; }
  void SetClassFlags(uint32_t mask) { GetClassDesc().flags |= mask; }
  void ClearClassFlags(uint32_t mask) { GetClassDesc().flags &= ~mask; }
  void ToggleClassFlags(uint32_t mask) { GetClassDesc().flags ^= mask; }
  void AssignClassFlags(uint32_t word) { GetClassDesc().flags = word; }

  // Life: created, Init, named and loaded, Start, ..., Destroy. No result of these means failure.

  // Runs once, already linked under the parent that EntCreate was given.
  virtual int Init();
  // Acquires assets and looks up other entities. Reloading and the editor run it again.
  virtual int Start() { return 1; }
  // Brings derived state up to date after properties changed.
  virtual int Recalc() { return 1; }
  // Only ever on request: Destroy does not call it.
  virtual int Shutdown() { return 1; }

  // Destroys the children in order, calls OnDestroy, leaves the tree and frees the entity. It may be called at any
  // time, on any entity: one that a walk is visiting is gone at once for everybody else, but keeps its memory until
  // that visit ends. Only for entities that EntCreate made.
  void Destroy();
  // False from Destroy on, for code that may have set off its own destruction.
  bool IsAlive() const { return life == Life::kAlive; }

  int RecalcTree();
  void RecalcChildren();

  // The tree

  ENTBASE* Parent() const { return parent; }
  ENTBASE* FirstChild() const { return firstChild; }
  ENTBASE* LastChild() const { return lastChild; }
  ENTBASE* PrevSibling() const { return prevSibling; }
  ENTBASE* NextSibling() const { return nextSibling; }
  ENTBASE* GetLastSibling() { return parent ? parent->lastChild : this; }
  // The top of the tree; never null.
  ENTBASE* GetRoot();
  // This entity and its descendants.
  int CountSubtree() const;

  // for (ENTBASE& child : Children()), or only those of one kind: for (CTL4BASE& control : Children<CTL4BASE>()).
  template <class T = ENTBASE>
  EntRange<T> Children() const {
    return EntRange<T>(firstChild, EntCursor::List::kSiblings);
  }

  // Both move an entity that is linked already. A null parent, or one inside this subtree, changes nothing.
  void LinkAsLastChild(ENTBASE* newParent);
  void LinkAsFirstChild(ENTBASE* newParent);

  // Name and flags

  virtual const std::string& GetName() const { return name; }
  // Cut to 31 characters.
  void SetName(std::string_view text);
  // The test that searches use.
  bool HasName(std::string_view text) const { return name == text; }
  // For a class whose entities come and go while a stage plays: the storage of one entity's name is given to the
  // next, so that naming that one allocates nothing. Adopting keeps the present name; releasing is for the end of the
  // entity's life, and leaves it without one.
  void AdoptNameStorage(std::string&& storage);
  std::string ReleaseNameStorage() { return std::exchange(name, {}); }

  bool TestFlags(uint32_t mask) const { return (flags & mask) != 0; }
  void SetFlags(uint32_t mask) { flags |= mask; }
  void ClearFlags(uint32_t mask) { flags &= ~mask; }
  void ToggleFlags(uint32_t mask) { flags ^= mask; }
  bool IsInDrawLayer() const { return (drawLayer & drawLayerMask) != 0; }
  // The usual test at the top of Draw: EF_DRAW, the class's ECF_DRAW and the draw layer.
  bool ShouldDraw() const { return TestFlags(EF_DRAW) && TestClassFlags(ECF_DRAW) && IsInDrawLayer(); }

  // Every frame. Times are in seconds.

  virtual int HandleInput(const SLINPUTEVENT& event) { return kInputPassOn; }
  virtual int Update(float dt) { return kVisitChildren; }
  virtual int PostUpdate(float dt) { return kVisitChildren; }
  virtual int PreDraw() { return kVisitChildren; }
  virtual int Draw() { return kVisitChildren; }
  virtual int DrawReflection() { return TestFlags(EF_DRAWREFLECTION) ? Draw() : kVisitChildren; }
  virtual int DrawDev() { return kVisitChildren; }
  virtual void DrawDevOverlay() { DrawDev(); }
  virtual int DrawSelected();
  // While the entity is selected in the open editor.
  virtual void EditInput(SLINPUTEVENT& event) {}  // it may change the event for those who get it next
  virtual void EditUpdate(float dt) {}

  // Events and notices

  virtual int GameEvent(int code, const GameEventData& data) { return kVisitChildren; }
  // Broadcasts to this entity and its subtree, parents first. Gives the answer of the last entity asked.
  int GameEventPre(int code, const GameEventData& data = {});
  // An EntRef forgets by itself; this is for entities that have more to do.
  virtual int OnEntityRemoved(ENTBASE& other) { return kVisitChildren; }
  // The editor changed its properties.
  virtual int OnEntityChanged(ENTBASE& other) { return kVisitChildren; }
  virtual void GainKeyboard() {}
  virtual void LoseKeyboard() {}

  // Place and motion. Angles are in radians.

  virtual void SetPos(VECTOR3 position) {}
  // Null for an entity without a position.
  virtual const VECTOR3* GetPos() const { return nullptr; }
  // The origin for an entity without a position.
  VECTOR3 CopyPos() const;
  virtual void ScalePosition(VECTOR3 factors) {}
  virtual void SetHeading(float heading) {}
  virtual void SetYaw(float angle) {}
  virtual float GetYaw() const { return 0; }
  virtual void SetDirection(VECTOR3 direction) {}
  virtual VECTOR3 GetDirection() const { return {}; }
  virtual void SetVelocity(VECTOR3 velocity) {}
  virtual VECTOR3 GetVelocity() const { return {}; }
  virtual const MAT4& GetModelMatrix() const;
  virtual const MAT4& GetLocalMatrix() const;
  virtual const MAT4& GetWorldMatrix() const;
  // Cameras answer.
  virtual std::optional<ENTVIEWINFO> GetView() { return {}; }

  // Collisions

  virtual const BOX3* GetBoundingBox() const { return nullptr; }
  // In world coordinates.
  virtual const BOX3* GetCollisionBox() const { return nullptr; }
  virtual bool SetCollisionBox(const BOX3& box) { return false; }
  // The categories that the entity belongs to, and those that it collides with.
  virtual int GetCollisionCats() const { return 0; }
  virtual int GetCollideCats() const { return 0; }
  bool CollidesWith(const ENTBASE& other) const;
  // 1 keeps the query from this entity's children.
  virtual int CollisionQuery(ENTCOLLISIONQUERY& query) { return 0; }

  virtual bool Pick(ENTPICKQUERY& query) { return false; }
  // Pick on the whole subtree. The query holds the nearest hit; the result is only the last entity's.
  bool PickTree(ENTPICKQUERY& query);

  // The kHitBy flags of the queries in hit_test.h that ask this entity. Animals, static objects, trees and the
  // four-layer terrain: kHitByAll. Water planes: kHitBySegment. Game birds: kHitByShot. Clays add kHitByShotDistance.
  virtual uint32_t GetHitQueries() const { return 0; }
  // The distance of a hit.
  virtual std::optional<float> RayHitTest(VECTOR3 origin, VECTOR3 direction) { return {}; }
  virtual std::optional<float> RayHitTestMax(VECTOR3 origin, VECTOR3 direction, float maxDistance) { return {}; }
  // Against the sphere of a cloud of pellets. ShotHitDistance grades a hit with a value above 0.
  virtual std::optional<ShotHit> ShotHitTest(VECTOR3 centre, float radius) { return {}; }
  virtual float ShotHitDistance(VECTOR3 centre, float radius) { return -1; }

  // Requests whose meaning is each class's own

  virtual void SetEnabled(int value) {}
  virtual void Pause() {}
  virtual void Resume() {}
  virtual void SetIntValue(int value) {}
  virtual int GetIntValue() const { return 0; }
  virtual void SetLocalPlayer(int player) {}
  // Entity.SetFont; the overlays answer it.
  virtual void SetFontName(std::string_view fontName) {}
  virtual int GiveEntity(ENTBASE* other) { return 1; }
  virtual int AttachToPlatform(ENTBASE* other) { return -1; }

  // Files. The section is named after the entity; the file may be kOpenFile. A plain entity stores nothing.

  void LoadFrom(std::string_view file);
  virtual void LoadProps(std::string_view file) {}
  [[nodiscard]] virtual bool SaveProps(std::string_view file) { return true; }

  // The entity file that the entity came from; empty for none.
  const std::string& SourcePath() const { return sourcePath; }
  // An empty path changes nothing. One that the table of source paths cannot take leaves none.
  bool SetSourcePath(std::string_view path);

  // Properties by name. False or nothing unless the class has one of that name and exactly that type.

  bool SetPropString(std::string_view property, std::string_view text);
  bool SetPropFloat(std::string_view property, float value);
  bool SetPropAngle(std::string_view property, float radians);
  bool SetPropInt(std::string_view property, int value);
  bool SetPropBool(std::string_view property, bool value);
  bool SetPropVoid(std::string_view property, ENTBASE* entity);
  bool SetPropColor3(std::string_view property, VECTOR3 rgb);
  bool SetPropVector3(std::string_view property, VECTOR3 value);
  std::optional<float> GetPropFloat(std::string_view property) const;
  std::optional<float> GetPropAngle(std::string_view property) const;
  std::optional<int> GetPropInt(std::string_view property) const;
  std::optional<bool> GetPropBool(std::string_view property) const;
  std::optional<ENTBASE*> GetPropVoid(std::string_view property) const;
  std::optional<VECTOR3> GetPropVector3(std::string_view property) const;
  VECTOR3* GetPropVector3Ref(std::string_view property);
  // The command's result; 0 when there is no such command.
  int RunCommand(std::string_view command);

  uint32_t flags = kEntDefaultFlags;
  uint32_t drawLayer = 1;

 protected:
  // What others must notice at once goes here: stopping sounds, giving up the focus, EntNotifyRemoved. The children
  // are gone, and the entity is still in the tree. What members own needs no line. Call Super::OnDestroy() last.
  virtual void OnDestroy() {}

  // Every property to its registered default, including "name" and "flags" where the class has them.
  void SetDefaults();
  // The whole of LoadProps and SaveProps for a class that stores its properties.
  void LoadSection(std::string_view file);
  [[nodiscard]] bool SaveSection(std::string_view file);

  // Lines that many property lists share.
  static void AddName(PropertyList<ENTBASE> props);
  static void AddDrawLayer(PropertyList<ENTBASE> props);
  static void AddStartCommand(PropertyList<ENTBASE> props);
  // A row for each of the given EF_ flags, named after it, and then the stored word "flags".
  static void AddFlags(PropertyList<ENTBASE> props, std::initializer_list<uint32_t> editedFlags);

  // A class may declare any of these five for itself. None is inherited.
  static void RegisterProperties(PropertyList<ENTBASE>& props) {}
  // Class-wide variables. With props.Int("flags", &classDesc.flags), scripts can set the class flags.
  static void RegisterClassProperties(ClassPropertyList& props) {}
  // At registration: loads what all entities of the class share, and changes the initial class flags.
  static void OnRegisterClass(std::string_view dataPath) {}
  // At every reset of the world.
  static void OnResetClass() {}
  // At shutdown: releases what is shared, and leaves the class's statics as they were at first.
  static void OnUnloadClass() {}

 private:
  friend class EntCursor;
  friend class EntPin;
  friend struct EntClassAccess;
  friend struct PropertyAccess;
  friend EntId EntIdOf(const ENTBASE* entity);

  enum class Life : uint8_t { kAlive, kDying, kDead };

  void AddToClassList();
  void RemoveFromClassList();
  bool CanLinkUnder(const ENTBASE* newParent) const;
  void Link(ENTBASE& newParent, ENTBASE* before, ENTBASE* after);
  void Unlink();
  void DestroyChildren();
  void Retire();

  // What the walks read comes first.
  ENTBASE* firstChild = nullptr;
  ENTBASE* nextSibling = nullptr;
  int pins = 0;
  Life life = Life::kAlive;

  EntId id;
  ENTBASE* parent = nullptr;
  ENTBASE* lastChild = nullptr;
  ENTBASE* prevSibling = nullptr;
  ENTCLASSDESC* listedIn = nullptr;
  ENTBASE* prevInstance = nullptr;
  ENTBASE* nextInstance = nullptr;
  std::string name = "?";
  std::string sourcePath;
};

// Keeps an entity's memory for a scope, even if it is destroyed meanwhile. Walks and ranges pin what they visit.
class EntPin {
 public:
  explicit EntPin(ENTBASE& entity) : entity(entity) { Hold(entity); }
  ~EntPin() { Release(entity); }
  EntPin(const EntPin&) = delete;
  EntPin& operator=(const EntPin&) = delete;

 private:
  friend class EntCursor;

  static void Hold(ENTBASE& entity) { ++entity.pins; }
  static void Release(ENTBASE& entity) {
    if (--entity.pins == 0 && entity.life == ENTBASE::Life::kDead) Free(entity);
  }
  static void Free(ENTBASE& entity);

  ENTBASE& entity;
};

inline void EntCursor::Advance() {
  if (current) EntPin::Release(*current);
  current = next;
  if (current) {
    EntPin::Hold(*current);
    next = list == List::kSiblings ? current->nextSibling : current->nextInstance;
  }
}

inline EntCursor::EntCursor(ENTBASE* first, List list) : next(first), outer(innermost), list(list) {
  innermost = this;
  Advance();
}

inline EntCursor::~EntCursor() {
  innermost = outer;
  if (current) EntPin::Release(*current);
}

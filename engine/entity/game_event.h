#pragma once

#include <array>
#include <cstddef>

#include "engine/entity/ent_ref.h"
#include "engine/entity/game_event_codes.h"
#include "engine/platform/math/vector.h"

// The block of values that comes with a broadcast. A slot reads as zero or null unless it was set to that kind of
// value, and a vector takes three slots:
//
//   root.GameEventPre(KVT1_SHOTNOISE, GAMEEVENTARGS().SetInt(0, player).SetVector(9, pos));
struct GAMEEVENTARGS {
 public:
  static constexpr size_t kSlotCount = 18;

  GAMEEVENTARGS& SetInt(size_t slot, int value);
  GAMEEVENTARGS& SetFloat(size_t slot, float value);
  GAMEEVENTARGS& SetEntity(size_t slot, ENTBASE* entity);
  GAMEEVENTARGS& SetVector(size_t firstSlot, VECTOR3 value);

  int Int(size_t slot) const;
  float Float(size_t slot) const;
  // Null too where an earlier handler has destroyed the entity.
  ENTBASE* Entity(size_t slot) const;
  VECTOR3 Vector(size_t firstSlot) const;

 private:
  struct Slot {
    int integer = 0;
    float number = 0;
    EntId entity;
  };

  std::array<Slot, kSlotCount> slots{};
};

// What comes with a game event: nothing, an integer, an entity or a block. Asked for what it is not, it gives 0, null
// or a block of zeros. It borrows a block, so a handler must not keep it.
class GameEventData {
 public:
  GameEventData() = default;
  explicit GameEventData(int integer) : integer(integer) {}
  explicit GameEventData(ENTBASE* entity) : entity(EntIdOf(entity)) {}
  GameEventData(const GAMEEVENTARGS& args) : args(&args) {}

  int Integer() const { return integer; }
  ENTBASE* Entity() const { return EntFromId(entity); }
  const GAMEEVENTARGS& Args() const;

 private:
  int integer = 0;
  EntId entity;
  const GAMEEVENTARGS* args = nullptr;
};

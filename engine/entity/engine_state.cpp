/*
 * Holds the record that application and entities share, and passes the keyboard from one entity to
 * another.
 */
#include "engine/entity/engine_state.h"

#include "engine/entity/ent_base.h"

EngineState gEngine;

void GameSetKeyboardEntity(ENTBASE* entity) {
  // A reference rather than the bare pointer, because LoseKeyboard may destroy the new entity; it
  // is then null below.
  const EntRef<ENTBASE> next = entity;
  if (gEngine.keyboardEntity) gEngine.keyboardEntity->LoseKeyboard();
  gEngine.keyboardEntity = next;
  if (next) next->GainKeyboard();
}

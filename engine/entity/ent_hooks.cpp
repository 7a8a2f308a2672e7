/*
 * Keeps one callback for each of three tree events, shared by the whole program; setting one
 * replaces the last, and an event whose callback is null does nothing.
 */
#include "engine/entity/ent_hooks.h"

namespace {

EntHook destroyHook = nullptr;
EntHook createHook = nullptr;
EntHook treeChangedHook = nullptr;

void Call(EntHook hook, ENTBASE& entity) {
  if (hook) hook(entity);
}

}  // namespace

void EntSetDestroyHook(EntHook hook) { destroyHook = hook; }
void EntSetCreateHook(EntHook hook) { createHook = hook; }
void EntSetTreeChangedHook(EntHook hook) { treeChangedHook = hook; }

void EntCallDestroyHook(ENTBASE& entity) { Call(destroyHook, entity); }
void EntCallCreateHook(ENTBASE& entity) { Call(createHook, entity); }
void EntCallTreeChangedHook(ENTBASE& entity) { Call(treeChangedHook, entity); }

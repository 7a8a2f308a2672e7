#pragma once

class ENTBASE;

// How the open editor follows the tree. Null takes a hook away.
using EntHook = void (*)(ENTBASE& entity);

// Before an entity is destroyed; its children have gone already.
void EntSetDestroyHook(EntHook hook);
// With every entity that EntCreate makes, after its Init.
void EntSetCreateHook(EntHook hook);
// After an entity is linked or unlinked.
void EntSetTreeChangedHook(EntHook hook);

// For the entity core.
void EntCallDestroyHook(ENTBASE& entity);
void EntCallCreateHook(ENTBASE& entity);
void EntCallTreeChangedHook(ENTBASE& entity);

/*
 * Turns plain function calls into game events and hands them to the broadcast root. Small helpers
 * build the block of values, and Send passes it to the root's GameEventPre and returns the answer,
 * so handlers have finished by the time a sender returns. The root is shared by all senders and
 * must be set first, or events are dropped with a result of 0.
 */
#include "engine/entity/event_senders.h"

#include "engine/entity/ent_base.h"

namespace {

// Handlers read values by these slot numbers, so a change here must be matched in every handler
// and in the notes beside the codes.
constexpr size_t kValueSlot = 0;
constexpr size_t kSubjectSlot = 2;
constexpr size_t kAnimalSlot = 3;
// The first of three: x, y and z go to slots 9, 10 and 11.
constexpr size_t kPositionSlot = 9;
constexpr size_t kReloadTimeSlot = 16;

EntRef<ENTBASE> gBroadcastRoot;

// The data may point to a temporary block. That block lives until the sender's full expression
// ends, which is after the broadcast has returned.
int Send(int code, const GameEventData& data = {}) {
  return gBroadcastRoot ? gBroadcastRoot->GameEventPre(code, data) : 0;
}

GAMEEVENTARGS Value(int value) { return GAMEEVENTARGS().SetInt(kValueSlot, value); }
// Returned by value on purpose: the setters give a reference to a temporary that is gone when this
// function ends.
GAMEEVENTARGS At(int value, VECTOR3 position) { return Value(value).SetVector(kPositionSlot, position); }
GAMEEVENTARGS Subject(ENTBASE* entity) { return GAMEEVENTARGS().SetEntity(kSubjectSlot, entity); }
GAMEEVENTARGS Animal(ENTBASE* animal) { return GAMEEVENTARGS().SetEntity(kAnimalSlot, animal); }

}  // namespace

void GeSetBroadcastRoot(ENTBASE* root) { gBroadcastRoot = root; }

// The number travels in the block. For player 1 a handler gets 1 from Args().Int(0), while
// Integer() gives 0.
int GeSendShotFired(int player) { return Send(KVT1_SHOTFIRED, Value(player)); }
int GeSendAmmoChanged(int player) { return Send(KVT1_AMMOCHANGED, Value(player)); }
int GeSendAmmoRefresh() { return Send(KVT1_AMMOREFRESH); }
int GeSendReloadStarted(int player, float seconds) {
  return Send(KVT1_RELOADSTARTED, Value(player).SetFloat(kReloadTimeSlot, seconds));
}
int GeSendShotNoise(int player, VECTOR3 position) { return Send(KVT1_SHOTNOISE, At(player, position)); }
int GeSendTargetHit(int player) { return Send(KVT1_TARGETHIT, Value(player)); }
int GeSendShotMissed(int player) { return Send(KVT1_SHOTMISSED, Value(player)); }
int GeSendScopeOn() { return Send(KVT1_SCOPEON); }
int GeSendScopeOff() { return Send(KVT1_SCOPEOFF); }
int GeSendZoomOn() { return Send(KVT1_ZOOMON); }
int GeSendZoomOff() { return Send(KVT1_ZOOMOFF); }
int GeSendBowDrawn() { return Send(KVT1_BOWDRAWN); }
int GeSendBowRelaxed() { return Send(KVT1_BOWRELAXED); }
int GeSendArrowDone() { return Send(KVT1_ARROWDONE); }

int GeSendReadyToStart(int value) { return Send(KVT1_READYTOSTART, Value(value)); }
int GeSendEventQuit(int value) { return Send(KVT1_EVENTQUIT, Value(value)); }
int GeSendLoadScreenDone(int value) { return Send(KVT1_LOADSCREENDONE, Value(value)); }
int GeSendClayLaunched() { return Send(KVT1_CLAYLAUNCHED); }

int GeSendAnimalAttack(ENTBASE* animal) { return Send(KVT1_ANIMALATTACK, Animal(animal)); }
int GeSendAnimalChargeBegin(ENTBASE* animal) { return Send(KVT1_ANIMALCHARGEBEGIN, Animal(animal)); }
int GeSendAnimalChargeEnd(ENTBASE* animal) { return Send(KVT1_ANIMALCHARGEEND, Animal(animal)); }
// Unlike the attack and charge events, the lock events carry the bare entity. Handlers must call
// Entity() on the data itself; slot 3 of Args() would read null.
int GeSendAttackerLock(ENTBASE* animal) { return Send(KVT1_ATTACKERLOCK, GameEventData(animal)); }
int GeSendAttackerRelease(ENTBASE* animal) { return Send(KVT1_ATTACKERRELEASE, GameEventData(animal)); }
int GeSendAnimalHit(int value, VECTOR3 position) { return Send(KVT1_ANIMALHIT, At(value, position)); }
int GeSendAnimalKilled(int value, VECTOR3 position) { return Send(KVT1_ANIMALKILLED, At(value, position)); }

int GeSendWaypointReached(ENTBASE* waypoint) { return Send(KVT1_WAYPOINTREACHED, Subject(waypoint)); }
int GeSendResultsTarget(ENTBASE* target) { return Send(KVT1_RESULTSTARGET, Subject(target)); }
int GeSendHeadTracking(bool found) { return Send(found ? KVT1_HEADFOUND : KVT1_HEADLOST); }

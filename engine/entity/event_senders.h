#pragma once

#include "engine/entity/game_event.h"

// Each sender broadcasts its game event at once and gives the broadcast's result; 0 while there is no root.
// game_event_codes.h says what each event carries. Main thread only: other threads use the game-event ring.

void GeSetBroadcastRoot(ENTBASE* root);

// Weapons and shots
int GeSendShotFired(int player);
int GeSendAmmoChanged(int player);
int GeSendAmmoRefresh();
int GeSendReloadStarted(int player, float seconds);
int GeSendShotNoise(int player, VECTOR3 position);
int GeSendTargetHit(int player);
int GeSendShotMissed(int player);
int GeSendScopeOn();
int GeSendScopeOff();
int GeSendZoomOn();
int GeSendZoomOff();
int GeSendBowDrawn();
int GeSendBowRelaxed();
int GeSendArrowDone();

// The stage
int GeSendReadyToStart(int value = 0);
int GeSendEventQuit(int value = 0);
int GeSendLoadScreenDone(int value = 0);
int GeSendClayLaunched();

// Animals
int GeSendAnimalAttack(ENTBASE* animal);
int GeSendAnimalChargeBegin(ENTBASE* animal);
int GeSendAnimalChargeEnd(ENTBASE* animal);
int GeSendAttackerLock(ENTBASE* animal);
int GeSendAttackerRelease(ENTBASE* animal);
int GeSendAnimalHit(int value, VECTOR3 position);
int GeSendAnimalKilled(int value, VECTOR3 position);

// Cameras
int GeSendWaypointReached(ENTBASE* waypoint);
int GeSendResultsTarget(ENTBASE* target);
int GeSendHeadTracking(bool found);

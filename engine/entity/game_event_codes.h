#pragma once

// The codes of all game events. Scripts see the numbers. A comment says what comes with an event; "slots" are those of
// its GAMEEVENTARGS.

// The engine
constexpr int GE_RECALC = 1;  // every positioned entity recalculates
constexpr int GE_TERRAINPAINTED = 2;
constexpr int GE_WORLDLOADED = 30;
constexpr int GE_WORLDDESTROY = 31;

// Slots: 0 the projectile or shot, 1 the entity hit, 2-4 the point, 5-7 the unit direction of travel, 8 the hit value.
constexpr int KVT1_PROJECTILEHIT = 41;

// The online service. These come through the game-event ring.
constexpr int KVT1_LOGINSTARTED = 42;
constexpr int KVT1_LOGINNOSERVER = 43;
constexpr int KVT1_LOGINREJECTED = 44;
constexpr int KVT1_LOGINOK = 45;
constexpr int KVT1_SYNCHITEMS = 46;
constexpr int KVT1_PLAYERLISTSTARTED = 47;
constexpr int KVT1_INVENTORYSTARTED = 49;
constexpr int KVT1_INVENTORYLOADED = 50;
constexpr int KVT1_BALANCESOK = 58;
constexpr int KVT1_BALANCESCHANGED = 59;
constexpr int KVT1_TRANSACTIONSTARTED = 60;
constexpr int KVT1_DEBITOK = 61;
constexpr int KVT1_TRANSACTIONFAILED = 63;
constexpr int KVT1_INSUFFICIENTFUNDS = 64;
constexpr int KVT1_PLAYERLISTFAILED = 65;
constexpr int KVT1_NOPLAYER = 66;
constexpr int KVT1_BALANCESFAILED = 67;
constexpr int KVT1_EXPERIENCEFAILED = 68;
constexpr int KVT1_ADDEXPERIENCEFAILED = 70;
constexpr int KVT1_ADDCREDITSFAILED = 71;
constexpr int KVT1_SCOREFAILED = 72;
constexpr int KVT1_PLAYERNAMESTORED = 73;
constexpr int KVT1_PLAYERNAMERECEIVED = 74;
constexpr int KVT1_XPARCHERYRECEIVED = 75;
constexpr int KVT1_XPRIFLERECEIVED = 76;
constexpr int KVT1_XPSHOTGUNRECEIVED = 77;
constexpr int KVT1_XPSTORED = 78;
constexpr int KVT1_SCORESRECEIVED = 79;
constexpr int KVT1_SERVERERROR = 80;
constexpr int KVT1_PLAYERIDRECEIVED = 81;
constexpr int KVT1_HEARTBEATNOTICE = 82;
constexpr int KVT1_INVENTORYFAILED = 86;
constexpr int KVT1_INVENTORYRECEIVED = 88;
constexpr int KVT1_HEARTBEATNOREPLY = 89;
constexpr int KVT1_HEARTBEATREPLY = 90;
constexpr int KVT1_INVENTORYSEEDED = 91;
constexpr int KVT1_PURCHASEDONE = 93;
constexpr int KVT1_INVENTORYUPDATED = 94;  // an integer: the quantity bought
// Asks the game object to fetch the balances again. Nothing in the program sends it; a script may.
constexpr int KVT1_REFRESHBALANCES = 95;
constexpr int KVT1_UPDATEOK = 96;

// A stage in play
constexpr int KVT1_SHOTFIRED = 100;    // slot 0: the player
constexpr int KVT1_AMMOCHANGED = 101;  // slot 0: the player
constexpr int KVT1_SHOTLOST = 103;
constexpr int KVT1_SHOTLANDED = 104;
constexpr int KVT1_REMOVEPROJECTILES = 105;
constexpr int KVT1_SHOWRESULTS = 106;
constexpr int KVT1_PLAYERNOISE = 107;
constexpr int KVT1_RELOADSTARTED = 108;  // slots: 0 the player, 16 the reload time in seconds
constexpr int KVT1_READYTOSTART = 109;
constexpr int KVT1_START = 110;
constexpr int KVT1_EVENTQUIT = 111;
constexpr int KVT1_LOADSCREENDONE = 112;
constexpr int KVT1_TARGETHIT = 113;          // slot 0: the player
constexpr int KVT1_DESTRUCTIBLEHIT = 115;    // a trace only; sent by no one in the program
constexpr int KVT1_ANIMALATTACK = 117;       // slot 3: the animal
constexpr int KVT1_ANIMALCHARGEBEGIN = 118;  // slot 3: the animal
constexpr int KVT1_ANIMALCHARGEEND = 119;    // slot 3: the animal
constexpr int KVT1_ATTACKERLOCK = 120;       // an entity: the animal
constexpr int KVT1_ATTACKERRELEASE = 121;    // an entity: the animal
constexpr int KVT1_HUNTERVISIONON = 122;
constexpr int KVT1_HUNTERVISIONOFF = 123;
constexpr int KVT1_SCOPEON = 124;
constexpr int KVT1_SCOPEOFF = 125;
constexpr int KVT1_SENSITIVITYCHANGED = 130;  // slots: 0 the player, 15 the sensitivity; sent by no one in the program
constexpr int KVT1_COUNTDOWN_3 = 135;
constexpr int KVT1_COUNTDOWN_2 = 136;
constexpr int KVT1_COUNTDOWN_1 = 137;
constexpr int KVT1_COUNTDOWN_HUNT = 138;
constexpr int KVT1_ARROWRELEASED = 139;
constexpr int KVT1_PROJECTILEEXPIRING = 140;
constexpr int KVT1_PROJECTILEDONE = 141;   // slot 2: the projectile, where it hit something
constexpr int KVT1_ANIMALHIT = 144;        // slots: 0 a value, 9-11 the animal's position
constexpr int KVT1_ANIMALKILLED = 145;     // the same
constexpr int KVT1_SHOTNOISE = 146;        // slots: 0 the player, 9-11 the gun's position
constexpr int KVT1_SHOTMISSED = 148;       // slot 0: the player
constexpr int KVT1_WAYPOINTREACHED = 149;  // slot 2: the waypoint
constexpr int KVT1_HEADLOST = 150;
constexpr int KVT1_HEADFOUND = 151;
constexpr int KVT1_HEADTRACKINGOFF = 152;
constexpr int KVT1_ZOOMON = 153;
constexpr int KVT1_ZOOMOFF = 154;
constexpr int KVT1_BOWDRAWN = 155;
constexpr int KVT1_BOWRELAXED = 156;
constexpr int KVT1_RESULTSTARGET = 157;  // slot 2: the target
constexpr int KVT1_STATIONBEGIN = 158;
constexpr int KVT1_STATIONEND = 159;
constexpr int KVT1_CLAYLAUNCHED = 160;
constexpr int KVT1_ARROWDONE = 161;
constexpr int KVT1_AMMOREFRESH = 162;

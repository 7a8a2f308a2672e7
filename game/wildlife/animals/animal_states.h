#pragma once

// Scripts know all these numbers, and the capitalised ones by name.

enum AnimalState : int {
  ST_NONE,
  ST_CACHE,  // only keeps its species' model and sounds loaded
  ST_IDLE,
  ST_GRAZING,
  ST_WPT_JUMP,
  ST_WPT_RUN,
  ST_WPT_WALK,
  ST_WPT_CHARGE,
  ST_CAM_CHARGE,
  ST_CHARGE_WARN,
  ST_ATTACK_STATIC,
  ST_ATTACK_STRAFE,
  ST_ATTACK_CAM_REL,
  ST_WPT_FLY,
  ST_WPT_GRAZE,
  ST_COLLAPSE,
  kAnimalLimp,
  ST_POPUP,
  ST_POPDOWN,
  ST_LOOKAROUND,
  kAnimalCamAttackDeath,
  kAnimalHitReaction,
  kAnimalPostAttack,
  ST_DEAD,
  kAnimalLeap,
  ST_FADEOUT,
  ST_GONE,
  ST_BEAR_FEED,
  ST_WPT_STALK,
  ST_STARTLE,
  ST_SPECIAL1,
  ST_MORTALLY_WOUNDED,
  ST_INACTIVE_KILLED,
  ST_INACTIVE_DONE,
  kAnimalHold,  // never left
  ST_NUM,
};

enum CollapseType {
  CT_LEFT,
  CT_RIGHT,
  CT_STUMBLE,
  CT_FORWARD,
  CT_BACKWARD,
  CT_HEADSHOT,
  kCollapseOffGround,
  kCollapseInLeap,
  CT_DIE_SPECIAL1,
  kCollapseInFlight,
  CT_NUM,
};

enum AttackType { ATK_STATIC, ATK_STRAFE, ATK_CAM_REL, ATK_NUM };

enum CoinMode { CM_TERRAINREL, CM_SPAWNREL, CM_ABSOLUTE };

// The animations of an animal's model, by their place in its list.
enum class AnimalClip {
  kRun,
  kFallLeft,
  kFallRight,
  kPopUp,
  kWalk,
  kIdle,
  kCharge,
  kWarn,
  kStrafeAttack,
  kStaticAttack,
  kCameraAttack,
  kFallForward,
  kStumble,
  kLimp,
  kFeed,
  kStartle,
  kJump,
  kFlinchLeft,
  kFlinchRight,
  kTurnLeft,
  kTurnRight,
  kIdle2,
  kIdle3,
  kIdle4,
  kStalk,
  kLookLeft,
  kLookRight,
  kLookAhead,
};

/*
 * Gives scripts the library "Animal": functions that read or change one ENTANIMAL1, and the named
 * numbers for states, collapse types, attack types and coin modes. Each table entry pairs a script
 * name with something callable whose first parameter is the animal; the parameters after it are
 * the script's arguments. Most entries only store a value, in the animal itself or in its stored
 * part, and leave the acting on it to the animal. FaceEntity, SetHeading and SetState go through a
 * method of the animal instead.
 */
#include "game/wildlife/animals/animal_library.h"

#include "engine/entity/entity.h"
#include "engine/entity/script/script_library.h"
#include "game/wildlife/animals/animal_behavior.h"

namespace {

// Makes a setter out of a pointer to member. The parameter takes the member's own type, with the
// reference that decltype yields stripped off, so changing a field's type also changes what the
// script function accepts. Values are stored as given, without clamping.
template <auto member>
void Set(ENTANIMAL1& animal, std::remove_cvref_t<decltype(animal.*member)> value) {
  animal.*member = value;
}

// Takes the raw call instead of typed parameters because argument 2 may be either an entity or the
// name of one. A name is looked up from the root of the animal's own tree.
void FaceEntity(ENTANIMAL1& animal, ScriptCall& call) {
  // Any other kind of argument is reported, and the animal is left as it was.
  if (!call.IsPointer(2) && !call.IsText(2)) return call.Report("Expecting entity pointer or name.");
  animal.FaceEntity(call.IsText(2) ? EntFindName(animal.GetRoot(), call.Text(2)) : call.Object<ENTBASE>(2));
}

// Scripts give whole degrees, while the animal's method is handed the angle multiplied by
// kAnimalRadiansPerDegree.
void SetHeading(ENTANIMAL1& animal, int degrees) {
  animal.SetHeading(static_cast<float>(degrees) * kAnimalRadiansPerDegree);
}

// Packs the colour as alpha, red, green, blue from the top byte down, with alpha full. Thus 255,
// 128, 0 gives 0xFFFF8000. Only the low byte of each argument counts: 256 becomes 0 and -1 becomes
// 255.
void SetDebugColor(ENTANIMAL1& animal, int red, int green, int blue) {
  animal.debugColor = 0xFF000000 | (red & 0xFF) << 16 | (green & 0xFF) << 8 | (blue & 0xFF);
}

// The enumerators that begin with k, such as kAnimalLimp, have no name here, which leaves gaps:
// ST_COLLAPSE is 15 and ST_POPUP is 17. A state inserted in the middle of the enum shifts all
// later numbers, and a script that holds a plain number would then mean another state.
void RegisterConstants() {
  LbRegisterConstants({SCRIPT_CONSTANT(ST_NONE),
                       SCRIPT_CONSTANT(ST_CACHE),
                       SCRIPT_CONSTANT(ST_IDLE),
                       SCRIPT_CONSTANT(ST_GRAZING),
                       SCRIPT_CONSTANT(ST_WPT_JUMP),
                       SCRIPT_CONSTANT(ST_WPT_RUN),
                       SCRIPT_CONSTANT(ST_WPT_WALK),
                       SCRIPT_CONSTANT(ST_WPT_CHARGE),
                       SCRIPT_CONSTANT(ST_CAM_CHARGE),
                       SCRIPT_CONSTANT(ST_CHARGE_WARN),
                       SCRIPT_CONSTANT(ST_ATTACK_STATIC),
                       SCRIPT_CONSTANT(ST_ATTACK_STRAFE),
                       SCRIPT_CONSTANT(ST_ATTACK_CAM_REL),
                       SCRIPT_CONSTANT(ST_WPT_FLY),
                       SCRIPT_CONSTANT(ST_WPT_GRAZE),
                       SCRIPT_CONSTANT(ST_COLLAPSE),
                       SCRIPT_CONSTANT(ST_POPUP),
                       SCRIPT_CONSTANT(ST_POPDOWN),
                       SCRIPT_CONSTANT(ST_LOOKAROUND),
                       SCRIPT_CONSTANT(ST_DEAD),
                       SCRIPT_CONSTANT(ST_FADEOUT),
                       SCRIPT_CONSTANT(ST_GONE),
                       SCRIPT_CONSTANT(ST_BEAR_FEED),
                       SCRIPT_CONSTANT(ST_WPT_STALK),
                       SCRIPT_CONSTANT(ST_STARTLE),
                       SCRIPT_CONSTANT(ST_SPECIAL1),
                       SCRIPT_CONSTANT(ST_MORTALLY_WOUNDED),
                       SCRIPT_CONSTANT(ST_INACTIVE_KILLED),
                       SCRIPT_CONSTANT(ST_INACTIVE_DONE),
                       SCRIPT_CONSTANT(ST_NUM)});
  // The values come from the enum, not from the order of this list: CT_STUMBLE is 2 and CT_FORWARD
  // is 3.
  LbRegisterConstants({SCRIPT_CONSTANT(CT_LEFT), SCRIPT_CONSTANT(CT_RIGHT), SCRIPT_CONSTANT(CT_FORWARD),
                       SCRIPT_CONSTANT(CT_BACKWARD), SCRIPT_CONSTANT(CT_HEADSHOT), SCRIPT_CONSTANT(CT_STUMBLE),
                       SCRIPT_CONSTANT(CT_DIE_SPECIAL1), SCRIPT_CONSTANT(CT_NUM)});
  LbRegisterConstants({SCRIPT_CONSTANT(ATK_STATIC), SCRIPT_CONSTANT(ATK_STRAFE), SCRIPT_CONSTANT(ATK_CAM_REL),
                       SCRIPT_CONSTANT(ATK_NUM)});
  LbRegisterConstants({SCRIPT_CONSTANT(CM_TERRAINREL), SCRIPT_CONSTANT(CM_SPAWNREL), SCRIPT_CONSTANT(CM_ABSOLUTE)});
}

}  // namespace

// The strings are what scripts call, so renaming one breaks its callers, while the C++ members
// behind them can be renamed freely. Set serves only direct members of the animal; a field inside
// stored has no pointer to member of ENTANIMAL1, hence the written-out lambdas.
void LbRegisterAnimalLib() {
  // clang-format off
  LbRegisterLibrary("Animal", {
      {"GetState", [](ENTANIMAL1& animal) -> int { return animal.GetState(); }},
      {"SetState", [](ENTANIMAL1& animal, int state) { animal.RequestState(state); }},
      {"EnableFear", [](ENTANIMAL1& animal, bool on) { animal.stored.fear = on; }},
      {"SetAiTimer", Set<&ENTANIMAL1::aiTimer>},
      {"FaceEntity", FaceEntity},
      {"SetCoinValue", [](ENTANIMAL1& animal, int value) { animal.stored.coinValue = value; }},
      {"SetCoinProbability", [](ENTANIMAL1& animal, int percent) { animal.stored.coinProbability = percent; }},
      {"SetCoinOffset", [](ENTANIMAL1& animal, float height) { animal.stored.coinOffset = height; }},
      {"SetCoinMode", [](ENTANIMAL1& animal, int mode) { animal.stored.coinMode = mode; }},
      {"SetHeading", SetHeading},
      {"SetElvOffset", Set<&ENTANIMAL1::elevationOffset>},
      {"SetSnapToTerrain", Set<&ENTANIMAL1::snapToTerrain>},
      {"SetDebugColor", SetDebugColor},
      {"SetLoopAtPathEnd", Set<&ENTANIMAL1::loopAtPathEnd>},
      {"SetCollapseType", Set<&ENTANIMAL1::collapseType>},
      {"SetAutoChargeDist", Set<&ENTANIMAL1::autoChargeDist>},
      {"SetEntPlayer", [](ENTANIMAL1& animal, ENTBASE* player) { animal.player = player; }},
      {"SetChargeWhenShot", Set<&ENTANIMAL1::chargeWhenShot>},
      {"SetAttackType", Set<&ENTANIMAL1::attackType>},
      {"SetAttackRepeat", Set<&ENTANIMAL1::attackRepeat>},
      {"SetStaticAttackDist", Set<&ENTANIMAL1::staticAttackDist>},
      {"SetStrafeAttackDist", Set<&ENTANIMAL1::strafeAttackDist>},
      {"SetStaticAttackDelay", Set<&ENTANIMAL1::staticAttackDelay>},
      {"SetStrafeAttackDelay", Set<&ENTANIMAL1::strafeAttackDelay>},
      {"SetPostAttackDir", Set<&ENTANIMAL1::postAttackDir>},
      {"SetPostAttackRand", Set<&ENTANIMAL1::postAttackRand>},
      {"SetPostAttackTimer", Set<&ENTANIMAL1::postAttackTimer>},
      {"SetGrazeStaggered", Set<&ENTANIMAL1::grazeStaggered>},
      {"SetSpeedWalk", Set<&ENTANIMAL1::walkSpeed>},
      {"SetSpeedRun", Set<&ENTANIMAL1::runSpeed>},
      {"SetSpeedLimp", [](ENTANIMAL1& animal, float speed) { animal.stored.limpSpeed = speed; }},
      {"SetInvincible", Set<&ENTANIMAL1::invincible>},
      {"SetNeverLimp", Set<&ENTANIMAL1::neverLimp>},
      {"SetRunWhenShot", [](ENTANIMAL1& animal, bool on) { animal.stored.runWhenShot = on; }},
      {"SetScale", Set<&ENTANIMAL1::scale>},
      {"SetAnimSpeedScale", Set<&ENTANIMAL1::animSpeedScale>},
  });
  // clang-format on
  RegisterConstants();
}

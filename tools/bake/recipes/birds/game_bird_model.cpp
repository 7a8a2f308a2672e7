/*
 * Builds the animated model of a game bird from its shape: bones first, then the skin and zones
 * that refer to them by name, then a clip for each state. Parts arrive in units of the bird's own
 * body and are scaled to metres and raised onto its feet here. Poses start from the standing bird,
 * so poses of flight must first unstow the wings, which one shared method does for both sides.
 */
#include "tools/bake/recipes/birds/game_bird_model.h"

#include "game/wildlife/birds/bird_states.h"
#include "tools/bake/kit/scalar.h"

// At rest the bird stands. The two flat parts of each flying wing then lie within its body, turned back and shrunk
// together, and what shows is a folded wing of its own; the clips of flight exchange the two.

namespace bake {
namespace {

// The letter completes a bone's name, as in ArmR, and the sign mirrors offsets and turns: +1 is
// the side of positive X.
struct Side {
  const char* letter;
  float sign;
};
constexpr Side kSides[] = {{"R", 1}, {"L", -1}};
constexpr float kFlightLegPitch = 1.5f;

// Keeps its own copy of the shape and never changes it; the methods write into the model or pose
// they are given. Joints used for bones and for skin must come from the same helpers, or parts
// would turn about the wrong points.
class Rigger {
 public:
  explicit Rigger(const BirdShape& shape) : shape(shape) {}

  void AddBones(SkinnedModel& model) const;
  void AddSkin(SkinnedModel& model, const Material& material) const;
  void AddZones(SkinnedModel& model) const;

  void Walk(Pose& pose, float phase) const;
  void Float(Pose& pose, float phase, float effort) const;
  void Fly(Pose& pose, WingPose wings) const;
  void TakeOff(Pose& pose, float phase) const;
  void Flap(Pose& pose, float phase) const;
  void Fall(Pose& pose, float phase) const;
  // From standing at 0 to lying dead at 1.
  void Collapse(Pose& pose, float share) const;

 private:
  // Takes a point relative to the body's middle and puts the ground at y = 0. With the default
  // shape the middle ends up (0.432 + 0.35) * 0.2 = 0.156 m high.
  VECTOR3 InModel(VECTOR3 point) const { return (point + kUp * shape.Stature()) * shape.size; }
  // The part is scaled while its joint is still at the origin, then moved, so the joint lands
  // exactly on its bone.
  Mesh Placed(const Mesh& part, VECTOR3 joint) const { return part.Scaled(shape.size).Moved(InModel(joint)); }
  VECTOR3 HeadJoint() const { return shape.NeckJoint() + shape.HeadOnNeck(); }
  VECTOR3 StowedJoint() const { return {0.15f * shape.chord, 0, 0.55f}; }
  void Spread(Pose& pose, Side side, WingPose wing) const;

  BirdShape shape;
};

void Rigger::AddBones(SkinnedModel& model) const {
  model.Bone("Bip01", "", InModel({}), InModel({0, 0, 0.55f}));
  model.Bone("Neck", "Bip01", InModel(shape.NeckJoint()));
  model.Bone("Head", "Neck", InModel(HeadJoint()), InModel(HeadJoint() + kAxisZ * 0.3f));
  model.Bone("Tail", "Bip01", InModel(shape.TailJoint()));
  model.BonePair("Leg", "Bip01", InModel(shape.Hip()));
  model.BonePair("Folded", "Bip01", InModel(shape.Shoulder()));
  model.BonePair("Arm", "Bip01", InModel(StowedJoint()));
  // Arm and hand are stowed at one and the same point. The arm's length is put back between them
  // when the wing is spread.
  model.BonePair("Hand", "Arm", InModel(StowedJoint()));
}

void Rigger::AddSkin(SkinnedModel& model, const Material& material) const {
  // Body and folded wing are built in the body's space, so their joint is the origin; the other
  // parts pass their own.
  model.Skin(Placed(shape.Body(), {}), material, {"Bip01"});
  model.Skin(Placed(shape.Neck(), shape.NeckJoint()), material, {"Neck"});
  model.Skin(Placed(shape.Head(), HeadJoint()), material, {"Head"});
  model.Skin(Placed(shape.Tail(), shape.TailJoint()), material, {"Tail"});
  model.SkinPair(Placed(shape.Leg(), shape.Hip()), material, {"Leg"});
  model.SkinPair(Placed(shape.FoldedWing(), {}), material, {"Folded"});
  // The quarter turn lays the wing along the body, pointing backwards. Spreading undoes it with
  // the opposite yaw.
  model.SkinPair(Placed(shape.Arm().TurnedY(kHalfPi), StowedJoint()), material, {"Arm"});
  model.SkinPair(Placed(shape.Hand().TurnedY(kHalfPi), StowedJoint()), material, {"Hand"});
}

void Rigger::AddZones(SkinnedModel& model) const {
  // Grows with the neck, to 0.2 * (1.6 + 0.6) = 0.44 m for the default shape; the zones after it
  // are much smaller.
  model.Zone("Bip01", InModel({}), shape.size * (1.6f + shape.neckLength));
  model.Zone("Head", InModel(HeadJoint()), shape.size * shape.headRadius * 1.6f);
  model.Zone("Bip01", InModel({0, 0, 0.4f}), shape.size * 0.6f);
  model.Zone("Bip01", InModel({0, 0, -0.4f}), shape.size * 0.6f);
}

void Rigger::Spread(Pose& pose, Side side, WingPose wing) const {
  const auto bone = [&](const char* name) { return name + std::string(side.letter); };
  const auto offset = [&](VECTOR3 v) { return Vec3MulComponents(v, {side.sign, 1, 1}) * shape.size; };
  // Draws the folded wing inwards and down into the body while the flying one is out.
  pose.Move(bone("Folded"), offset({-0.09f, -0.07f, 0}));
  pose.Yaw(bone("Arm"), -side.sign * kHalfPi).Roll(bone("Arm"), side.sign * wing.lift);
  // Carries the arm from where it is stowed to the real shoulder.
  pose.Move(bone("Arm"), offset(shape.Shoulder() - StowedJoint()));
  // The hand turns in the frame of the stowed arm, which points backwards. Sweeping must open no gap at the wrist.
  pose.Yaw(bone("Hand"), side.sign * wing.sweep).Pitch(bone("Hand"), wing.bend);
  // Outwards is -Z in this frame, so the hand moves out by the arm's length, less a little for the
  // sweep: with the default shape gliding, 0.027 - 1 = -0.973.
  pose.Move(bone("Hand"), offset({0, 0, 0.35f * shape.chord * wing.sweep - shape.armLength}));
}

void Rigger::Walk(Pose& pose, float phase) const {
  pose.Pitch("LegR", 0.6f * Swing(phase)).Pitch("LegL", -0.6f * Swing(phase));
  pose.Roll("Bip01", 0.08f * Swing(phase, 0.25f)).Yaw("Tail", 0.18f * Swing(phase));
  // Two nods to a stride, one for each step. The head turns back by the same angle and so stays
  // level.
  const float nod = 0.2f + 0.14f * Swing(2 * phase);
  pose.Pitch("Neck", nod).Pitch("Head", -nod);
}

void Rigger::Float(Pose& pose, float phase, float effort) const {
  // Taking off the stature brings the body's middle from standing height down to about 0.12 above
  // y = 0, the water's surface, and it bobs by 0.02 around that.
  pose.Move("Bip01", kUp * (shape.size * (0.12f + 0.02f * Swing(phase) - shape.Stature())));
  pose.Pitch("Bip01", 0.03f * Swing(phase, 0.25f)).Yaw("Tail", 0.15f * Swing(2 * phase));
  // At effort 0 the bird looks about and its legs hang still; at 1 it stretches its neck, holds
  // its head steady and paddles.
  pose.Pitch("Neck", effort * 0.2f).Pitch("Head", -effort * 0.2f).Yaw("Head", (1 - effort) * 0.6f * Swing(phase));
  pose.Pitch("LegR", 0.7f + effort * 0.5f * Swing(phase)).Pitch("LegL", 0.7f - effort * 0.5f * Swing(phase));
}

void Rigger::Fly(Pose& pose, WingPose wings) const {
  for (const Side side : kSides) Spread(pose, side, wings);
  // The head ends up at 0.1 against the body, as 0.1 - 1.1 is added to the neck's 1.1. The tail's
  // lift is built into its mesh and is taken out here, to lie level in flight.
  pose.Pitch("Neck", kFlightNeckPitch).Pitch("Head", 0.1f - kFlightNeckPitch).Pitch("Tail", -shape.tailLift);
  // The legs are drawn up into the belly, so that only the feet show.
  for (const char* leg : {"LegR", "LegL"}) pose.Pitch(leg, kFlightLegPitch).Move(leg, kUp * (0.16f * shape.size));
}

void Rigger::TakeOff(Pose& pose, float phase) const {
  // Wider strokes than in level flight, 1.05 against 0.72; the body is then tipped up and the legs
  // let down.
  Fly(pose, WingBeat(phase, 1.05f));
  pose.Pitch("Bip01", -0.3f).Pitch("Head", 0.25f).Pitch("LegR", -0.6f).Pitch("LegL", -0.6f).Pitch("Tail", -0.2f);
}

void Rigger::Flap(Pose& pose, float phase) const {
  Fly(pose, WingBeat(phase, 0.72f));
  // The body sinks as the wings rise and rises as they press down, since both follow the same
  // swing with opposite signs.
  pose.Move("Bip01", kUp * (-0.07f * shape.size * Swing(phase)));
}

void Rigger::Fall(Pose& pose, float phase) const {
  for (const Side side : kSides)
    Spread(pose, side, {0.9f + 0.3f * side.sign * Swing(phase), 0.4f * Swing(2 * phase), 0.6f});
  pose.Roll("Bip01", 0.5f + 0.3f * Swing(phase)).Pitch("Bip01", 0.7f);
  pose.Pitch("Neck", 0.7f + 0.3f * Swing(phase, 0.2f)).Pitch("Head", 0.3f).Pitch("LegR", 0.8f).Pitch("LegL", 0.3f);
}

void Rigger::Collapse(Pose& pose, float share) const {
  // Rolling onto its side, the body must also come down, from its stature to 0.75 of its girth:
  // 0.782 to 0.36 for the default shape. Both grow with `share`, so at 0 the bird still stands.
  pose.Roll("Bip01", 1.35f * share).Move("Bip01", kUp * (share * shape.size * (shape.girth * 0.75f - shape.Stature())));
  pose.Pitch("Neck", 0.8f * share).Roll("Neck", 0.4f * share).Pitch("Head", -0.3f * share);
  pose.Pitch("LegR", 0.9f * share).Pitch("LegL", 0.5f * share);
}

}  // namespace

SkinnedModel GameBirdModel(const BirdShape& shape, const Material& material, float beat) {
  const Rigger bird(shape);
  SkinnedModel model;
  bird.AddBones(model);
  bird.AddSkin(model, material);
  bird.AddZones(model);
  // The clips capture the rigger by copy, so they do not depend on this function's local one.
  // Floating and swimming are one motion with effort 0 and 1.
  model.Clip(kBirdFloat, 4, [=](Pose& pose, float phase) { bird.Float(pose, phase, 0); });
  model.Clip(kBirdWalk, 0.6f, [=](Pose& pose, float phase) { bird.Walk(pose, phase); });
  model.Clip(kBirdSwim, 1, [=](Pose& pose, float phase) { bird.Float(pose, phase, 1); });
  model.Clip(kBirdTakeOff, beat * 0.85f, [=](Pose& pose, float phase) { bird.TakeOff(pose, phase); });
  model.Clip(kBirdFlap, beat, [=](Pose& pose, float phase) { bird.Flap(pose, phase); });
  model.Clip(kBirdGlide, 2,
             [=](Pose& pose, float phase) { bird.Fly(pose.Roll("Bip01", 0.1f * Swing(phase)), kGlidingWing); });
  model.Clip(kBirdFall, 0.5f, [=](Pose& pose, float phase) { bird.Fall(pose, phase); });
  // Down by 0.45 of the clip and still from then on. It ends in the very pose that the next clip
  // holds, so there is no jump between them.
  model.Clip(kBirdDie, 1, [=](Pose& pose, float phase) { bird.Collapse(pose, SmoothStep(0, 0.45f, phase)); });
  model.Clip(kBirdLieDead, 1, [=](Pose& pose, float) { bird.Collapse(pose, 1); });
  return model;
}

}  // namespace bake

#include "tools/bake/recipes/animals/clips.h"

#include "tools/bake/kit/paint/point.h"
#include "tools/bake/kit/scalar.h"

namespace bake {
namespace {

// From where it stands at rest.
struct Foot {
  float ahead = 0;
  float lift = 0;
  float fold = 0;  // how far the lowest joint is bent
};

enum { kForeRight, kForeLeft, kHindRight, kHindLeft };

// One moment of any four-legged animal. Positive angles lower the front, or turn to the right.
struct Posture {
  // The legs make up for these, so that the feet are where they should be.
  float drop = 0, surge = 0, pitch = 0;
  float arch = 0;  // of the back, as when it gathers its legs
  std::array<Foot, 4> feet{};

  // These carry the legs along.
  float roll = 0;   // positive leans left
  float lying = 0;  // 1 brings its side to the ground
  float rise = 0;
  float bend = 0;

  float graze = 0;    // 1 puts the muzzle on the ground
  float stretch = 0;  // 1 holds the neck out level
  float neck = 0, head = 0, look = 0, jaw = 0;
  float tail = 0, wag = 0, ears = 0;
};

// Seen from the side, as {z, y}. An angle of 0 hangs down, and a positive one swings back.
Point SideOf(VECTOR3 point) { return {point.z, point.y}; }
float HangOf(Point limb) { return std::atan2(-limb.x, -limb.y); }
Point Hanging(float angle, float length) { return Point{-std::sin(angle), -std::cos(angle)} * length; }
Point Swung(Point limb, float angle) { return Hanging(HangOf(limb) + angle, Length(limb)); }

// Turns the bones of one leg so that it reaches from the posed trunk to its foot.
void PoseLeg(Pose& pose, const Frame& frame, const Posture& p, int index) {
  const bool isFore = index <= kForeLeft;
  const Leg& leg = isFore ? frame.fore : frame.hind;
  const Foot foot = p.feet[index];
  const float side = isFore ? 1 : -1;  // elbows bend back, and knees forwards
  const Point upper = SideOf(leg[1] - leg[0]), middle = SideOf(leg[2] - leg[1]), lower = SideOf(leg[3] - leg[2]);

  const float trunk = p.pitch + side * p.arch;
  const Point top = SideOf(frame.centre) + Point{p.surge, -p.drop} + Swung(SideOf(leg[0] - frame.centre), trunk);
  const Point sole = SideOf(leg[3]) + Point{foot.ahead, foot.lift};
  const float lowerTurn = HangOf(sole - top) - HangOf(SideOf(leg[3] - leg[0])) + side * foot.fold;
  const Point span = sole - Swung(lower, lowerTurn) - top;

  const float a = Length(upper), b = Length(middle), c = std::clamp(Length(span), std::abs(a - b) + 0.02f, a + b);
  const auto corner = [c](float near, float far) {
    return std::acos(std::clamp((near * near + c * c - far * far) / (2 * near * c), -1.0f, 1.0f));
  };
  const float upperTurn = HangOf(span) + side * corner(a, b) - HangOf(upper);
  const float middleTurn = HangOf(span) - side * corner(b, a) - HangOf(middle);
  const std::array turns = {upperTurn - trunk, middleTurn - upperTurn, lowerTurn - middleTurn};
  for (size_t i = 0; i < turns.size(); ++i)
    pose.Pitch(std::string((isFore ? kForeBones : kHindBones)[i]) + (index % 2 ? 'L' : 'R'), turns[i]);
}

void PoseHead(Pose& pose, const Quadruped& a, const Frame& frame, const Posture& p) {
  constexpr float kGrazingDroop = 1.15f;
  const float trunk = p.pitch + p.arch;
  const float reach = frame.neck.y - p.drop - trunk * frame.neck.z - a.headLength * std::sin(kGrazingDroop) - 0.04f;
  const float toGround = a.neckAngle + std::asin(std::clamp(reach / a.neckLength, -0.9f, 0.9f)) - trunk;
  const float neck = p.neck + p.stretch * a.neckAngle + p.graze * toGround;
  pose.Pitch("Neck", neck * 0.85f).Pitch("Nape", neck * 0.25f);
  pose.Pitch("Head", p.head + p.graze * (kGrazingDroop - a.headDroop - trunk) - (neck - p.neck) * 1.1f);
  pose.Yaw("Neck", p.look * 0.35f).Yaw("Nape", p.look * 0.3f).Yaw("Head", p.look * 0.35f).Pitch("Jaw", p.jaw);
  pose.Pitch("EarR", -p.ears).Pitch("EarL", -p.ears);
}

void Apply(Pose& pose, const Quadruped& a, Posture p) {
  const Frame frame(a);
  p.pitch += p.graze * 0.13f;
  p.drop += p.graze * 0.05f;
  const float standing = frame.centre.y - p.drop;
  const VECTOR3 shift = {-std::sin(p.roll) * standing * 0.7f, p.rise - p.drop + p.lying * (a.width - standing),
                         p.surge};
  pose.Pitch("Bip01", p.pitch).Roll("Bip01", p.roll).Move("Bip01", shift * a.height);
  pose.Pitch("Chest", p.arch).Pitch("Hips", -p.arch).Yaw("Chest", p.bend).Yaw("Hips", -p.bend);
  pose.Pitch("Tail", p.tail).Roll("Tail", p.wag);
  for (int leg = 0; leg < 4; ++leg) PoseLeg(pose, frame, p, leg);
  PoseHead(pose, a, frame, p);
}

// Up from 0 and down again between two phases.
float Bump(float phase, float from, float to) { return FltSquare(std::sin(kPi * LinearStep(from, to, phase))); }
// 1 between two phases, eased in and out.
float During(float phase, float from, float to, float ease = 0.12f) {
  return SmoothStep(from, from + ease, phase) * SmoothStep(to, to - ease, phase);
}

struct Gait {
  std::array<float, 4> landings;  // the phase at which each foot comes down
  float grounded = 0;             // for this share of the cycle
  float stride = 0, lift = 0, fold = 0;
};

std::array<Foot, 4> Steps(const Gait& gait, float phase) {
  std::array<Foot, 4> feet;
  for (size_t i = 0; i < feet.size(); ++i) {
    const float own = Fraction(phase - gait.landings[i]), swing = LinearStep(gait.grounded, 1, own);
    const float ahead = own < gait.grounded ? 0.5f - own / gait.grounded : SmoothStep(0, 1, swing) - 0.5f;
    const float arc = std::sin(kPi * swing);
    feet[i] = {ahead * gait.stride, arc * gait.lift, arc * gait.fold * (i <= kForeLeft ? 1.3f - swing : 0.4f)};
  }
  return feet;
}

constexpr Gait kWalk = {{0.25f, 0.75f, 0, 0.5f}, 0.62f, 0.54f, 0.09f, 1.1f};
constexpr Gait kGallop = {{0.44f, 0.55f, 0, 0.1f}, 0.25f, 0.9f, 0.27f, 1.8f};

Posture Walk(float t) {
  return {.drop = 0.025f + 0.007f * Swing(2 * t),
          .feet = Steps(kWalk, t),
          .roll = 0.018f * Swing(t),
          .bend = 0.03f * Swing(t, 0.2f),
          .stretch = 0.3f,
          .neck = 0.05f * Swing(2 * t, 0.3f),
          .wag = 0.15f * Swing(t)};
}

Posture Run(float t) {
  return {.drop = 0.06f + 0.045f * Swing(t, 0.2f),
          .pitch = 0.13f * Swing(t, 0.4f),
          .arch = 0.13f * Swing(t, 0.62f),
          .feet = Steps(kGallop, t),
          .rise = 0.1f * Bump(t, 0.68f, 1),
          .stretch = 0.45f,
          .neck = -0.1f * Swing(t, 0.5f),
          .tail = 1.2f + 0.25f * Swing(t, 0.7f),
          .ears = 0.5f};
}

Posture Charge(float t) {
  Posture p = Run(t);
  p.stretch = 0.95f;
  p.jaw = 0.3f + 0.1f * Swing(t);
  p.ears = 0.9f;
  return p;
}

// It is blended thinly over the run, so it overdoes it.
template <int side>
Posture Turn(float t) {
  Posture p = Run(t);
  p.roll = -0.8f * side;
  p.bend = 0.4f * side;
  p.look = 1.2f * side;
  return p;
}

Posture Stalk(float t) {
  Posture p = Walk(t);
  p.drop += 0.13f;
  p.stretch = 1.1f;
  p.ears = 0.4f;
  return p;
}

// It spares its right foreleg, and nods on to the other.
Posture Limp(float t) {
  Posture p = Walk(t);
  const float hop = Bump(t, 0.3f, 0.8f);
  p.feet[kForeRight] = {0.05f * Swing(t), 0.17f, 1.3f};
  p.pitch = 0.1f * hop;
  p.drop += 0.05f * hop;
  p.roll -= 0.07f * hop;
  p.stretch = 0.75f;
  p.neck = 0.25f * hop;
  p.ears = 0.7f;
  return p;
}

Posture Breathe(float t) { return {.drop = 0.004f * (1 + Swing(2 * t)), .neck = 0.02f * Swing(2 * t)}; }

Posture LookAbout(float t) {
  Posture p = Breathe(t);
  p.look = 0.9f * During(t, 0.08f, 0.45f) - 0.8f * During(t, 0.5f, 0.92f);
  p.ears = 0.6f * Bump(t, 0.44f, 0.52f);
  p.wag = 0.6f * Swing(12 * t) * Bump(t, 0.6f, 0.8f);
  return p;
}

Posture Feed(float t) {
  Posture p = Breathe(t);
  p.graze = 1;
  p.feet[kForeRight].ahead = 0.1f;
  p.head = 0.08f * Swing(5 * t);
  p.look = 0.25f * Swing(t);
  p.jaw = 0.08f * (1 + Swing(10 * t));
  p.wag = 0.5f * Swing(9 * t) * Bump(t, 0.3f, 0.55f);
  return p;
}

// All idle clips start and end standing, as one follows another.
template <int side>
Posture Graze(float t) {
  Posture p = Feed(t);
  p.graze = During(t, 0, 0.94f, 0.16f);
  p.look *= side;
  p.feet[kForeRight] = {};
  p.feet[side > 0 ? kForeRight : kForeLeft] = {0.12f * During(t, 0.04f, 0.96f),
                                               0.05f * (Bump(t, 0.04f, 0.16f) + Bump(t, 0.84f, 0.96f))};
  return p;
}

Posture Sniff(float t) {
  Posture p = Breathe(t);
  p.head = -0.45f * During(t, 0.05f, 0.45f);
  p.stretch = 0.5f * During(t, 0.45f, 0.95f);
  p.look = 0.35f * Swing(14 * t) * Bump(t, 0.6f, 0.8f);
  p.feet[kHindLeft] = {0, 0.1f * Bump(t, 0.3f, 0.42f), Bump(t, 0.3f, 0.42f)};
  return p;
}

// The looks are blended half and half with the startle.
template <int side>
Posture Look(float) {
  return {.neck = -0.2f, .head = 0.1f, .look = 3.6f * side, .tail = 1.2f, .ears = -0.3f};
}

Posture Startle(float t) {
  Posture p = Look<0>(t);
  p.drop = 0.14f * Bump(t, 0, 0.2f);
  p.feet[kForeRight] = {0, 0.25f * Bump(t, 0.5f, 0.75f), 2 * Bump(t, 0.5f, 0.75f)};
  return p;
}

Posture PopUp(float t) {
  const float down = SmoothStep(0.8f, 0, t);
  return {.drop = 0.35f * down, .stretch = down};
}

Posture Warn(float t) {
  Posture p = {.drop = 0.05f, .pitch = 0.08f, .stretch = 1, .look = 0.3f * Swing(2 * t), .tail = 0.6f, .ears = 0.9f};
  p.jaw = 0.55f * During(t, 0.15f, 0.85f);
  p.feet[kForeRight] = {0.16f * Swing(3 * t), 0.1f * std::max(Swing(3 * t, -0.25f), 0.0f)};
  return p;
}

// On its hind legs, with the forelegs held out.
Posture Reared(const Frame& frame, float angle) {
  const float length = frame.chest.z - frame.hips.z, up = std::sin(angle);
  Posture p = {.drop = (0.08f - length / 2) * up, .surge = -length / 2 * (1 - std::cos(angle)), .pitch = -angle};
  p.feet[kForeRight] = p.feet[kForeLeft] = {2 * p.surge + 0.5f * up, (length + 0.35f) * up, up};
  p.neck = 0.6f * angle;
  p.head = 0.25f * angle;
  return p;
}

// It rears, swipes, and comes down at the moment of the strike.
Posture Maul(const Frame& frame, float t) {
  Posture p = Reared(frame, Keyed(t, {{0, 0}, {0.35f, 1}, {0.6f, 1.05f}, {0.78f, 0}}));
  p.feet[kForeRight].lift += 0.35f * Bump(t, 0.3f, 0.62f);
  p.feet[kForeLeft].lift += 0.35f * Bump(t, 0.45f, 0.75f);
  p.stretch = Bump(t, 0.6f, 1);
  p.jaw = 0.6f * During(t, 0.15f, 0.85f);
  return p;
}

Posture Pounce(const Frame& frame, float t) {
  Posture p = Reared(frame, 0.6f * During(t, 0, 1, 0.2f));
  p.feet[kForeRight].lift += 0.15f * Swing(3 * t);
  p.feet[kForeLeft].lift -= 0.15f * Swing(3 * t);
  p.jaw = 0.4f + 0.25f * Swing(4 * t);
  return p;
}

Posture SnapInPassing(float t) {
  Posture p = Charge(Fraction(3 * t));
  p.look = Bump(t, 0.3f, 1);
  p.jaw = 0.7f * Bump(t, 0.3f, 0.9f);
  return p;
}

Posture Jump(float t) {
  const float flight = LinearStep(0.05f, 0.75f, t), air = std::sin(kPi * flight);
  Posture p = {.pitch = -0.4f * Swing(flight), .rise = 0.75f * air, .stretch = 0.5f, .tail = 1.5f, .ears = 0.5f};
  p.feet[kForeRight] = p.feet[kForeLeft] = {0.35f * air, 0.45f * Bump(t, 0, 0.7f), 2 * Bump(t, 0, 0.6f)};
  p.feet[kHindRight] = p.feet[kHindLeft] = {-0.5f * Bump(t, 0, 0.7f), 0.4f * Bump(t, 0.2f, 0.9f)};
  return p;
}

// A bucking bound, which does for a standing animal as for a running one.
template <int side>
Posture Flinch(float t) {
  Posture p = Run(Fraction(2 * t));
  const float jolt = Bump(t, 0, 0.7f);
  p.arch += 0.2f * jolt;
  p.rise += 0.12f * jolt;
  p.roll = -0.2f * side * jolt;
  p.bend = 0.25f * side * jolt;
  p.look = side * jolt;
  p.jaw = 0.4f * jolt;
  return p;
}

// Keels over between two phases, kicks once or twice and lies still.
Posture KeeledOver(float t, float from, float to, int side) {
  const float over = FltSquare(LinearStep(from, to, t)), limp = SmoothStep(to - 0.04f, to + 0.12f, t);
  Posture p = {.roll = -1.5f * side * over, .lying = over, .rise = 0.035f * Bump(t, to, to + 0.06f)};
  p.stretch = 0.6f * limp;
  p.head = -0.4f * SmoothStep(0, to, t);
  p.look = side * (0.3f * limp - 0.6f * Bump(t, from, to + 0.12f));
  p.jaw = 0.2f * limp;
  p.ears = 0.6f * limp;
  const float kick = 0.2f * Bump(t, to + 0.1f, to + 0.2f) + 0.08f * Bump(t, to + 0.24f, to + 0.32f);
  p.feet = {{{0.2f * over, 0.1f * over, 0.6f * over},
             {-0.05f * over, 0.12f * over, over},
             {-0.2f * over - kick, 0.06f * over},
             {0.1f * over - kick, 0.1f * over}}};
  return p;
}

template <int side>
Posture FallOver(float t) {
  Posture p = KeeledOver(t, 0.02f, 0.22f, side);
  p.drop = 0.22f * Bump(t, 0, 0.32f);
  return p;
}

// One end gives way first: the front for 1, the back for -1.
template <int end>
Posture Buckle(float t) {
  Posture p = KeeledOver(t, 0.12f, 0.32f, end);
  const float down = Keyed(t, {{0, 0}, {0.1f, 1}, {0.24f, 1}, {0.4f, 0}});
  p.drop = 0.26f * down;
  p.pitch = 0.42f * end * Bump(t, -0.04f, 0.3f);
  for (const int leg : {kForeRight, kForeLeft}) p.feet[leg].fold += end > 0 ? 1.5f * down : 0;
  return p;
}

struct Clip {
  float seconds = 1;
  std::function<Posture(float phase)> posture;
};

}  // namespace

void AddClips(SkinnedModel& model, const Quadruped& animal) {
  const float pace = std::sqrt(animal.height), walk = 0.92f * pace, run = 0.5f * pace;
  const Frame frame(animal);
  // In the order of the game's AnimalClip.
  const Clip clips[] = {
      {run, Run},
      {4, FallOver<-1>},
      {4, FallOver<1>},
      {0.8f, PopUp},
      {walk, Walk},
      {5, LookAbout},
      {run, Charge},
      {2, Warn},
      {3 * run, SnapInPassing},
      {2, [=](float t) { return Maul(frame, t); }},
      {2, [=](float t) { return Pounce(frame, t); }},
      {4, Buckle<1>},
      {4, Buckle<-1>},
      {walk, Limp},
      {4, Feed},
      {2, Startle},
      {1.2f, Jump},
      {2 * run, Flinch<-1>},
      {2 * run, Flinch<1>},
      {run, Turn<-1>},
      {run, Turn<1>},
      {7, Graze<1>},
      {4, Sniff},
      {6, Graze<-1>},
      {walk / 0.8f, Stalk},
      {1, Look<-1>},
      {1, Look<1>},
      {1, Look<0>},
  };
  for (int id = 0; const Clip& clip : clips)
    model.Clip(id++, clip.seconds,
               [animal, posture = clip.posture](Pose& pose, float phase) { Apply(pose, animal, posture(phase)); });
}

}  // namespace bake

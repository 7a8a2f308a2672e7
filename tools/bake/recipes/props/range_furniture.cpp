// What stands about a shooting ground.

#include "tools/bake/recipes/props/carpentry.h"

using namespace bake;
using namespace bake::props;

namespace {

constexpr float kSunk = -0.4f;  // where posts end

}  // namespace

// 9 m along X, in three bays.
BAKE_RECIPE(RailFence) {
  constexpr int kBays = 3;
  constexpr float kBay = 3;
  Dice dice(2);
  Logs logs;
  for (int post = 0; post <= kBays; ++post) {
    // Dividing by 2.0f matters: it puts the posts at -4.5, -1.5, 1.5 and 4.5, while whole numbers
    // would push the fence off centre.
    const float x = (post - kBays / 2.0f) * kBay;
    logs.Add({x, kSunk, 0}, {x + dice.Between(-0.04f, 0.04f), dice.Between(1.2f, 1.32f), 0}, 0.08f);
    // The last post ends the fence and starts no bay.
    if (post == kBays) break;
    // Rails reach 0.2 m past their posts, so neighbouring bays overlap. Changing sides from bay to
    // bay keeps their ends from running through one another.
    const float z = post % 2 ? 0.11f : -0.11f;
    for (const float y : {0.35f, 0.7f, 1.05f}) {
      const float sag = dice.Between(-0.04f, 0.04f);
      // One end rises as the other falls, so a sag of 0.04 tilts the middle rail from 0.74 down to
      // 0.66.
      logs.Add({x - 0.2f, y + sag, z}, {x + kBay + 0.2f, y - sag, z}, 0.05f);
    }
  }
  StaticModel fence;
  fence.Add(logs.sides, kTimber);
  fence.Add(logs.ends, kEndGrain).SeenBetween(0, 40);
  fence.Write(out, "Models/Props/RailFence");
}

// The shooter stands on the origin and aims over the bench, along +Z. The floor is just above the ground.
BAKE_RECIPE(ShootingStand) {
  constexpr float kHalf = 1.6f, kTop = 2.6f, kRidge = 3.55f;
  // One post, its two braces and the beam along one side; four turned copies close the frame.
  const Mesh corner = Timber({kHalf, kSunk, kHalf}, {kHalf, kTop, kHalf}, 0.14f, 0.14f) +
                      Timber({kHalf, kTop - 0.5f, kHalf}, {kHalf - 0.5f, kTop, kHalf}, 0.07f, 0.07f) +
                      Timber({kHalf, kTop - 0.5f, kHalf}, {kHalf, kTop, kHalf - 0.5f}, 0.07f, 0.07f) +
                      Timber({-kHalf - 0.15f, kTop, kHalf}, {kHalf + 0.15f, kTop, kHalf}, 0.12f, 0.16f);
  const Mesh kingPosts = Timber({0, kTop, -kHalf}, {0, kRidge, -kHalf}, 0.1f, 0.1f).InRow(2, {0, 0, 2 * kHalf});
  const Mesh rails = Timber({kHalf, 1, -kHalf}, {kHalf, 1, kHalf}, 0.12f, 0.06f).Symmetric();
  const Mesh bench = Timber({-kHalf, 0.95f, kHalf - 0.1f}, {kHalf, 0.95f, kHalf - 0.1f}, 0.5f, 0.06f);

  const Mesh floor = BoxBetween({-kHalf - 0.15f, kSunk, -kHalf - 0.15f}, {kHalf + 0.15f, 0.08f, kHalf + 0.15f});
  // The panels start at 0.08, the top of the floor, and end just inside the bench and the rails.
  const Mesh front = BoxBetween({-kHalf, 0.08f, kHalf - 0.02f}, {kHalf, 0.92f, kHalf + 0.02f});
  const Mesh sides = BoxBetween({kHalf - 0.02f, 0.08f, -kHalf}, {kHalf + 0.02f, 0.97f, kHalf}).Symmetric();

  StaticModel stand;
  stand.Add(corner.Around(4) + kingPosts + rails + bench, kLog);
  stand.Add((floor + front + sides).UvBoxed(1.5f), kBoards);
  stand.Add(GableRoof(4.3f, 4.2f, 1.15f).Moved({0, kRidge, 0}), kShingles);
  stand.Write(out, "Models/Props/ShootingStand");
}

BAKE_RECIPE(SignBoard) {
  Logs posts;
  for (const float x : {-1.1f, 1.1f}) posts.Add({x, kSunk, 0}, {x, 2.3f, 0}, 0.09f);
  // The box is 0.05 thick, so its surface is at 0.025. The face stands 0.01 proud of that to keep
  // the two from flickering.
  const Mesh face = Card(2, 1).Moved({0, 1.05f, -0.035f});

  StaticModel sign;
  sign.Add(posts.sides + Box({2.1f, 1.08f, 0.05f}).Moved({0, 1.55f, 0}), kLog);
  // The back is a turned copy and not a mirrored one, so the words read properly from both sides.
  sign.Add(face + face.TurnedY(kPi), {"PropSignFace"});
  sign.Add(GableRoof(0.7f, 2.7f, 0.2f).TurnedY(kHalfPi).Moved({0, 2.35f, 0}), kShingles);
  sign.Write(out, "Models/Props/SignBoard");
}

// A round bale that lies along X, 1.4 m high.
BAKE_RECIPE(HayBale) {
  const Mesh roll =
      Lathe({{0, -0.6f}, {0.66f, -0.6f}, {0.72f, -0.54f}, {0.73f, 0}, {0.72f, 0.54f}, {0.66f, 0.6f}, {0, 0.6f}}, 18)
          .Smoothed(0.6f);
  // The straws run around the roll.
  const Mesh straw = roll.WithUvs([](const Vertex& vertex) { return Uv{3 * vertex.uv.v, 4 * vertex.uv.u}; });
  // The row starts at the middle and is shifted back by one step, which puts the twines at -0.28,
  // 0 and 0.28.
  const Mesh twine = Torus(0.725f, 0.012f, 18, 4).InRow(3, {0, 0.28f, 0}).Moved({0, -0.28f, 0});
  const auto laidDown = [](const Mesh& mesh) {
    // The roll is made upright and tipped onto its side. Its radius of 0.73 is pressed to about
    // 0.69, so at 0.64 it settles some 5 cm into the ground. Straw and twine must go through the
    // same steps to stay together.
    return mesh.TurnedZ(kHalfPi).Stretched({1, 0.95f, 1}).Moved({0, 0.64f, 0});
  };

  StaticModel bale;
  bale.Add(laidDown(straw), {"PropHay"});
  bale.Add(laidDown(twine), {.color = 0x6E5A30}).SeenBetween(0, 30).Intangible();
  bale.Write(out, "Models/Props/HayBale");
}

/*
 * Bakes small models in memory, loads them through the MDL3 and MDL3EX loaders and compares the
 * results with numbers worked out by hand. Most cases start from the cart and change one thing:
 * the file's kind, one damaged field, or the ini that lies beside the model. The fixture holds a
 * stage on the null device and a recorder of debugger output, so a case can check both what was
 * loaded and what was logged. The last cases send rays through baked cards to test picking.
 */
#include <gmock/gmock.h>

#include <cerrno>
#include <random>

#include "engine/host/debugger.h"
#include "engine/host/files.h"
#include "tests/model_support/model_stage.h"
#include "tests/support/near.h"

namespace {

using bake::Card;
using testing::HasSubstr;

// The offsets are written out here, so that the loader and the baker cannot agree on a wrong one.
constexpr size_t kKindAt = 32;
// Node records of 420 bytes follow a header of 96 bytes. Field 252 of node 1 is therefore at 96 +
// 420 + 252 = 768.
constexpr size_t NodeAt(int node, size_t field) { return 96 + 420 * node + field; }

// The file is taken by value, so each call damages a copy of its own and the caller's good bytes
// can serve for the next case.
Bytes Patched(Bytes file, size_t offset, int value) {
  std::memcpy(&file.at(offset), &value, sizeof value);
  return file;
}

// Root > (Body > Lamp, Sign), with 24 + 4 vertices and 12 + 2 triangles.
bake::StaticModel Cart() {
  // The nodes are numbered in depth-first order: root 0, Body 1, Lamp 2, Sign 3. Body uses
  // material 0 and Sign material 1. The tests below address records by these numbers, so adding a
  // node or changing the order here shifts their offsets and expected values.
  bake::StaticModel cart;
  cart.Add("Body", bake::BoxBetween({1, 1, 1}, {3, 2, 3}), {.color = 0xFF0000, .name = "Paint"})
      .Marker("Lamp", {0, 5, 0});
  cart.Add("Sign", Card(2, 2), {.twoSided = true, .detail = "Grain", .detailTile = {3, 4}}).At({2, 4, 2}).Intangible();
  return cart;
}

class Mdl3Test : public testing::Test {
 protected:
  static ResRef<MDL3> Parse(const Bytes& file) { return Mdl3LoadFromMemory("Cart.md3", file, false); }

  ModelStage stage{RenderFixture::Device::kNull};
  host::DebuggerRecorder log;
};

TEST_F(Mdl3Test, LinksTheTreeAndKeepsWhatAPreparedFileSays) {
  const ResRef<MDL3> model = Parse(Cart().Mdl3());
  ASSERT_TRUE(model);
  MDL3NODE* root = &model->Root();
  const MDL3NODE *body = Mdl3FindNode(root, "Body"), *lamp = Mdl3FindNode(root, "Lamp"),
                 *sign = Mdl3FindNode(root, "Sign");
  EXPECT_EQ(root->firstChild, body);
  EXPECT_EQ(lamp->parent, body);
  EXPECT_EQ(body->nextSibling, sign);
  EXPECT_EQ(sign->previousSibling, body);
  // Node names are matched with their case, so "body" finds nothing, while the material lookup
  // further down ignores case.
  EXPECT_FALSE(lamp->nextSibling || lamp->material || sign->nextSibling || Mdl3FindNode(root, "body"));

  EXPECT_EQ(sign->flags, VISIBLE | NODETRANSFORM);
  // The 12 triangles of Body take the indices 0 to 35.
  EXPECT_EQ(sign->firstIdx, 36);
  EXPECT_TRUE(sign->material->doubleSided);
  EXPECT_EQ(sign->material->detailMap, "Grain");
  EXPECT_EQ(sign->material->detailTileV, 4);
  EXPECT_EQ(Mdl3FindMaterial(model, "pAINT"), body->material);
  EXPECT_EQ(body->material->diffuse, (VECTOR4{1, 0, 0, 1}));
  // Body spans y from 1 to 2, and the 2 by 2 card of Sign, set at y = 4, reaches 6. Lamp has no
  // triangles, and its place at x = 0 does not widen the box.
  EXPECT_EQ(root->box, (BOX3{{1, 1, 1}, {3, 6, 3}}));
}

TEST_F(Mdl3Test, WorksOutFlagsAndBoundsForAnyOtherKind) {
  // With another kind in the header, the loader derives flags and bounds itself. That is why Sign
  // gets COLLISION here although it was baked intangible.
  const ResRef<MDL3> model = Parse(Patched(Cart().Mdl3(), kKindAt, 1));
  const MDL3NODE &root = model->nodes[0], &body = model->nodes[1], &lamp = model->nodes[2], &sign = model->nodes[3];
  EXPECT_EQ(root.flags, COLLISION);
  EXPECT_EQ(lamp.flags, COLLISION | NODETRANSFORM);
  EXPECT_EQ(lamp.box, BOX3{});
  EXPECT_EQ(sign.flags, VISIBLE | COLLISION | NODETRANSFORM);
  EXPECT_EQ(sign.box, (BOX3{{-1, 0, 0}, {1, 2, 0}}));
  // The radius is measured from the node's origin to the farthest corner, (3, 2, 3): 9 + 4 + 9 =
  // 22.
  EXPECT_FLOAT_EQ(body.sphereRadius, std::sqrt(22.0f));
  EXPECT_TRUE(Near(sign.sphereCenter, {0, 1, 0}, 0.4f));
  // A root without triangles keeps the origin in its box.
  EXPECT_EQ(root.box, (BOX3{{}, {3, 6, 3}}));
  // The diagonal of the root's box is the square root of 9 + 36 + 9 = 54. A node is seen up to 20
  // diagonals away and fades over the last 2.
  EXPECT_FLOAT_EQ(root.maxDist, 20 * std::sqrt(54.0f));
  EXPECT_FLOAT_EQ(root.fadeRange, 2 * std::sqrt(54.0f));
}

TEST_F(Mdl3Test, RefusesDamagedFiles) {
  const Bytes good = Cart().Mdl3();
  Bytes unterminated = good;
  // The name is the first field of a record, 32 bytes long. Filling all of it leaves no
  // terminating zero.
  std::fill_n(&unterminated[NodeAt(1, 0)], 32, 'x');
  // Values just past a limit catch checks that are off by one. There are 42 indices, so 6 starting
  // at 37 end one too far; vertex 28 and material 2 are each the first that does not exist. The
  // triangle count 0x55555556 times 3 is 0x100000002, which wraps to a harmless-looking 2 in 32
  // bits.
  const std::pair<const char*, Bytes> files[] = {
      {"no nodes", Patched(good, 44, 0)},
      {"negative count", Patched(good, 36, -1)},
      {"absurd count", Patched(good, 52, 0x7FFFFFFF)},
      {"offset outside", Patched(good, 64, -4)},
      {"too many children", Patched(good, NodeAt(0, 48), 3)},
      {"negative children", Patched(good, NodeAt(3, 48), -1)},
      {"vertex range", Patched(good, NodeAt(3, 56), 28)},
      {"first index", Patched(good, NodeAt(3, 60), 37)},
      {"negative first index", Patched(good, NodeAt(3, 60), -3)},
      {"triangle count that overflows", Patched(good, NodeAt(1, 252), 0x55555556)},
      {"material", Patched(good, NodeAt(1, 284), 2)},
      {"index", Patched(good, good.size() - 4, 28)},
      {"name", unterminated},
  };
  for (const auto& [fault, file] : files) {
    // Without this, the message about the previous file would satisfy the check for this one.
    log.Clear();
    EXPECT_FALSE(Parse(file)) << fault;
    EXPECT_THAT(log.Text(), HasSubstr("Cart.md3")) << fault;
  }
  // A file cut at any of the tried lengths must be refused, whether the cut falls in the header,
  // the nodes or the data after them.
  for (size_t size = 0; size < good.size(); size += 7) ASSERT_FALSE(Parse({good.begin(), good.begin() + size})) << size;
}

TEST_F(Mdl3Test, SharesOnlyManagedModelsByTitle) {
  const Bytes file = Cart().Mdl3();
  const std::string first = stage.folder.Write("a/Cart.md3", AsText(file));
  const ResRef<MDL3> own = Mdl3Load(first, false);
  // Nothing was written to folder b. The second load succeeds because a managed model is found by
  // its title, whatever the folder or the case.
  ResRef<MDL3> shared = Mdl3Load(first, true), again = Mdl3Load(stage.PathOf("b/CART.MD3"), true);
  EXPECT_NE(shared, own);
  EXPECT_EQ(again, shared);
  EXPECT_NE(Mdl3Load(first, false), shared);
  // The results are the references left. The unmanaged copies do not count, so releasing the two
  // shared ones gives 1 and then 0, after which the title is no longer found and the missing file
  // in folder b matters.
  EXPECT_EQ(Mdl3Release(again), 1);
  EXPECT_EQ(Mdl3Release(shared), 0);
  EXPECT_FALSE(Mdl3Load(stage.PathOf("b/Cart.md3"), true));
  // The file exists and its content is good, yet a managed load refuses a title that starts with
  // an exclamation mark.
  EXPECT_FALSE(Mdl3Load(stage.folder.Write("!Cart.md3", AsText(file)), true));
}

TEST_F(Mdl3Test, ReadsTheCompanionFile) {
  bake::StaticModel post = Cart();
  post.Glow({1, 2, 3}, 0x80FF4000, 0.5f, 0xF0000001);
  post.AttachPoint({0, 1, 0});
  post.AttachPoint({0, 2, 0}, kHalfPi);
  post.Geom(3, {1, 2, 3}, {4, 5, 6});
  const ResRef<MDL3EX> model = stage.Load(post, "Post");

  ASSERT_EQ(model->pointLights.size(), 1u);
  EXPECT_THAT(model->pointLights[0], testing::FieldsAre(VECTOR3{1, 2, 3}, 0x80FF4000, 0.5f, 0xF0000001));
  ASSERT_EQ(model->geoms.size(), 1u);
  EXPECT_THAT(model->geoms[0], testing::FieldsAre(3, VECTOR3{1, 2, 3}, VECTOR3{4, 5, 6}));
  EXPECT_EQ(model->numAttach, 2);
  // Attachment points are numbered from 00, so this is the second one, turned a quarter about the
  // y axis.
  EXPECT_TRUE(Near(model->FindNode("Attach01")->matrix, Mat4FromAxes(-kAxisZ, kAxisY, kAxisX, {0, 2, 0})));
  EXPECT_EQ(model->GetNodePos("Lamp"), (VECTOR3{0, 5, 0}));
  EXPECT_EQ(model->CloneMesh()->triangleCount, 14);
  EXPECT_FALSE(model->GetMaterial(2));
  EXPECT_EQ(Mdl3ExLoad("elsewhere\\POST.MD3"), model);
  EXPECT_EQ(log.Text(), "");
}

TEST_F(Mdl3Test, AnIniAloneGivesAResourceThatDoesNothing) {
  EXPECT_FALSE(Mdl3ExLoad(stage.PathOf("Ghost.md3")));
  EXPECT_EQ(log.Text(), "** WARNING ** could not find " + stage.PathOf("Ghost.MD3") + "\n");

  // Negative counts are taken as zero. The one point light has no section of its own, so it gets
  // the default values checked below.
  stage.folder.Write("Ghost.ini", "[ModelInfo]\nnumNodes=-1\nnumPointLights=1\nnumGeoms=-7\n");
  const ResRef<MDL3EX> ghost = Mdl3ExLoad(stage.PathOf("Ghost"));
  ASSERT_TRUE(ghost);
  EXPECT_THAT(ghost->pointLights, testing::ElementsAre(testing::FieldsAre(VECTOR3{}, 0xFFFFFFFF, 1, 0xAAAAAAAA)));
  EXPECT_TRUE(ghost->geoms.empty());
  MDL3EXPICK pick{{0, 0, -1}, {0, 0, 1}};
  // There is no result to check: the draw just has to return although the resource has no model.
  DrawAt(*ghost);
  EXPECT_FALSE(ghost->Root() || ghost->FindNode("Root") || ghost->GetMaterial(0) || ghost->CloneMesh() ||
               ghost->PickUv(pick));
}

TEST_F(Mdl3Test, ADamagedIniIsLoggedWithItsReasonAndTheModelStillLoads) {
  bake::StaticModel post = Cart();
  post.Glow({1, 2, 3}, 0x80FF4000, 0.5f);
  post.Geom(3, {1, 2, 3}, {4, 5, 6});
  const std::string good = post.Ini();
  // The cut for CutBeforeSection keeps the line end in front of the section, so the text ends in a
  // whole line and the missing section is the one thing wrong with it.
  const size_t geomAt = good.find("\n[Geom00]");
  ASSERT_NE(geomAt, std::string::npos);
  std::string noise(good.size(), ' ');
  // A fixed seed gives the same noise in each run.
  std::mt19937 random(7);
  for (char& c : noise) c = static_cast<char>(random());
  std::string countOff = good;
  countOff.replace(countOff.find("numPointLights=1"), 16, "numPointLights=20000");

  const std::pair<const char*, std::string> cases[] = {
      {"CutMidLine", good.substr(0, good.size() - 3)},
      {"CutBeforeSection", good.substr(0, geomAt + 1)},
      {"Zeroed", std::string(good.size(), '\0')},
      {"Random", noise},
      {"Emptied", ""},
      {"CountOff", countOff},
  };
  const std::map<std::string, std::string> reasons = {
      {"CutMidLine", "its last line has no line end, so it was cut short"},
      {"CutBeforeSection", "numGeoms=1, but it has no section [Geom00]"},
      {"Zeroed", "byte 1 is 0x00, which is not text"},
      {"Random", "byte "},
      {"Emptied", "it has no section [ModelInfo]"},
      {"CountOff", "numPointLights=20000 is not between 0 and 10000"},
  };
  for (const auto& [name, ini] : cases) {
    stage.folder.Write(std::string(name) + ".MD3", AsText(post.Mdl3()));
    stage.folder.Write(std::string(name) + ".ini", ini);
    log.Clear();
    const ResRef<MDL3EX> model = Mdl3ExLoad(stage.PathOf(name));
    EXPECT_TRUE(model && model->FindNode("Sign")) << name;
    EXPECT_THAT(log.Text(), HasSubstr("** WARNING ** damaged model file " + stage.PathOf(std::string(name) + ".ini") +
                                      ": " + reasons.at(name)))
        << name;
  }

  stage.folder.Write("Unreadable.MD3", AsText(post.Mdl3()));
  stage.folder.Write("Unreadable.ini", good);
  log.Clear();
  // The ini on disk is good. The read itself is made to fail while this object exists, which must
  // give a warning of its own and still leave the model usable.
  const host::FileFault failing(host::FileFault::kRead, "Unreadable.ini", EIO);
  const ResRef<MDL3EX> model = Mdl3ExLoad(stage.PathOf("Unreadable"));
  EXPECT_TRUE(model && model->FindNode("Sign"));
  EXPECT_EQ(log.Text(), "** WARNING ** damaged model file " + stage.PathOf("Unreadable.ini") + ": it cannot be read\n");
}

TEST_F(Mdl3Test, LoadsFromFilesThatWereReadEarlier) {
  bake::StaticModel lamp = Cart();
  lamp.Glow({}, 0, 1);
  stage.folder.Write("Lamp.MD3", AsText(lamp.Mdl3()));
  stage.folder.Write("Lamp.ini", lamp.Ini());
  const MDL3EXFILES files = Mdl3ExReadFiles(stage.PathOf("Lamp"));
  // With both files gone from the disk, the load can succeed only from the bytes that were read
  // before.
  for (const char* file : {"Lamp.MD3", "Lamp.ini"}) std::filesystem::remove(stage.folder / file);
  const ResRef<MDL3EX> model = Mdl3ExLoadFromMemory(stage.PathOf("Lamp"), files);
  ASSERT_TRUE(model && model->FindNode("Sign"));
  EXPECT_EQ(model->pointLights.size(), 1u);
}

TEST_F(Mdl3Test, PicksTheNearestFrontFaceWhateverTheNodesScale) {
  bake::StaticModel screens;
  screens.Add("Middle", Card(2, 2), {}).At({0, 0, 2});
  // A ray from z = -5 travels 8 units to this card, but 0.8 in the card's own space. Comparing
  // distances in node space would put it before Middle, which is 7 away.
  screens.Add("Far", Card(2, 2), {}).Placed(Mat4Scaling({10, 10, 10})).At({0, 0, 3});
  screens.Add("Near", Card(2, 2), {}).At({0, 0, 1}).Hidden();
  screens.Add("Veil", Card(2, 2), {}).Intangible();
  const ResRef<MDL3> model = Parse(screens.Mdl3());
  const MAT4 world = Mat4Translation({10, 0, 0});
  VECTOR3 hit;
  const auto pick = [&](float fromZ, float toZ) {
    return Mdl3Pick(*model, model->Root(), {10.5f, 1, fromZ}, {10.5f, 1, toZ}, hit, world);
  };

  EXPECT_EQ(pick(5, -5), 0);
  // The ray passes through Veil at z = 0, which is intangible, and ends just short of Near at z =
  // 1. The hit point must stay untouched on a miss.
  EXPECT_EQ(pick(-5, 0.9f), 0);
  EXPECT_EQ(hit, VECTOR3{});
  // Three cards lie on this ray, but the result is 2, which fits Middle followed by the nearer
  // Near; Far, behind Middle, adds nothing. Being hidden does not keep Near from being picked.
  EXPECT_EQ(pick(-5, 5), 2);
  EXPECT_TRUE(Near(hit, {10.5f, 1, 1}));

  const MAT4 aside = Mat4Translation({5, 0, 0});
  Mdl3NodeSetMatrixPtr(Mdl3FindNode(&model->Root(), "Near"), &aside);
  EXPECT_EQ(pick(-5, 5), 1);
  EXPECT_TRUE(Near(hit, {10.5f, 1, 2}));
}

TEST_F(Mdl3Test, PicksTextureCoordinates) {
  // The point is three quarters across and a quarter down.
  const std::pair<bake::UvRect, bake::Uv> cases[] = {
      {{}, {0.75f, 0.25f}}, {{-4, 0, -3, 8}, {0.75f, 2}}, {{-1e30f, 0, -1e30f, 1}, {0, 0.25f}}};
  for (const auto& [region, expected] : cases) {
    bake::StaticModel target;
    target.Add("Face", Card(2, 2).UvIn(region), {}).At({0, 0, 1});
    const ResRef<MDL3EX> model = stage.Load(target);
    // The world doubles the model, so the ray at x = 1, y = 3 meets the card at (0.5, 1.5) in its
    // own space. The card then stands at z = 2, which is 6 from the start at -4.
    MDL3EXPICK pick{{1, 3, -4}, {1, 3, 9}, Mat4Scaling({2, 2, 2})};
    ASSERT_EQ(model->PickUv(pick), 1);
    EXPECT_NEAR(pick.u, expected.u, 1e-4f);
    EXPECT_NEAR(pick.v, expected.v, 1e-4f);
    EXPECT_TRUE(Near(pick.localHit, {0.5f, 1.5f, 0}));
    EXPECT_NEAR(pick.nearest, 6, 1e-4f);
    EXPECT_EQ(pick.node->name, "Face");
  }
}

}  // namespace

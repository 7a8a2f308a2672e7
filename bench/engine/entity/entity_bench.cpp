/*
 * Times two costs of an entity tree: walking it to update and draw it, and reading it from a world
 * file. RockField writes the file to a temporary folder, and its Load fills the tree under one
 * root. The walking benchmark loads once and walks many times; the loading one reads the file anew
 * in each iteration and empties the root again with the clock stopped.
 */
#include <benchmark/benchmark.h>

#include "engine/entity/ent_loader.h"
#include "engine/entity/ent_typical.h"
#include "engine/entity/entity.h"
#include "engine/host/debugger.h"
#include "engine/host/text.h"
#include "engine/platform/log.h"
#include "tests/support/folders.h"

namespace {

constexpr int kGroupSize = 30;

class Rock : public ENTTYPICAL {
  ENT_CLASS(Rock, ENTTYPICAL, "Rock");

 public:
  int Update(float dt) override {
    age += dt;
    return kVisitChildren;
  }
  int Draw() override {
    // Nothing is drawn, but the visibility check is still paid for: DoNotOptimize keeps the
    // compiler from dropping its result.
    benchmark::DoNotOptimize(ShouldDraw());
    return kVisitChildren;
  }

 private:
  static void RegisterProperties(PropertyList<Rock>& props) {
    AddName(props);
    AddDrawLayer(props);
    props.Vector3("pos", &Rock::pos);
    props.Bool("agl", &Rock::agl);
    props.String("modelFile", &Rock::modelFile, 260);
    AddFlags(props, {EF_DRAW});
  }

  float age = 0;
  std::string modelFile;
};

// A world file of rocks, in which the first of each group is the parent of the others.
class RockField {
 public:
  explicit RockField(int count) {
    SlLogSetMask(0);
    EntCreateClasses<Rock>();
    root = EntCreate<Rock>(nullptr);

    std::string list = "[Entities]\n", sections;
    for (int i = 0; i < count; ++i) {
      // Rock31 names Rock30 as its parent, since 31 - 31 % 30 = 30; Rock30 names itself. A parent
      // so comes before its children in the list.
      list += Format("Rock%i Rock Rock%i\n", i, i - i % kGroupSize);
      sections += Format("[Rock%i]\nname=Rock%i\npos.x=%i.5\npos.y=1.0\npos.z=2.0\nmodelFile=Rock.md3\n", i, i, i);
    }
    path = folder.Write("world.ini", list + sections);
  }

  ~RockField() {
    // The entities must go before the classes they were created from.
    EntDestroyTree(root);
    EntShutdownClasses();
  }

  void Load() const {
    ENTLOADER loader(3000, root, root);
    loader.Open(path);
    loader.ReadEntities();
    loader.StartAll();
  }

  EntRef<ENTBASE> root;

 private:
  host::DebuggerRecorder quiet;
  TempFolder folder;
  std::string path;
};

// Target: at most 0.1 ms.
void UpdateAndDrawWalks(benchmark::State& state) {
  const RockField field(static_cast<int>(state.range(0)));
  field.Load();
  for (auto _ : state) {
    EntUpdateTree(field.root, 0.016f);
    EntDrawTree(field.root);
  }
  // The root is not one of the rocks in the file.
  state.counters["entities"] = field.root->CountSubtree() - 1;
}
BENCHMARK(UpdateAndDrawWalks)->Arg(3000)->Unit(benchmark::kMicrosecond);

// Target: 3000 entities take at most 12 times as long as 300.
void LoadEntityFile(benchmark::State& state) {
  const RockField field(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    field.Load();
    state.PauseTiming();
    // Without this the next load would add to the rocks of the last one, and the tree would grow
    // with each iteration.
    EntDestroyChildren(field.root);
    state.ResumeTiming();
  }
}
BENCHMARK(LoadEntityFile)->Arg(300)->Arg(3000)->Unit(benchmark::kMicrosecond);

}  // namespace

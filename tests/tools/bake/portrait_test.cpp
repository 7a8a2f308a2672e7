#include "tools/bake/kit/portrait.h"

#include <gmock/gmock.h>

#include "tests/support/folders.h"
#include "tools/bake/kit/model/static_model.h"
#include "tools/bake/kit/paint/image_files.h"

namespace bake {
namespace {

// A red board of 2 x 1 m, a small green one before its upper right quarter, and a blue cover before both.
TEST(Portrait, FitsTheModelAndShowsWhatIsNearest) {
  StaticModel model;
  model.Add("Near", Box({1, 0.5f, 0.1f}), {"Green"}).At({0.5f, 0.25f, -1});
  model.Add("Far", Box({2, 1, 0.1f}), {.color = 0xFF0000});
  model.Marker("Wrapping", {0, 0, -2}).Add("Cover", Box({9, 9, 0.1f}), {.color = 0x0000FF});
  TempFolder folder;
  folder.Write("Models/Boards.md3", AsText(model.Mdl3()));
  folder.Write("Models/Green.dds", AsText(Dds(Canvas(4, 4, Rgb(0x00FF00)))));
  Output out(folder.Path());

  const Canvas picture = Portrait(ReadSubject(out, "Models\\Boards.md3", {"Wrapping"}), 40, 40);
  EXPECT_EQ(picture.At(20, 7).a, 0);  // the boards fill rows 10 to 29
  EXPECT_EQ(picture.At(20, 32).a, 0);
  for (const auto& [x, y, green] : {std::tuple{30, 15, true}, {30, 25, false}, {2, 15, false}}) {
    const Color seen = picture.At(x, y);
    EXPECT_GT(green ? seen.g : seen.r, 0.8f) << x << ", " << y;
    EXPECT_LT((green ? seen.r : seen.g) + seen.b, 0.1f) << x << ", " << y;
  }
}

}  // namespace
}  // namespace bake

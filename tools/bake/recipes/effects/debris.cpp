// The small models that fly as ballistic objects. Each turns about its middle.

#include "tools/bake/kit/model.h"
#include "tools/bake/kit/paint.h"

using namespace bake;

namespace {

void WritePiece(Output& out, std::string_view name, Mesh mesh, Material material) {
  StaticModel model;
  model.Add(std::move(mesh), std::move(material)).Intangible();
  model.Write(out, "Models/Effects/" + std::string(name));
}

// Thin things let the light through, so both sides are lit as if they faced the sky.
Mesh SkyLit(const Mesh& mesh) {
  return mesh.WithNormals([](VECTOR3) { return kUp; });
}

}  // namespace

BAKE_RECIPE(WoodSplinter) {
  const Outline shard{{0, -0.05f},       {0.012f, -0.02f},  {0.009f, 0.03f}, {0.002f, 0.055f},
                      {-0.002f, 0.025f}, {-0.012f, 0.035f}, {-0.01f, -0.02f}};
  WritePiece(out, "DebrisTree1", Extrude(shard, 0.008f), {.color = 0xB08A58});
}

BAKE_RECIPE(LooseFeather) {
  const Canvas vane = Picture(32, 64, [](Point uv) {
    const float fromShaft = std::abs(uv.x - 0.5f);
    const float bars = 0.5f + 0.5f * std::sin(kTurn * 5 * (uv.y + 0.3f * fromShaft));
    const Color barred = Mix(Mix(Rgb(0x6A5238), Rgb(0xC4AE88), bars), Rgb(0xEDE6D6), SmoothStep(0.6f, 0.95f, uv.y));
    return Mix(Rgb(0xF2ECDC), barred, SmoothStep(0.02f, 0.07f, fromShaft));
  });
  out.Write("Models/Effects/FeatherVane.dds", Dds(vane));

  const Mesh feather = Sheet(2, 6, [](float u, float v) {
    const float width = 0.002f + 0.034f * std::sqrt(std::max(std::sin(kPi * v), 0.0f)) * (1 - 0.3f * v);
    return VECTOR3{(u - 0.5f) * width, 0.12f * (0.5f - v), 0.06f * FltSquare(v - 0.5f)};
  });
  WritePiece(out, "Feather", SkyLit(feather), {.texture = "FeatherVane", .twoSided = true});
}

BAKE_RECIPE(FurTuft) {
  Dice dice(4);
  const Mesh tuft = Merged(9, [&](int) {
    const VECTOR3 direction{dice.Between(-0.6f, 0.6f), 1, dice.Between(-0.6f, 0.6f)};
    return Cone(0.005f, dice.Between(0.035f, 0.06f), 3).Planted({0, -0.02f, 0}, direction);
  });
  WritePiece(out, "Fur", SkyLit(tuft), {.color = 0x9C8060});
}

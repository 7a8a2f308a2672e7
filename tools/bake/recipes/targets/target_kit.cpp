/*
 * Holds what the range targets share: points become greys, ringed targets get a texture sheet and
 * a score map of the same layout, and WriteTarget puts both out beside the model.
 */
#include "tools/bake/recipes/targets/target_kit.h"

namespace bake::targets {

Color ScoreGrey(int points) {
  constexpr float kLevelsPerPoint = 20;
  return Grey(points * kLevelsPerPoint / 255);
}

int RingScore(float distance) {
  constexpr float kInnerRing = 0.05f;
  // Truncation gives a ring's edge to the ring outside it: 0.1 scores 9 and 1.0 scores 0.
  return distance < kInnerRing ? 11 : std::max(10 - static_cast<int>(distance * 10), 0);
}

Canvas RingSheet(const Canvas& face, const Canvas& side, const Canvas& stand) {
  Canvas sheet(2 * kFaceSize, kFaceSize, kBlack);
  sheet.Draw(face);
  sheet.Draw(Resized(side, kFaceSize / 2, kFaceSize), kFaceSize);
  return sheet.Draw(Resized(stand, kFaceSize / 2, kFaceSize), kFaceSize * 3 / 2);
}

Canvas RingScores(float radius) {
  return Picture(2 * kFaceSize, kFaceSize, [&](Point uv) {
    // Doubling x undoes the sheet's width of two faces. The right half then lies at least 256
    // pixels from the centre and scores 0 for radii up to that.
    return ScoreGrey(RingScore(Length(Point{2 * uv.x, uv.y} * kFaceSize - kFaceCentre) / radius));
  });
}

void WriteTarget(Output& out, std::string_view name, const Mesh& mesh, const Canvas& texture, const Canvas& scores) {
  const std::string path = "Models/Targets/" + std::string(name);
  out.Write(path + ".dds", Dds(texture, {.texels = Texels::kDxt1}));
  out.Write(path + "Score.tga", GreyTga(scores));

  // A little light of its own keeps the face readable with the sun behind it.
  StaticModel model;
  model.Add(mesh.TurnedY(kPi), {.texture = std::string(name), .emissive = 0x383838});
  model.Write(out, path);
}

}  // namespace bake::targets

/*
 * Builds a four-legged animal from a table of measures: bones, lofted skin parts, a painted coat
 * texture and hit zones, written out as a model and its texture. Frame turns the measures into
 * joint positions, with the animal's height as the unit. Builder shapes parts around those joints,
 * paints them into separate cells of one canvas while they are still in that unit, and then scales
 * them to metres. Head parts are modelled in a space of their own and placed afterwards. Bones
 * come before the skins that name them, and the canvas is written once the painting is done.
 */
#include "tools/bake/recipes/animals/quadruped.h"

#include "tools/bake/kit/paint.h"
#include "tools/bake/recipes/animals/clips.h"

namespace bake {
namespace {

constexpr int kCoatSize = 256;
constexpr Color kDarkHorn = Rgb(0x1C1814);

// Gives the colour of a place on a part; the vertex has the part's own texture coordinates.
using Painter = std::function<Color(const Vertex& at)>;

Point ToPoint(Uv uv) { return {uv.u, uv.v}; }
// Twice the signed area of the triangle that the two edges span.
float Cross(Point a, Point b) { return a.x * b.y - a.y * b.x; }

// Paints the texels of a mesh from what they lie on, so that colours run on from one part to the next. Those outside
// all triangles continue the nearest.
void PaintPart(Canvas& canvas, const Mesh& mesh, UvRect cell, const Painter& painter) {
  // From here on the cell is in texels, while the mesh keeps its own 0 to 1 coordinates across it.
  const Point corner = Point{cell.left, cell.top} * kCoatSize;
  const Point size = Point{cell.right, cell.bottom} * kCoatSize - corner;
  // As wide as the gutter that Finished takes off the cell, so the painted margin fills the gutter
  // and filtering at a seam picks up the part's own colours.
  constexpr int kMargin = 3;
  for (int y = static_cast<int>(corner.y) - kMargin; y < corner.y + size.y + kMargin; ++y) {
    for (int x = static_cast<int>(corner.x) - kMargin; x < corner.x + size.x + kMargin; ++x) {
      // Samples at texel centres. Clamping makes the margin repeat the colour at the edge of the
      // part.
      const Point uv = {Saturate((x + 0.5f - corner.x) / size.x), Saturate((y + 0.5f - corner.y) / size.y)};
      Vertex nearest;
      // Lower than any weight to be expected, so that the first usable triangle is taken even when
      // the texel lies outside it.
      float deepest = -1e9f;
      for (const Triangle& triangle : mesh.triangles) {
        const Vertex &a = mesh.vertices[triangle[0]], &b = mesh.vertices[triangle[1]], &c = mesh.vertices[triangle[2]];
        const Point ab = ToPoint(b.uv) - ToPoint(a.uv), ac = ToPoint(c.uv) - ToPoint(a.uv), ap = uv - ToPoint(a.uv);
        const float area = Cross(ab, ac);
        // Triangles with no area in the texture would divide by zero below.
        if (std::abs(area) < 1e-7f) continue;
        // Barycentric weights. The sign of the area cancels out, so triangles of either winding
        // work.
        const float wb = Cross(ap, ac) / area, wc = Cross(ab, ap) / area, wa = 1 - wb - wc;
        // The smallest weight is negative outside a triangle, and the greatest such value wins.
        // With weights 0.5, 0.7, -0.2 against 1.4, -0.3, -0.1, the first triangle is kept, as -0.2
        // is above -0.3.
        if (std::min({wa, wb, wc}) <= deepest) continue;
        deepest = std::min({wa, wb, wc});
        // Outside a triangle the weights extrapolate position and normal beyond its edge. The
        // normal is not brought back to unit length.
        nearest = {a.position * wa + b.position * wb + c.position * wc,
                   a.normal * wa + b.normal * wb + c.normal * wc,
                   {uv.x, uv.y}};
        // No weight is negative, so the texel lies inside and the search can end.
        if (deepest >= 0) break;
      }
      canvas.At(x, y) = painter(nearest);
    }
  }
}

// Holds the state that the steps share: the joints, the growing model and the coat. Lengths are in
// units of the animal's height until Finished or an explicit factor turns them into metres.
class Builder {
 public:
  // Keeps references to the animal and its coat, so the animal must outlive the builder; the name
  // is copied.
  Builder(std::string_view name, const Quadruped& animal) : name(name), a(animal), coat(animal.coat), frame(animal) {}

  void Write(Output& out) {
    AddBones();
    AddTrunk();
    AddLegs();
    AddHead();
    AddHeadgear();
    AddZones();
    AddClips(model, a);
    // Must follow all the Add steps that paint. The file name has to agree with the material that
    // Fur gives.
    out.Write("Models/Animals/" + name + "Coat.dds", Dds(canvas));
    model.Write(out, "Models/Animals/" + name);
  }

 private:
  // From the head's own space, where the muzzle points along +Z from the origin.
  MAT4 HeadSpace() const { return Mat4RotationX(a.headDroop) * Mat4Translation(frame.poll); }
  // Stays in units of height, unlike the overload for meshes, which returns metres.
  VECTOR3 OnHead(VECTOR3 point) const { return Vec3TransformPoint(point, HeadSpace()); }
  VECTOR3 EarRoot() const { return {a.skull * 0.62f, a.skull * 0.62f, a.headLength * 0.02f}; }
  // Shared by the bone and the mesh, so that both end at the same place.
  VECTOR3 TailTip() const { return frame.tail + VECTOR3{0, -0.85f, -0.5f} * a.tailLength; }

  void AddBones() {
    const float m = a.height;
    model.Bone("Bip01", "", frame.centre * m);
    model.Bone("Chest", "Bip01", frame.centre * m, frame.chest * m);
    model.Bone("Hips", "Bip01", frame.centre * m, frame.hips * m);
    model.Bone("Neck", "Chest", frame.neck * m);
    model.Bone("Nape", "Neck", Vec3Lerp(frame.neck, frame.poll, 0.45f) * m);
    model.Bone("Head", "Nape", frame.poll * m, frame.nose * m);
    // The hinge lies below the skull's centre, a quarter of the way to the nose.
    model.Bone("Jaw", "Head", OnHead({0, -a.skull * 0.5f, a.headLength * 0.25f}) * m);
    model.BonePair("Ear", "Head", OnHead(EarRoot()) * m);
    model.Bone("Tail", "Hips", frame.tail * m, TailTip() * m);
    AddLegBones(kForeBones, "Chest", frame.fore);
    AddLegBones(kHindBones, "Hips", frame.hind);
  }

  // Bone i runs from point i of the leg to point i + 1, so three bones use up the four points. The
  // first hangs on the trunk, the others on the one before.
  void AddLegBones(const std::array<std::string_view, 3>& bones, std::string_view parent, const Leg& leg) {
    for (size_t i = 0; i < bones.size(); ++i)
      model.BonePair(bones[i], i == 0 ? parent : bones[i - 1], leg[i] * a.height, leg[i + 1] * a.height);
  }

  // Paints the part into its cell of the coat, and gives it in metres.
  Mesh Finished(const Mesh& part, UvRect cell, const Painter& painter) {
    constexpr float kGutter = 3.0f / kCoatSize;
    // Shrinks the cell by the three texels that PaintPart paints beyond it, which keeps neighbours
    // apart. The left half, for instance, spans texels 3 to 125 and its margin ends at 128.
    cell = {cell.left + kGutter, cell.top + kGutter, cell.right - kGutter, cell.bottom - kGutter};
    // Paint before scaling: the painters compare positions with frame, which is in units of
    // height, and PaintPart needs coordinates that still run over the whole cell.
    PaintPart(canvas, part, cell, painter);
    return part.UvIn(cell).Scaled(a.height);
  }
  Material Fur() const { return {name + "Coat"}; }

  // From the nearest point of the spine, in units of the trunk's thickness.
  VECTOR3 FromSpine(VECTOR3 point) const {
    const VECTOR3 away = point - Vec3Lerp(frame.hips, frame.chest, LinearStep(frame.hips.z, frame.chest.z, point.z));
    return {away.x / a.width, away.y / a.depth, away.z / a.depth};
  }

  // Near the trunk, every part is shaded as the trunk is, which hides where they meet.
  Mesh Melted(Mesh part) const {
    for (Vertex& vertex : part.vertices) {
      const VECTOR3 away = FromSpine(vertex.position);
      // Nothing changes from a distance of 1.7 outwards; at 1.05 and nearer, three quarters of the
      // normal come from the spine. Painters see these normals too, so colours that depend on them
      // also blend.
      const float share = 0.75f * SmoothStep(1.7f, 1.05f, Vec3Length(away));
      vertex.normal = Vec3Normalize(Vec3Lerp(vertex.normal, Vec3Normalize(away), share));
    }
    return part;
  }

  Color Furry(Color color, const Vertex& at) const {
    const VECTOR3 p = at.position;
    // Noise is taken from the position rather than the texture, so the grain has no break at
    // texture seams. The lower frequency along y draws the hairs out vertically.
    const float patches = SolidNoise(p.x * 7, p.y * 7, p.z * 6, 2),
                hairs = SolidNoise(p.x * 60, p.y * 22, p.z * 48, 2, 1);
    // With both noises at 0.5 the grizzle cancels out: 0.45 + 0.45 - 0.9 = 0. The last factor
    // lightens what faces up to 1.04 and darkens what faces down to 0.84.
    return color * ((1 + coat.grizzle * (patches * 0.9f + hairs * 0.9f - 0.9f)) * (0.94f + 0.1f * at.normal.y));
  }

  // Layers go on in order, and later ones cover earlier ones: back, neck, belly, rump. It needs
  // positions in the body's space, so parts modelled in the head's space cannot use it.
  Color BodyColor(const Vertex& at) const {
    const VECTOR3 p = at.position, away = FromSpine(p);
    Color color = Mix(Rgb(coat.flank), Rgb(coat.back), SmoothStep(0.1f, 0.95f, away.y));
    color = Mix(color, Rgb(coat.neck), SmoothStep(frame.chest.z - 0.12f, frame.chest.z + 0.16f, p.z));
    // Asks for a surface that faces down, and fades out ahead of the chest so that the belly
    // colour does not climb the neck.
    const float underside = SmoothStep(-0.5f, -0.9f, at.normal.y) * SmoothStep(frame.neck.z + 0.1f, frame.chest.z, p.z);
    color = Mix(color, Rgb(coat.belly), underside);
    return Mix(color, Rgb(coat.rump), SmoothStep(-0.55f, -0.8f, away.z) * SmoothStep(-1.1f, -0.6f, away.y));
  }

  void AddTrunk() {
    // The waist tucks up the belly and leaves the back alone. At a waist of 0.8, slim is 0.2 d:
    // the section's centre rises 0.14 d and its half height is 0.8 d, so the top stays at 0.94 d
    // and the bottom lifts to -0.66 d.
    const float w = a.width, d = a.depth, slim = d * (1 - a.waist);
    const VECTOR3 hips = frame.hips, chest = frame.chest;
    // Sections run from rump to breast. The hump raises centre and half height by equal amounts,
    // so it lifts the back and leaves the underside where it was.
    const Mesh trunk =
        Loft({{hips + VECTOR3{0, 0.1f * d, -0.92f * d}, 0.15f * w, 0.2f * d},
              {hips + VECTOR3{0, 0.08f * d, -0.68f * d}, 0.7f * w, 0.66f * d},
              {hips + kUp * (0.1f * d), 0.96f * w, 0.88f * d},
              {Vec3Lerp(hips, chest, 0.3f) + kUp * (slim - 0.06f * d), w * (0.5f + a.waist / 2), d - slim},
              {Vec3Lerp(hips, chest, 0.62f) + kUp * (a.hump / 4 - 0.05f * d), 1.05f * w, d + a.hump / 4},
              {chest + VECTOR3{0, a.hump / 2, -0.15f * d}, 0.95f * w, d + a.hump / 2},
              {chest + VECTOR3{0, a.hump / 4, 0.55f * d}, 0.7f * w, 0.76f * d + a.hump / 4},
              {chest + VECTOR3{0, 0, 0.85f * d}, 0.15f * w, 0.2f * d}},
             {.steps = 2, .outline = RoundOutline(14)});
    model.Skin(Finished(Melted(trunk), {0, 0, 0.5f, 0.6f}, [&](const Vertex& at) { return Furry(BodyColor(at), at); }),
               Fur(), {"Chest", "Hips"});
    AddNeck();
    AddTail();
  }

  void AddNeck() {
    const float r = a.neckRadius;
    const auto along = [&](float share) { return Vec3Lerp(frame.neck, frame.poll, share); };
    // The first section lies inside the chest and the last reaches past the poll into the skull,
    // so no gap opens at either end. Near the head the radius is capped by the skull, so a thick
    // neck does not swallow it.
    const Mesh neck = Loft({{frame.chest + VECTOR3{0, a.hump / 2, -0.1f * a.depth}, 0.7f * a.width, 0.8f * a.depth},
                            {along(0.15f), Mix(r, a.width, 0.5f), Mix(r * 1.25f, a.depth, 0.55f)},
                            {along(0.55f) - kUp * 0.015f, r * 1.08f, r * 1.38f},
                            {along(0.9f), std::min(r, a.skull * 1.05f), std::min(r * 1.15f, a.skull * 1.25f)},
                            {along(1) + Vec3Normalize(frame.poll - frame.neck) * (a.skull * 0.55f), a.skull * 0.55f}},
                           {.steps = 2, .outline = RoundOutline(12)});
    // Here u goes round the neck, with 0.5 along the top, and v goes from chest to head. The base
    // takes the trunk's colours so that the join does not show.
    const auto paint = [&](const Vertex& at) {
      const float front = SmoothStep(0.28f, 0.4f, std::abs(at.uv.u - 0.5f));
      const Color ruff = Mix(Rgb(coat.neck), Rgb(coat.back), 0.5f * SmoothStep(0.2f, 0.05f, std::abs(at.uv.u - 0.5f)));
      const Color color = Mix(BodyColor(at), ruff, SmoothStep(0.2f, 0.6f, at.uv.v));
      return Furry(Mix(color, Rgb(coat.throat), front * SmoothStep(0.55f, 0.75f, at.uv.v)), at);
    };
    model.Skin(Finished(Melted(neck), {0, 0.6f, 0.5f, 0.85f}, paint), Fur(), {"Chest", "Neck", "Nape"});
  }

  void AddTail() {
    const float r = a.tailRadius;
    const Mesh tail = Loft({{frame.tail + kAxisZ * 0.04f, r * 0.6f},
                            {frame.tail + VECTOR3{0, -0.16f, -0.27f} * a.tailLength, r * 0.85f},
                            {frame.tail + VECTOR3{0, -0.55f, -0.43f} * a.tailLength, r},
                            {TailTip(), r * 0.3f}},
                           {.steps = 2, .outline = RoundOutline(7)});
    const auto paint = [&](const Vertex& at) {
      // The upper side has the colour of the back, and the underside that of the rump.
      const Color color = Mix(Rgb(coat.back), Rgb(coat.rump), SmoothStep(0.15f, 0.3f, std::abs(at.uv.u - 0.5f)));
      return Furry(Mix(color, Rgb(coat.tailTip), SmoothStep(0.7f, 0.9f, at.uv.v)), at);
    };
    model.Skin(Finished(tail, {0, 0.85f, 0.2f, 1}, paint), Fur(), {"Tail"});
  }

  // The upper sections are the leg's own; this adds the joint, the cannon and the hoof or paw.
  Mesh LegMesh(std::vector<LoftSection> sections, const Leg& leg) const {
    const float r = a.legs;
    const VECTOR3 foot = leg[3];
    sections.push_back({leg[2], r * 1.12f, r * 1.35f});
    sections.push_back({Vec3Lerp(leg[2], foot, 0.4f), r * 0.85f, r * 0.95f});
    sections.push_back({foot + kUp * 0.07f, r, r * 1.12f});
    // Moving the centre forward by toes and lengthening the section by the same amount leaves the
    // heel in place and puts the whole gain in front. For paws with r = 0.04, toes is 0.018: the
    // sole reaches 0.048 back and 0.084 forward.
    const float toes = a.paws ? 0.45f * r : 0.2f * r;
    sections.push_back({foot + VECTOR3{0, 0.035f, toes}, r * 1.15f, r * 1.2f + toes});
    sections.push_back({foot + VECTOR3{0, 0, toes}, r * 1.2f, r * 1.3f + toes});
    return Melted(Loft(sections, {.steps = 2, .outline = RoundOutline(a.legs > 0.05f ? 10 : 8)}));
  }

  void AddLegs() {
    const float w = a.width, d = a.depth, r = a.legs;
    const Leg &fore = frame.fore, &hind = frame.hind;
    // Both legs are modelled on the +X side, and SkinPair supplies the other. Their top sections
    // lean inwards and up into the trunk, which hides the open end of the limb.
    const Mesh foreleg = LegMesh({{fore[0] + VECTOR3{-0.3f * w, 0.6f * d, -0.2f * d}, 0.15f * w, 0.25f * d},
                                  {fore[0] + VECTOR3{0, -0.2f * d, -0.2f * d}, 0.42f * w, 0.55f * d},
                                  {fore[1] + kAxisZ * (0.1f * d), 0.12f * w + r, 0.17f * d + r * 1.15f},
                                  {Vec3Lerp(fore[1], fore[2], 0.55f), r * 1.25f, r * 1.55f}},
                                 fore);
    const Mesh hindleg = LegMesh({{hind[0] + VECTOR3{-0.3f * w, 0.55f * d, 0}, 0.2f * w, 0.4f * d},
                                  {hind[0] + VECTOR3{0, -0.2f * d, 0}, 0.48f * w, 0.78f * d},
                                  {hind[1] - kAxisZ * (0.25f * d), 0.22f * w + r, 0.42f * d + r},
                                  {Vec3Lerp(hind[1], hind[2], 0.62f), r * 1.3f, r * 1.3f + 0.09f * d}},
                                 hind);
    const auto paint = [&](const Vertex& at) {
      const float y = at.position.y;
      // The sideways normal keeps BodyColor from painting the belly colour on leg surfaces that
      // face down. With the belly at 0.5, the leg colour starts there and is full at 0.25.
      const Color fur =
          Mix(BodyColor({at.position, kAxisX}), Rgb(coat.legs), SmoothStep(frame.belly, frame.belly / 2, y));
      // On this leg the inner side faces -X, towards the other leg.
      const Color color =
          Mix(fur, Rgb(coat.belly), 0.6f * SmoothStep(-0.4f, -0.9f, at.normal.x) * LinearStep(0.2f, 0.5f, y));
      // Horn goes on after the fur shading, so hooves and claws stay plain. Hooves are fully dark
      // up to 0.04 of the height, while paws darken just at the ground.
      return Mix(Furry(color, at), kDarkHorn, a.paws ? SmoothStep(0.02f, 0, y) : SmoothStep(0.055f, 0.04f, y));
    };
    model.SkinPair(Finished(foreleg, {0.5f, 0, 0.75f, 0.6f}, paint), Fur(), {"Chest", "Arm", "Forearm", "Hand"});
    model.SkinPair(Finished(hindleg, {0.75f, 0, 1, 0.6f}, paint), Fur(), {"Hips", "Thigh", "Shank", "Foot"});
  }

  void AddHead() {
    // The stop is where the forehead gives way to the snout: a head 0.3 long with a snout of 0.6
    // has it at 0.12. A muzzle thinner than the skull gets a negative sag, which lowers its
    // centre.
    const float s = a.skull, m = a.muzzle, l = a.headLength, stop = l * (1 - a.snout), sag = (m - s) * 0.45f;
    const Mesh head = Loft({{{0, 0, -0.75f * s}, 0.25f * s},
                            {{0, 0, -0.35f * s}, 0.8f * s, 0.85f * s},
                            {{0, -0.05f * s, 0.45f * stop}, s, 1.05f * s},
                            {{0, sag * 0.5f, stop}, Mix(m, s, 0.42f), Mix(m, s, 0.5f)},
                            {{0, sag, Mix(stop, l, 0.6f)}, m * 1.05f, m},
                            {{0, sag, l * 0.96f}, m * 0.92f, m * 0.85f},
                            {{0, sag, l}, m * 0.5f}},
                           {.steps = 2, .outline = RoundOutline(12)});
    const VECTOR3 eye = {s * 0.6f, s * 0.42f, stop * 0.8f};
    const auto paint = [&](const Vertex& at) {
      // Folding x over lets one eye position serve the mask on both sides.
      const VECTOR3 p = {std::abs(at.position.x), at.position.y, at.position.z};
      Color color = Mix(Rgb(coat.face), Rgb(coat.back), 0.8f * SmoothStep(0.3f, 0.9f, at.normal.y));
      color = Mix(color, Rgb(coat.muzzle), SmoothStep(Mix(stop, l, 0.1f), Mix(stop, l, 0.7f), p.z));
      color = Mix(color, Rgb(coat.throat), SmoothStep(-0.4f, -0.8f, at.normal.y));
      color = Mix(color, Rgb(coat.mask), SmoothStep(s * 0.55f, s * 0.3f, Vec3Distance(p, eye)));
      // The nose comes last, over the fur shading, and takes up the final twentieth of the head.
      return Mix(Furry(color, at), kDarkHorn, SmoothStep(l * 0.95f, l * 0.975f, p.z));
    };
    model.Skin(OnHead(head, {0.5f, 0.6f, 1, 0.85f}, paint), Fur(), {"Head"});
    // The fixed part of the radius gives small skulls larger eyes in proportion: 0.0095 for a
    // skull of 0.05, but 0.013 for one of 0.1.
    model.Skin(OnHead(Sphere(0.006f + s * 0.07f, 6).Moved(eye).Symmetric(), {0.8f, 0.85f, 0.85f, 1},
                      [](const Vertex&) { return Rgb(0x080604); }),
               Fur(), {"Head"});

    // The top of the jaw lies inside the muzzle, so its mouth-coloured upper face stays hidden
    // until the Jaw bone swings down.
    const Mesh jaw = Loft({{{0, -0.55f * s, 0.2f * l}, 0.6f * s, 0.45f * s},
                           {{0, sag - 0.8f * m, Mix(stop, l, 0.2f)}, 0.9f * m, 0.55f * m},
                           {{0, sag - 0.85f * m, 0.92f * l}, 0.6f * m, 0.3f * m}},
                          {.steps = 2, .outline = RoundOutline(8)});
    const auto paintJaw = [&](const Vertex& at) {
      return Mix(Furry(Rgb(coat.throat), at), Rgb(0x4A1C1C), SmoothStep(0.75f, 0.95f, at.normal.y));
    };
    model.Skin(OnHead(jaw, {0.2f, 0.85f, 0.4f, 1}, paintJaw), Fur(), {"Jaw"});
    AddEars();
    // Anything added below this line goes to animals with paws alone; the ears come before it
    // because hoofed ones need them too.
    if (!a.paws) return;
    const Mesh fang = Cone(0.14f * m, 0.62f * m, 4).Planted({0.55f * m, sag - 0.55f * m, 0.88f * l}, kDown);
    model.Skin(OnHead(fang.Symmetric(), {0.85f, 0.85f, 0.9f, 1}, [](const Vertex&) { return Rgb(0xF0E8D0); }), Fur(),
               {"Head"});
  }

  // A part that was modelled in the head's space.
  Mesh OnHead(const Mesh& part, UvRect cell, const Painter& painter) {
    // Finished has already scaled the part to metres, so the poll is scaled here as well.
    // HeadSpace would move it by the unscaled distance.
    return Finished(part, cell, painter).Transformed(Mat4RotationX(a.headDroop)).Moved(frame.poll * a.height);
  }

  void AddEars() {
    const float l = a.earLength, w = a.earWidth;
    // A round profile, flattened before it is turned; flattening afterwards would skew it. The
    // profile starts below zero so that the root sinks into the skull.
    const Mesh ear = Lathe({{0, -0.1f * l}, {0.6f * w, 0}, {w, 0.4f * l}, {0.7f * w, 0.78f * l}, {0, l}}, 8)
                         .Stretched({1, 1, 0.35f})
                         .TurnedY(0.6f)
                         .TurnedZ(-a.earSplay)
                         .TurnedX(-0.45f);
    const auto paint = [&](const Vertex& at) {
      const float inside = SmoothStep(0.2f, 0.1f, std::abs(at.uv.u - 0.5f)) * SmoothStep(0.1f, 0.3f, at.uv.v);
      return Furry(Mix(Rgb(coat.back), Mix(Rgb(coat.belly), Rgb(0x806058), 0.4f), inside), at);
    };
    model.SkinPair(OnHead(ear.Moved(EarRoot()), {0.4f, 0.85f, 0.6f, 1}, paint), Fur(), {"Ear"});
  }

  // The right one of a pair, 1 high, from where it leaves the skull.
  Mesh Antler() const {
    // Small ones curl forwards, and large ones sweep back.
    const float back = LinearStep(0.4f, 0.8f, a.headgearSize), thick = 0.023f / a.headgearSize;
    const std::vector<VECTOR3> beam = Spline({{0, -0.05f, 0},
                                              {0.24f, 0.3f, -0.25f},
                                              {0.5f, Mix(0.52f, 0.55f, back), Mix(-0.12f, -0.5f, back)},
                                              {0.48f, Mix(0.66f, 0.8f, back), Mix(0.25f, -0.62f, back)},
                                              {Mix(0.22f, 0.35f, back), Mix(0.72f, 1, back), Mix(0.55f, -0.8f, back)}},
                                             2);
    const Mesh tines = Merged(4, [&](int i) {
      // Tines start at these points of the beam, so the spline must yield at least seven.
      const VECTOR3 from = beam[std::array{1, 3, 5, 6}[i]];
      const VECTOR3 reach =
          VECTOR3{0, Mix(1, 0.45f, back), Mix(0.2f * i - 0.5f, 0.9f, back)} * (i == 0 ? 0.27f : 0.5f - 0.05f * i);
      return Tube({from, from + reach * 0.55f, from + reach + VECTOR3{-0.06f, 0.06f, 0}}, thick * 0.7f, thick * 0.2f,
                  4);
    });
    return Tube(beam, thick, thick * 0.35f, 5) + tines;
  }

  static Mesh Palm() {
    // Six points fan out from -1.25 to 1.25 radians. Their bases lie within the blade's outline,
    // so they grow out of it without a gap.
    const Mesh blade = Ellipsoid({0.36f, 0.04f, 0.46f}, 8) + Merged(6, [](int i) {
                         const VECTOR3 outwards = {std::cos(0.5f * i - 1.25f), 0.3f, std::sin(0.5f * i - 1.25f)};
                         return Cone(0.06f, 0.32f, 4).Planted(Vec3MulComponents(outwards, {0.28f, 0, 0.37f}), outwards);
                       });
    return Rod({}, {0.4f, 0.1f, 0}, 0.055f, 5) + blade.TurnedZ(0.55f).Moved({0.62f, 0.25f, -0.05f});
  }

  void AddHeadgear() {
    if (a.headgear == Headgear::kNone) return;
    // The fallback shape, which tusks share with horns.
    const Mesh horn =
        Tube(Spline({{}, {0.55f, 0.05f, 0}, {0.85f, 0.45f, 0.1f}, {0.75f, 0.95f, 0.1f}}, 2), 0.19f, 0.02f, 6);
    const Mesh shape = a.headgear == Headgear::kAntlers ? Antler() : a.headgear == Headgear::kPalms ? Palm() : horn;
    const VECTOR3 root = a.headgear == Headgear::kTusks ? VECTOR3{a.muzzle * 0.6f, -a.muzzle, a.headLength * 0.75f}
                                                        : VECTOR3{a.skull * 0.4f, a.skull * 0.75f, a.skull * 0.5f};
    const Ramp bone(Rgb(a.headgear == Headgear::kTusks ? 0xD8CCB0 : 0x7A6244), Rgb(0xE6DCC0));
    // Takes back half of the droop that OnHead adds: with a droop of 0.6, the headgear leans by
    // 0.3. Scaling comes before the move, so the root stays on the skull, and mirroring comes
    // last.
    const Mesh pair = shape.TurnedX(-a.headDroop / 2).Scaled(a.headgearSize).Moved(root).Symmetric();
    // Projected from the front, v follows height, so the ramp shades by height and not by length
    // along the horn. Front and back share texels, which is harmless as the painter reads v alone.
    const Mesh graded = pair.UvProjected(kAxisX, kAxisY);
    model.Skin(OnHead(graded, {0.6f, 0.85f, 0.8f, 1}, [&](const Vertex& at) { return bone(1 - at.uv.v); }), Fur(),
               {"Head"});
  }

  // The whole, the head, the heart, and then the rest from front to back.
  void AddZones() {
    const auto zone = [&](std::string_view bone, VECTOR3 centre, float radius) {
      model.Zone(bone, centre * a.height, radius * a.height);
    };
    // Reaches from the centre to beyond the nose, with a margin of a quarter of the height.
    zone("Bip01", frame.centre, Vec3Distance(frame.centre, frame.nose) + 0.25f);
    zone("Head", frame.poll + kAxisZ * (a.headLength / 5), a.headLength * 0.45f);
    zone("ArmR", frame.chest - VECTOR3{0, a.depth * 0.35f, a.depth * 0.3f}, a.depth * 0.5f);
    zone("Nape", Vec3Lerp(frame.neck, frame.poll, 0.45f), a.neckRadius * 1.8f);
    zone("Neck", frame.chest, a.depth * 1.1f + a.hump / 2);
    zone("Bip01", frame.centre, a.depth * 1.1f);
    zone("ThighR", frame.hips, a.depth * 1.1f);
  }

  std::string name;
  const Quadruped& a;
  const Coat& coat;
  Frame frame;
  SkinnedModel model;
  // Declared after coat, which its initialiser reads. Texels that no part covers keep the flank's
  // colour.
  Canvas canvas{kCoatSize, kCoatSize, Rgb(coat.flank)};
};

}  // namespace

// The withers are at 1 and the ground at 0, and depth is half the trunk's thickness: a depth of
// 0.2 puts the chest at 0.8 and the belly at 0.6. Each joint builds on earlier ones, so the order
// of the assignments matters.
Frame::Frame(const Quadruped& a) : belly(1 - 2 * a.depth) {
  chest = {0, 1 - a.depth, a.length / 2};
  hips = {0, chest.y + a.rumpRise, -a.length / 2};
  centre = Vec3Lerp(chest, hips, 0.5f);
  neck = chest + VECTOR3{0, 0.15f * a.depth, 0.4f * a.depth};
  // An angle of zero stretches the neck straight ahead, and a larger one raises it. The droop of
  // the head below counts downwards instead.
  poll = neck + VECTOR3{0, std::sin(a.neckAngle), std::cos(a.neckAngle)} * a.neckLength;
  nose = poll + VECTOR3{0, -std::sin(a.headDroop), std::cos(a.headDroop)} * a.headLength;
  tail = hips + VECTOR3{0, 0.55f * a.depth, -0.78f * a.depth};
  // The stifle follows the rump: with the belly at 0.6 and a rise of 0.05 it is at 0.67. The knee
  // points forward and the joint below it back, which gives the hind leg its bend.
  const float x = 0.6f * a.width, front = chest.z, rear = hips.z, stifle = belly + a.rumpRise + 0.02f;
  fore = {{{x, chest.y + 0.1f * a.depth, front + 0.04f},
           {x, belly + 0.02f, front - 0.05f},
           {x * 0.9f, belly * 0.52f, front - 0.015f},
           {x * 0.85f, 0, front - 0.015f}}};
  hind = {{{x, hips.y + 0.15f * a.depth, rear},
           {x * 1.05f, stifle, rear + 0.07f},
           {x, stifle * 0.58f, rear - 0.11f},
           {x * 0.95f, 0, rear - 0.08f}}};
}

// The builder lives just for this call, so its references to the animal stay valid throughout.
void WriteQuadruped(Output& out, std::string_view name, const Quadruped& animal) { Builder(name, animal).Write(out); }

}  // namespace bake

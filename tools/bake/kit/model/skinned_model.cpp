/*
 * Gathers bones, skins, clips and hit zones in memory and turns them into cal3d files and an ini
 * that lists them. Bones have to come first, because a skin is weighted against the rig at the
 * moment it is added. Skins of equal material share one part, and a part's number ties its mesh
 * file to its material file. Nothing is output before Write, which samples the animators into
 * keyframes and exchanges the y and z axes on the way.
 */
#include "tools/bake/kit/model/skinned_model.h"

#include <cal3d/cal3d.h>
#include <cal3d/corekeyframe.h>
#include <cal3d/coretrack.h>

#include <algorithm>

#include "engine/render/skinned/cal_owned_animation.h"
#include "tools/bake/kit/model/ini_keys.h"

namespace bake {
namespace {

constexpr size_t kMostVertices = 15000;  // what the engine can skin
constexpr float kKeysPerSecond = 24;
// Short clips are sampled more densely: 0.4 seconds would give 9 intervals at 24 a second, so they
// get 16.
constexpr int kFewestKeyIntervals = 16;

// The files have z up.
CalVector ToCal(VECTOR3 v) { return {v.x, v.z, v.y}; }
// Exchanging two axes reverses a turn, and cal3d's quaternions turn the other way: the two cancel.
CalQuaternion ToCal(QUAT q) { return {q.x, q.z, q.y, q.w}; }

CalCoreMaterial::Color ToCal(uint32_t rgb, float opacity) {
  const auto byte = [](uint32_t value) { return static_cast<unsigned char>(value); };
  return {byte(rgb >> 16), byte(rgb >> 8), byte(rgb), byte(std::lround(FltSaturate(opacity) * 255))};
}

VECTOR3 OnTheLeft(VECTOR3 v) { return {-v.x, v.y, v.z}; }

// Bone ids are the rig's indices, which weights and tracks use too. A parent must be in the
// skeleton before its children, or it could not be given their ids.
CalCoreSkeletonPtr MakeSkeleton(const Rig& rig) {
  CalCoreSkeletonPtr skeleton = new CalCoreSkeleton;
  for (int id = 0; id < std::ssize(rig.Bones()); ++id) {
    const Rig::Bone& source = rig.Bones()[id];
    auto* bone = new CalCoreBone(source.name);
    bone->setParentId(source.parent);
    bone->setTranslation(ToCal(rig.RestOffset(id)));
    // At rest no bone is turned, so the way from model space to bone space is just the joint
    // negated: a joint at height 0.2 gives a z of -0.2.
    bone->setTranslationBoneSpace(ToCal(-source.joint));
    skeleton->addCoreBone(bone);
    if (source.parent >= 0) skeleton->getCoreBone(source.parent)->addChildId(id);
  }
  return skeleton;
}

// cal3d's loader judges the winding of a whole submesh by the normal at the first corner of its first face.
std::vector<Triangle> ClearestFirst(const Mesh& mesh) {
  const auto agreement = [&](const Triangle& t) { return Vec3Dot(mesh.AreaNormal(t), mesh.vertices[t[0]].normal); };
  std::vector<Triangle> triangles = mesh.triangles;
  // Large faces that lie square to their first corner's normal score highest. Swapping the best
  // one to the front needs at least one triangle, which Skin guarantees.
  std::iter_swap(triangles.begin(),
                 std::max_element(triangles.begin(), triangles.end(),
                                  [&](const Triangle& a, const Triangle& b) { return agreement(a) < agreement(b); }));
  return triangles;
}

CalCoreMeshPtr MakeMesh(const SkinnedModel::Part& part, int materialId) {
  auto* submesh = new CalCoreSubmesh;
  submesh->setCoreMaterialThreadId(materialId);
  submesh->reserve(part.mesh.vertices.size(), 1, part.mesh.triangles.size(), 0);
  for (int i = 0; i < std::ssize(part.mesh.vertices); ++i) {
    const Vertex& source = part.mesh.vertices[i];
    // The -1 and 0 say that the vertex does not collapse into another at lower detail.
    CalCoreSubmesh::Vertex vertex{ToCal(source.position), ToCal(source.normal), {}, -1, 0};
    for (const auto& [bone, weight] : part.weights[i]) vertex.vectorInfluence.push_back({bone, weight});
    submesh->setVertex(i, vertex);
    submesh->setTextureCoordinate(i, 0, {source.uv.u, source.uv.v});
  }
  int faceId = 0;
  // Exchanging y and z mirrors the mesh, so two corners change places to keep the faces outward.
  // The first corner stays, because the choice in ClearestFirst was made by its normal.
  for (const auto& [a, b, c] : ClearestFirst(part.mesh)) submesh->setFace(faceId++, {{a, c, b}});
  CalCoreMeshPtr mesh = new CalCoreMesh;
  mesh->addCoreSubmesh(submesh);
  return mesh;
}

CalCoreMaterialPtr MakeMaterial(const Material& source) {
  CalCoreMaterialPtr material = new CalCoreMaterial;
  material->setAmbientColor(ToCal(source.color, source.opacity));
  material->setDiffuseColor(ToCal(source.color, source.opacity));
  material->setSpecularColor(ToCal(source.specular, 1));
  material->setShininess(0);
  if (!source.texture.empty()) {
    material->reserve(1);
    material->setMap(0, {source.texture, nullptr});
  }
  return material;
}

CalCoreTrack* MakeTrack(const Rig& rig, int bone, const std::vector<Pose>& poses, float seconds) {
  auto* track = new CalCoreTrack;
  track->setCoreBoneId(bone);
  const size_t last = poses.size() - 1;
  for (size_t i = 0; i <= last; ++i) {
    const Pose::Change& change = poses[i].Of(bone);
    // A key equal to both its neighbours adds nothing. The ends of a still stretch stay, so that
    // it does not drift towards the next change: of A A A A B, keys 0, 3 and 4 are kept.
    if (i > 0 && i < last && change == poses[i - 1].Of(bone) && change == poses[i + 1].Of(bone)) continue;
    auto* key = new CalCoreKeyframe;
    key->setTime(static_cast<float>(i) / last * seconds);
    // A key replaces the bone's place in its parent, so the rest offset has to be part of it.
    key->setTranslation(ToCal(rig.RestOffset(bone) + change.shift));
    key->setRotation(ToCal(change.turn));
    track->addCoreKeyframe(key);
  }
  return track;
}

// Every bone gets a track: one without would jump, not fade, when another clip moves it.
CalOwnedAnimation MakeAnimation(const Rig& rig, const SkinnedModel::Animation& clip) {
  const int intervals = std::max(kFewestKeyIntervals, static_cast<int>(clip.seconds * kKeysPerSecond));
  std::vector<Pose> poses(intervals + 1, Pose(rig));
  // Both ends are sampled, which takes one pose more than there are intervals: a clip of one
  // second has 24 intervals and 25 poses. Each call gets a pose of its own and does not see the
  // one before.
  for (int i = 0; i <= intervals; ++i) clip.animate(poses[i], static_cast<float>(i) / intervals);

  CalOwnedAnimation animation = CalOwn(new CalCoreAnimation);
  animation->setDuration(clip.seconds);
  for (int bone = 0; bone < std::ssize(rig.Bones()); ++bone)
    animation->addCoreTrack(MakeTrack(rig, bone, poses, clip.seconds));
  return animation;
}

}  // namespace

void SkinnedModel::Bone(std::string_view name, std::string_view parent, VECTOR3 joint, std::optional<VECTOR3> tip) {
  // Skins that were already weighted could not take a later bone into account.
  if (!parts.empty()) Fail("bones must be added before the skin");
  rig.Add({std::string(name), parent.empty() ? -1 : rig.IdOf(parent), joint, tip});
}

void SkinnedModel::BonePair(std::string_view name, std::string_view parent, VECTOR3 joint, std::optional<VECTOR3> tip) {
  Bone(std::string(name) + 'R', OnSide(parent, 'R'), joint, tip);
  if (tip) tip = OnTheLeft(*tip);
  Bone(std::string(name) + 'L', OnSide(parent, 'L'), OnTheLeft(joint), tip);
}

// Falls back to the plain name, so pairs and central bones can be mixed: for 'R', "Wing" becomes
// "WingR", while "Bip01" stays as it is if there is no "Bip01R".
std::string SkinnedModel::OnSide(std::string_view name, char side) const {
  const std::string sided = std::string(name) + side;
  return rig.Has(sided) ? sided : std::string(name);
}

void SkinnedModel::Skin(const Mesh& mesh, const Material& material, const BoneNames& bones) {
  if (rig.Bones().empty() || mesh.triangles.empty()) Fail("a skin needs bones and triangles");
  std::vector<int> candidates;
  for (const std::string& name : bones) candidates.push_back(rig.IdOf(name));
  for (int id = 0; bones.empty() && id < std::ssize(rig.Bones()); ++id) candidates.push_back(id);

  // Parts keep the order in which their materials were first used, so the first skin decides the
  // model's first material.
  auto part = std::find_if(parts.begin(), parts.end(), [&](const Part& other) { return other.material == material; });
  if (part == parts.end()) part = parts.insert(part, {material});
  part->mesh += mesh;
  // Weights are appended in step with the vertices, as MakeMesh finds both by the same index.
  for (const Vertex& vertex : mesh.vertices) part->weights.push_back(rig.WeightsAt(vertex.position, candidates));
}

void SkinnedModel::SkinPair(const Mesh& mesh, const Material& material, const BoneNames& bones) {
  for (const char side : {'R', 'L'}) {
    BoneNames sided;
    for (const std::string& name : bones) sided.push_back(OnSide(name, side));
    Skin(side == 'R' ? mesh : mesh.Mirrored(), material, sided);
  }
}

void SkinnedModel::Clip(int id, float seconds, Animator animate) {
  // Written as a negation so that a length that is not a number fails too.
  if (id < 0 || !(seconds > 0)) Fail("a clip needs a number and a length");
  // Gaps are filled with default clips of one second that move nothing: if clip 3 comes first, 0
  // to 2 exist as well. Using a number again replaces its clip.
  if (id >= std::ssize(clips)) clips.resize(id + 1);
  clips[id] = {seconds, std::move(animate)};
}

void SkinnedModel::Zone(std::string_view bone, VECTOR3 centre, float radius) {
  const Rig::Bone& carrier = rig.Bones()[rig.IdOf(bone)];
  const std::string zone = Format("zone%02i", zoneCount++);
  // The offset is taken from the joint: a centre at height 0.3 on a joint at 0.2 gives 0.1. It
  // does not go through ToCal, so it keeps y up.
  zoneKeys += zone + ".bone=" + carrier.name + "\n" + VectorKeys(zone + ".offset", centre - carrier.joint) + zone +
              Format(".radius=%f\n", radius);
}

void SkinnedModel::Write(Output& out, std::string_view path) const {
  size_t vertexCount = 0;
  for (const Part& part : parts) vertexCount += part.mesh.vertices.size();
  if (vertexCount > kMostVertices) Fail(Format("%zu vertices are too many to skin", vertexCount));

  std::string ini = Format("[General]\nscale=1.0\nnumMeshes=%zu\nnumMaterials=%zu\nnumAnimations=%zu\nnumZones=%i\n",
                           parts.size(), parts.size(), clips.size(), zoneCount);
  const auto save = [&](const std::string& key, const std::string& ending, auto saver, const auto& object) {
    const std::string file = std::string(path) + ending;
    out.WriteThrough(file, [&](const std::string& temporary) {
      if (!saver(temporary, object.get())) Fail("cal3d could not save " + file);
    });
    // The ini names files without their folder: "Models/Duck/Duck" gives "mesh00=Duck00.cmf".
    ini += key + "=" + file.substr(file.find_last_of("/\\") + 1) + "\n";
  };
  save("skeleton", ".csf", CalSaver::saveCoreSkeleton, MakeSkeleton(rig));
  for (int i = 0; i < std::ssize(parts); ++i) {
    save(Format("mesh%02i", i), Format("%02i.cmf", i), CalSaver::saveCoreMesh, MakeMesh(parts[i], i));
    save(Format("material%02i", i), Format("%02i.crf", i), CalSaver::saveCoreMaterial, MakeMaterial(parts[i].material));
  }
  for (int i = 0; i < std::ssize(clips); ++i)
    save(Format("animation%02i", i), Format("%02i.caf", i), CalSaver::saveCoreAnimation, MakeAnimation(rig, clips[i]));
  // Comes last, so a failed save leaves no new ini that names missing files. The zone keys
  // continue the [General] section.
  out.Write(std::string(path) + ".ini", ini + zoneKeys);
}

}  // namespace bake

/*
 * Loads skinned models from INI descriptions and keeps the one vertex buffer that their instances
 * are skinned into. HypModelLoad returns a model already in gModels under the same title;
 * otherwise it reads the whole description, loads the parts it names into the core model and
 * builds the bind pose from them. The model is named and linked last, so a load that fails leaves
 * nothing in gModels. The skinning buffer lives apart from the models: HypModelInit sets its
 * capacity, which survives a release so that the buffer can be made again at the same size.
 */
#include "engine/render/skinned/hyp_model.h"

#include <algorithm>

#include "engine/host/text.h"
#include "engine/platform/files/path_text.h"
#include "engine/platform/log.h"
#include "engine/platform/progress.h"
#include "engine/platform/text/ini.h"
#include "engine/render/skinned/bind_pose.h"
#include "engine/render/skinned/cal_core_model_ex.h"
#include "engine/render/texture/texture.h"

namespace {

// Of each kind. A count needs no keys behind it, so the size of the description is no limit.
constexpr int kMaxFiles = 1000;
constexpr size_t kMaxFileNameLength = 259;
constexpr std::string_view kNoName = "bad";
constexpr int kLogNever = 0;

constinit ResList<HYPMODEL2> gModels;
// Set from HypModelInit until HypModelShutdown, also while the buffer itself is released.
std::optional<int> gSkinningCapacity;
std::optional<VTXBUFFER> gSkinningBuffer;

// What the description file says. It is read in one go, as reporting progress may draw a frame that opens another INI.
struct Description {
  std::string folder;
  std::string skeleton;
  std::vector<std::string> meshes, animations, materials;
  std::vector<std::string> zoneBones;
};

std::string ReadName(std::string_view key) { return SlIniGetString(key, kNoName, kMaxFileNameLength); }

// The count alone decides the length: -3 gives an empty list and 5000 gives kMaxFiles names. A key
// that is missing yields kNoName and still takes up its place, so the later names keep their
// numbers. With the prefix "mesh", index 7 is read from "mesh07" and index 123 from "mesh123".
std::vector<std::string> ReadFileNames(std::string_view countKey, const char* prefix) {
  std::vector<std::string> names(std::clamp(SlIniGetInt(countKey, 0), 0, kMaxFiles));
  for (int i = 0; i < std::ssize(names); ++i) names[i] = ReadName(Format("%s%02i", prefix, i));
  return names;
}

// Appends to model.zones and description.zoneBones in step, so that one index means the same zone
// in both. LoadParts relies on this when it fills in boneId, which has to wait until there is a
// skeleton.
void ReadZones(HYPMODEL2& model, Description& description) {
  const int count = std::clamp(SlIniGetInt("numZones", 0), 0, HYPMODEL2::kMaxZones);
  for (int i = 0; i < count; ++i) {
    const std::string zone = Format("zone%02i.", i);
    const auto number = [&](const char* key) { return SlIniGetFloat(zone + key, 0); };
    description.zoneBones.push_back(ReadName(zone + "bone"));
    model.zones.push_back(
        {.offset = {number("offset.x"), number("offset.y"), number("offset.z")}, .radius = number("radius")});
  }
}

bool ReadDescription(std::string_view path, HYPMODEL2& model, Description& description) {
  if (SlIniOpen(path) < 0) {
    SlLog(SLLOG_LOAD, "** WARNING ** could not find %s\n", std::string(path).c_str());
    return false;
  }
  SlIniSection("General");
  // The model's present value serves as the default, so without a farCull key the model keeps its
  // 140.
  model.scale = SlIniGetFloat("scale", model.scale);
  model.farCull = SlIniGetFloat("farCull", model.farCull);
  model.farCullAnim = SlIniGetFloat("farCullAnim", model.farCullAnim);
  description.skeleton = ReadName("skeleton");
  description.meshes = ReadFileNames("numMeshes", "mesh");
  description.animations = ReadFileNames("numAnimations", "animation");
  description.materials = ReadFileNames("numMaterials", "material");
  ReadZones(model, description);
  SlIniClose();
  return true;
}

void ReportProgress() { SlProgress(1, ""); }

void LogCalError(const std::string& path) {
  SlLog(SLLOG_MODEL, "cal3d : %s '%s'\n", CalError::getLastErrorDescription().c_str(), path.c_str());
}

// Loads one file with a member of the core model, and gives its id or -1.
int LoadPart(CalCoreModelEx& core, int (CalCoreModelEx::*load)(std::string_view), const std::string& path) {
  ReportProgress();
  const int id = (core.*load)(path);
  if (id < 0) LogCalError(path);
  return id;
}

// Meshes name their material by its place in the description, which is the number of its thread.
void LoadMaterial(HYPMODEL2& model, const Description& description, int thread) {
  CalCoreModelEx& core = *model.coreModel;
  const int id = LoadPart(core, &CalCoreModelEx::LoadMaterial, description.folder + description.materials[thread]);
  // A material that fails leaves its own thread out, and the others keep their numbers: if
  // material 1 of 3 fails, threads 0 and 2 are still made.
  if (id < 0) return;
  CalCoreMaterial& material = *core.getCoreMaterial(id);
  if (material.getMapCount() > 0) {
    // The material gets a bare pointer, and the reference that keeps the texture alive is the one
    // in model.textures. That entry must stay for as long as the material is in use.
    model.textures.push_back(I3DTEXTURE2::Load(description.folder + material.getMapFilename(0)));
    material.setMapUserData(0, model.textures.back().Get());
  }
  ReportProgress();
  // The thread has to exist before a material can be assigned to it; set 0 is the one used here.
  core.createCoreMaterialThread(thread);
  core.setCoreMaterialId(thread, 0, id);
}

// A failing skeleton ends the load, while other parts that fail are logged and passed over. The
// zones come last because their bones are looked up in the skeleton.
bool LoadParts(HYPMODEL2& model, const Description& description) {
  CalCoreModelEx& core = *model.coreModel;
  ReportProgress();
  if (const std::string path = description.folder + description.skeleton; !core.LoadSkeleton(path)) {
    LogCalError(path);
    return false;
  }
  for (const std::string& mesh : description.meshes)
    LoadPart(core, &CalCoreModelEx::LoadMesh, description.folder + mesh);
  // An empty animation fills the place of one that fails, so ids still match the description: if
  // animation 1 fails, animation 2 is still number 2.
  for (const std::string& animation : description.animations)
    if (LoadPart(core, &CalCoreModelEx::LoadAnimation, description.folder + animation) < 0) core.AddEmptyAnimation();
  for (int i = 0; i < std::ssize(description.materials); ++i) LoadMaterial(model, description, i);
  for (int i = 0; i < model.NumZones(); ++i)
    model.zones[i].boneId = core.getCoreSkeleton()->getCoreBoneId(description.zoneBones[i]);
  return true;
}

}  // namespace

HYPMODEL2::HYPMODEL2() : coreModel(std::make_unique<CalCoreModelEx>()) {}

// Defined here because the header only declares CalCoreModelEx, and unique_ptr needs the complete
// type to delete it.
HYPMODEL2::~HYPMODEL2() = default;

float HYPMODEL2::GetAnimDuration(int id) const {
  const CalCoreAnimation* animation = coreModel->getCoreAnimation(id);
  return animation ? animation->getDuration() : 0;
}

ResRef<HYPMODEL2> HypModelLoad(std::string_view path, std::string_view dataFolder) {
  // The title is the whole key. The folder of the path and dataFolder play no part in the search,
  // so a second description with the same title gets the model that was loaded first.
  const std::string name(SlGetFileTitle(path));
  if (ResRef<HYPMODEL2> loaded = MANAGEDRES::Find(name, gModels)) return loaded;

  SlLog(kLogNever, "BEGIN LOADING %s", name.c_str());
  ResRef<HYPMODEL2> model = MakeRes<HYPMODEL2>();
  Description description{.folder = std::string(SlGetDirectory(dataFolder.empty() ? path : dataFolder))};
  // The order matters: LoadParts needs the names that ReadDescription collects, and the bind pose
  // below needs the loaded parts.
  if (!ReadDescription(path, *model, description) || !LoadParts(*model, description)) return nullptr;
  if (!HypBuildBindPose(*model)) {
    SlLog(SLLOG_MODEL, "** WARNING ** %s has too many vertices\n", name.c_str());
    return nullptr;
  }
  model->SetName(name);
  model->Link(gModels);
  SlLog(kLogNever, "END LOADING %s", name.c_str());
  return model;
}

int HypModelInit(int maxVertices) {
  // HypModelCreateBuffers keeps a buffer that exists, so the old one must go first for a new
  // capacity to take effect.
  HypModelReleaseBuffers();
  gSkinningCapacity = maxVertices;
  HypModelCreateBuffers();
  return 0;
}

int HypModelShutdown() {
  if (!gSkinningCapacity) return -1;
  HypModelReleaseBuffers();
  gSkinningCapacity.reset();
  return 0;
}

void HypModelReleaseBuffers() { gSkinningBuffer.reset(); }

// Does nothing before HypModelInit or while there is a buffer, so repeated calls do no harm.
void HypModelCreateBuffers() {
  if (!gSkinningBuffer && gSkinningCapacity) gSkinningBuffer.emplace(true, MeshVertex::kFlags, *gSkinningCapacity);
}

// The pointer leads into gSkinningBuffer and is dead after HypModelReleaseBuffers, so fetch it
// anew instead of storing it.
VTXBUFFER* HypModelSkinningBuffer() { return gSkinningBuffer ? &*gSkinningBuffer : nullptr; }

/*
 * Builds static models from an MD3 file and an INI file, and finds them again by file title, so
 * that a second request gives the same object. Mdl3ExReadFiles only gathers the contents;
 * Mdl3ExLoadFromMemory makes the resource, links it, loads its textures, marks its nodes and then
 * reads the INI. The INI comes last because its attach yaws go by the count that marking the nodes
 * gave.
 */
#include "engine/render/model/mdl3ex.h"

#include "engine/host/text.h"
#include "engine/platform/convert.h"
#include "engine/platform/files/file.h"
#include "engine/platform/files/path_text.h"
#include "engine/platform/log.h"
#include "engine/platform/text/ini.h"
#include "engine/platform/text/value_text.h"
#include "engine/render/model/mdl3ex_ini.h"
#include "engine/render/texture/texture.h"

namespace {

constinit ResList<MDL3EX> gResources;

// A map that goes with the material's diffuse map; null when there is none. Most have none, which is worth no warning.
ResRef<I3DTEXTURE2> LoadExtraMap(std::string_view modelPath, const MDL3MTRL& material, const char* suffix) {
  if (material.diffuseMap.empty()) return nullptr;
  // The file title of the diffuse map is kept and its extension replaced: for Hull.tga and the
  // suffix Spec, in a model from Models\, this looks for Models\HullSpec.dds.
  const std::string path =
      std::string(SlGetDirectory(modelPath)).append(SlStripExt(material.diffuseMap)) + suffix + ".dds";
  return SlFileExists(path) ? I3DTEXTURE2::Load(path, kTexReuse | kTexNoDefault) : nullptr;
}

void LoadMaps(MDL3& model, std::string_view path) {
  Mdl3LoadTextures(&model, path);
  for (MDL3MTRL& material : model.materials) {
    material.specTexture = LoadExtraMap(path, material, "Spec");
    material.emitTexture = LoadExtraMap(path, material, "Emit");
  }
}

// Gives the number of attach points.
int MarkNodes(MDL3& model) {
  int attachPoints = 0;
  for (MDL3NODE& node : model.nodes) {
    node.isAttachPoint = StartsWithNoCase(node.name, "Attach");
    attachPoints += node.isAttachPoint;
    // The name alone decides. A SKIPDRAW that was set before is cleared on a node with another
    // name.
    StartsWithNoCase(node.name, "Helpers") ? node.SetFlags(SKIPDRAW) : node.ClearFlags(SKIPDRAW);
  }
  return attachPoints;
}

void ReportIni(std::string_view path, const std::string& reason) {
  if (!reason.empty())
    SlLog(SLLOG_LOAD, "** WARNING ** damaged model file %s: %s\n", SlSetExt(path, "ini").c_str(), reason.c_str());
}

// Reads what it can of the INI file into the resource, and logs what is wrong with it.
void ReadIni(MDL3EX& resource, std::string_view path, const std::string& contents) {
  SlIniOpenText(SlSetExt(path, "ini"), contents);
  const std::string problem = resource.shared.Schemas().Read(resource);
  SlIniClose();
  const std::string notText = SlNotTextReason(contents);
  // A file that is not text would also lack its sections, so that reason goes before whatever Read
  // found.
  ReportIni(path, notText.empty() ? problem : notText);
}

}  // namespace

MDL3EXFILES Mdl3ExReadFiles(std::string_view path) {
  // File names match in any letter case, so this finds ".MD3" too.
  const std::string iniPath = SlSetExt(path, "ini");
  MDL3EXFILES files{SlLoadFile(SlSetExt(path, "md3")), SlLoadTextFile(iniPath)};
  // No contents although the file exists means that the reading failed. An INI file that is simply
  // absent is no error.
  files.iniUnreadable = !files.ini && SlFileExists(iniPath);
  return files;
}

ResRef<MDL3EX> Mdl3ExLoad(std::string_view path) {
  if (ResRef<MDL3EX> loaded = MANAGEDRES::Find(SlGetFileTitle(path), gResources)) return loaded;
  return Mdl3ExLoadFromMemory(path, Mdl3ExReadFiles(path));
}

bool Mdl3ExIsLoaded(std::string_view path) { return MANAGEDRES::Find(SlGetFileTitle(path), gResources) != nullptr; }

ResRef<MDL3EX> Mdl3ExLoadFromMemory(std::string_view path, const MDL3EXFILES& files) {
  // The files may have been read in an earlier step, and a model of the same title built since
  // then, so the list is searched again before a second one is made.
  if (ResRef<MDL3EX> loaded = MANAGEDRES::Find(SlGetFileTitle(path), gResources)) return loaded;
  const ResRef<MDL3> model = files.model ? Mdl3LoadFromMemory(path, *files.model, true) : nullptr;
  if (!model) SlLog(SLLOG_LOAD, "** WARNING ** could not find %s\n", SlSetExt(path, "MD3").c_str());
  if (files.iniUnreadable) ReportIni(path, "it cannot be read");
  // An unreadable INI file does not count as one: without a model the result is still null, after
  // both warnings.
  if (!model && !files.ini) return nullptr;

  // The new object's shared member takes a reference, so the schemas that ReadIni uses exist from
  // here on.
  ResRef<MDL3EX> resource = MakeRes<MDL3EX>();
  resource->SetName(SlGetFileTitle(path));
  resource->Link(gResources);
  resource->model = model;
  if (model) {
    LoadMaps(*model, path);
    resource->numAttach = MarkNodes(*model);
  }
  if (files.ini) ReadIni(*resource, path, *files.ini);
  return resource;
}

VECTOR3 MDL3EX::GetNodePos(std::string_view nodeName) const {
  const MDL3NODE* node = FindNode(nodeName);
  return node ? node->matrix.Position() : VECTOR3{};
}

MDL3MTRL* MDL3EX::GetMaterial(int index) const {
  return model && IsIndexOf(index, model->materials) ? &model->materials[index] : nullptr;
}

std::unique_ptr<MESHBUFFER> MDL3EX::CloneMesh() const {
  return model ? MESHBUFFER::From<MDL3VERTEX>(model->vertices, model->indices) : nullptr;
}

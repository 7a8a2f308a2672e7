/*
 * Fills a model resource from the INI file that is open, loading numbered sections through
 * property schemas. Read takes the counts from the info section, checks that the sections behind
 * them exist, loads the records and finally turns the attach nodes. A bad count is reported but
 * does not stop the reading; a missing info section does, and leaves the resource as it was.
 */
#include "engine/render/model/mdl3ex_ini.h"

#include <algorithm>

#include "engine/host/text.h"
#include "engine/platform/text/ini.h"

namespace {

constexpr std::string_view kInfoSection = "ModelInfo";
// Of each kind. A count needs no sections behind it, so the size of the file is no limit.
constexpr int kMaxRecords = 10000;

void RegisterPointLight(PropertyList<MDL3EXPTLIGHT>& props) {
  constexpr MDL3EXPTLIGHT kDefaults;
  props.Vector3("pos", &MDL3EXPTLIGHT::pos);
  props.PackedColor("color", &MDL3EXPTLIGHT::color, kDefaults.color);
  props.Float("radius", &MDL3EXPTLIGHT::radius, kDefaults.radius);
  // The cast keeps the bit pattern: 0xAAAAAAAA does not fit an int and becomes -1431655766.
  props.Int("flashMask", &MDL3EXPTLIGHT::flashMask, static_cast<int>(kDefaults.flashMask));
}

void RegisterGeom(PropertyList<MDL3EXGEOM>& props) {
  props.Int("type", &MDL3EXGEOM::type, MDL3EXGEOM().type);
  props.Vector3("scale", &MDL3EXGEOM::scale);
  props.Vector3("offset", &MDL3EXGEOM::offset);
}

// The digits are a minimum width: index 7 gives PointLights0007 with four and Geom07 with two, and
// index 100 still gives Geom100.
std::string SectionName(const char* prefix, int digits, int index) { return Format("%s%0*i", prefix, digits, index); }

// Why the count of one kind of record cannot be believed; empty when each of its sections is there.
std::string CountProblem(const char* key, int count, const char* prefix, int digits) {
  // The range is tested first, so an absurd count never gets to the search for sections.
  if (count < 0 || count > kMaxRecords) return Format("%s=%i is not between 0 and %i", key, count, kMaxRecords);
  for (int i = 0; i < count; ++i)
    if (const std::string section = SectionName(prefix, digits, i); SlIniSection(section) != 0)
      return Format("%s=%i, but it has no section [%s]", key, count, section.c_str());
  return {};
}

// From sections named by the prefix and a number of so many digits.
template <class Record>
std::vector<Record> ReadRecords(const RecordDb<Record>& schema, int count, const char* prefix, int digits) {
  // A count of -1 gives no records and one of 20000 gives 10000. A missing section does not
  // shorten the list, so record i still belongs to section i.
  std::vector<Record> records(std::clamp(count, 0, kMaxRecords));
  for (int i = 0; i < std::ssize(records); ++i) schema.Load(records[i], kOpenFile, SectionName(prefix, digits, i));
  return records;
}

void TurnAttachPoints(MDL3EX& resource) {
  SlIniSection(kInfoSection);
  for (int i = 0; i < resource.numAttach; ++i) {
    // The numbers run from 00 up to the count, so an attach node with a higher number keeps its
    // matrix, and a number without a node is passed over.
    MDL3NODE* node = resource.FindNode(Format("Attach%02i", i));
    if (!node) continue;
    const VECTOR3 position = node->matrix.Position();
    // This replaces the whole matrix, including any scale or tilt, which is why the position is
    // saved first and put back. Without a yaw in the file the rotation becomes none.
    node->matrix = Mat4RotationY(SlIniGetFloat(Format("attachYaw%02i", i), 0));
    node->matrix.SetPosition(position);
  }
}

}  // namespace

Mdl3ExSchemas::Mdl3ExSchemas()
    : counts("Mdl3Ex",
             [](PropertyList<Counts>& props) {
               props.Int("numNodes", &Counts::numNodes);
               props.Int("numPointLights", &Counts::numPointLights);
               props.Int("numGeoms", &Counts::numGeoms);
             }),
      pointLight("Mdl3ExPtLight", RegisterPointLight),
      geom("Mdl3Geom", RegisterGeom) {}

std::string Mdl3ExSchemas::Read(MDL3EX& resource) const {
  if (SlIniSection(kInfoSection) != 0) return Format("it has no section [%s]", kInfoSection.data());
  Counts info;
  counts.Load(info, kOpenFile, kInfoSection);
  std::string problem = CountProblem("numPointLights", info.numPointLights, "PointLights", 4);
  // Only the first problem is reported, but both lists are read either way.
  if (problem.empty()) problem = CountProblem("numGeoms", info.numGeoms, "Geom", 2);
  resource.pointLights = ReadRecords(pointLight, info.numPointLights, "PointLights", 4);
  resource.geoms = ReadRecords(geom, info.numGeoms, "Geom", 2);
  TurnAttachPoints(resource);
  return problem;
}

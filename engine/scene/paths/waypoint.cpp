/*
 * Places named points in the world and, for a branch, picks the entity at which the way goes on.
 * Start turns the link names into references, and ChooseLink then draws among them, either evenly
 * or by weight.
 */
#include "engine/scene/paths/waypoint.h"

#include <algorithm>

#include "engine/entity/entity.h"
#include "engine/host/text.h"
#include "engine/platform/convert.h"
#include "engine/platform/random.h"
#include "engine/render/draw/dev_draw.h"

namespace {

constexpr float kMarkerDiameter = 2;

}  // namespace

void ENTWAYPOINTGENERIC::RegisterProperties(PropertyList<ENTWAYPOINTGENERIC>& props) {
  AddName(props);
  props.Caption("Position:");
  props.Vector3("pos", &Self::pos);
}

int ENTWAYPOINTGENERIC::Init() {
  boundingBox = BoxSetSize(1, 1, 1);
  return Super::Init();
}

int ENTWAYPOINTGENERIC::Start() {
  Super::Start();
  return Recalc();
}

int ENTWAYPOINTGENERIC::Recalc() {
  modelMatrix = Mat4Translation(pos);
  collisionBox = BoxTransform(boundingBox, modelMatrix);
  return 0;
}

int ENTWAYPOINTGENERIC::DrawDev() {
  DevDrawSphere(pos, kMarkerDiameter);
  return Super::DrawDev();
}

void ENTWAYPOINTBRANCH::RegisterProperties(PropertyList<ENTWAYPOINTBRANCH>& props) {
  props.Inherit<ENTWAYPOINTGENERIC>();
  for (int i = 0; i < kLinkCount; ++i)
    props.String(Format("linkname%i", i), PROP_FIELD(links[i].name), kMaxNameLength + 1);
  props.Bool("isWeighted", &Self::isWeighted);
  for (int i = 0; i < kLinkCount; ++i) props.Int(Format("linkWt%i", i), PROP_FIELD(links[i].weight), -1);
}

int ENTWAYPOINTBRANCH::Start() {
  // Start may run again, and the count must not add up over the runs.
  linksFound = 0;
  for (Link& link : links) {
    link.entity = EntFindName(GetRoot(), link.name);
    if (link.entity) ++linksFound;
  }
  return Super::Start();
}

ENTBASE* ENTWAYPOINTBRANCH::GetLink(int index) const {
  return IsIndexOf(index, links) ? links[index].entity.Get() : nullptr;
}

ENTBASE* ENTWAYPOINTBRANCH::ChooseLink() const {
  if (isWeighted) return ChooseByWeight();
  // Draws from the first linksFound slots, which are the filled ones only if there is no gap.
  return linksFound > 0 ? GetLink(SlRandRange(0, linksFound)) : nullptr;
}

ENTBASE* ENTWAYPOINTBRANCH::ChooseByWeight() const {
  double total = 0;
  // Negative weights count as 0, so an unset link adds nothing. The sum is a double because four
  // large weights could overflow an int.
  for (const Link& link : links) total += std::max(link.weight, 0);
  if (total == 0) return nullptr;

  int draw = SlRandRange(0, ToInt(total));
  for (const Link& link : links) {
    // With weights 3, -1 and 1 the total is 4: a draw of 0 to 2 falls below 0 at the first link,
    // while 3 becomes 0, stays 0 at the second and picks the third.
    draw -= std::max(link.weight, 0);
    if (draw < 0) return link.entity;
  }
  return nullptr;
}

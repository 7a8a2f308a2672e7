// A card for every stage of the table: a landscape of its own, with the emblem of its sport. And the map on its panel:
// land of its own, and as many stations as its script names.

#include <algorithm>
#include <map>
#include <random>
#include <stdexcept>

#include "engine/host/text.h"
#include "tools/bake/core/files.h"
#include "tools/bake/recipes/shop/shop_look.h"

using namespace bake;
using namespace bake::menu;
using namespace bake::shop;

namespace {

enum Category { kArchery = 1, kSkeet = 2, kTrap = 4, kRifle = 8 };

constexpr const char* kStageTable = "tables/StageData.ini";

struct Section {
  std::string& operator[](const std::string& key) { return values[key]; }

  std::map<std::string, std::string> values;
  std::map<std::string, int> lines;  // of the keys, in the table
};

std::vector<Section> ReadSections(std::string_view text) {
  std::vector<Section> sections(1);
  int number = 0;
  for (const std::string& line : SplitLines(text)) {
    ++number;
    if (line.starts_with('[')) sections.emplace_back();
    if (const size_t sign = line.find('='); sign != line.npos) {
      const std::string key = line.substr(0, sign);
      sections.back()[key] = Trim(line.substr(sign + 1));
      sections.back().lines[key] = number;
    }
  }
  return sections;
}

// Birds or game rather than clays, whichever card lists it.
bool IsHunt(Section& stage) { return stage["style.eng"].ends_with("hunting"); }

Emblem EmblemOf(Section& stage) {
  if (IsHunt(stage)) return Emblem::kFern;
  switch (ParseInt(stage["eventCategory"])) {
    case kArchery:
      return Emblem::kArchery;
    case kSkeet:
      return Emblem::kSkeet;
    case kTrap:
      return Emblem::kTrap;
    case kRifle:
      return Emblem::kRifle;
    default:
      return Emblem::kFern;
  }
}

void DrawSkein(Canvas& picture) {
  for (int bird = -3; bird <= 3; ++bird) {
    const Point at{200.0f - 24 * std::abs(bird), 72.0f + 7 * bird};
    const float lift = bird % 2 ? 7 : 3;
    for (const float side : {-1.0f, 1.0f})
      picture.Fill(Stroke(BezierPath({at, at + Point{4 * side, -lift}, at + Point{10 * side, 1 - lift}}), 2.4f, 0.8f),
                   kForest);
  }
}

// A stage on the winter ridge is painted at its dusk, over snow.
bool StandsInWinter(const std::string& script) { return script.find("WinterRidge.lua") != std::string::npos; }

std::string ScriptOf(Output& out, Section& stage) {
  std::string script = stage["scriptFile"];
  std::ranges::replace(script, '\\', '/');
  try {
    return out.Read(script);
  } catch (const std::runtime_error&) {
    FailIn(kStageTable, stage.lines["scriptFile"], "the script " + stage["scriptFile"] + " cannot be read");
  }
}

int StationsOf(const std::string& script) {
  int stations = 0;
  for (size_t at = script.find("waypoint = "); at != script.npos; at = script.find("waypoint = ", at + 1)) ++stations;
  return stations;
}

// From left to right, up and down by turns, each a little off its place, and none under the "OWNED" or "LOCKED"
// badge that the stage screen lays over the map's upper right corner.
Points RouteOf(Size size, int stations, uint32_t seed) {
  constexpr float kMargin = 56;
  constexpr float kBadgeLeft = 0.7f, kBadgeBottom = 0.3f;  // of the map's width and height
  std::mt19937 random(seed);
  const auto jitter = [&](float reach) { return reach * (2.0f * random() / std::mt19937::max() - 1); };
  Points route;
  for (int station = 0; station < stations; ++station) {
    const float across = stations > 1 ? station / (stations - 1.0f) : 0.5f;
    const float side = station % 2 ? -1 : 1;
    const float x = kMargin + across * (size.width - 2 * kMargin) + jitter(12);
    float y = size.height / 2.0f + side * (size.height / 4.0f + jitter(size.height / 8.0f));
    if (x > kBadgeLeft * size.width) y = std::max(y, kBadgeBottom * size.height);
    route.push_back({x, y});
  }
  return route;
}

}  // namespace

BAKE_RECIPE(StageCards) {
  constexpr Hour kHours[] = {Hour::kNoon, Hour::kDawn,   Hour::kNoon, Hour::kSunset,
                             Hour::kNoon, Hour::kSunset, Hour::kDawn, Hour::kSunset};
  size_t count = 0;
  for (Section& stage : ReadSections(out.Read(kStageTable))) {
    if (stage["previewFile"].empty()) continue;
    const std::string script = ScriptOf(out, stage);
    const Hour hour = StandsInWinter(script) ? Hour::kSnowyDusk : kHours[count % std::size(kHours)];
    ++count;
    Canvas picture = Landscape(kStageCard.width, kStageCard.height, hour, ParseInt(stage["guid"]));
    if (IsHunt(stage)) DrawSkein(picture);
    DrawEmblem(out, picture, EmblemOf(stage), {338, 102}, 112);
    Letter(out, picture, UpperCase(stage["style.eng"]), {402, 173}, 19, kAmber, Align::kRight);
    WriteArt(out, stage["previewFile"], CardTexture(out, picture, stage["name.eng"]));

    if (stage["hintTexFile"].empty()) continue;
    const Size map = SizeOf(kPanelPicture);
    const auto seed = static_cast<uint32_t>(ParseInt(stage["guid"]));
    WriteArt(out, stage["hintTexFile"],
             InfoPanel(out, "", CourseMap(out, map, RouteOf(map, StationsOf(script), seed), seed), ""));
  }
}

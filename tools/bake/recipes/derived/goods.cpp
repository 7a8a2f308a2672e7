// A card and a panel for every row of the weapon and equipment tables, with the row's model as its picture.

#include <set>

#include "engine/host/text.h"
#include "generated/table_keys.h"
#include "tools/bake/core/files.h"
#include "tools/bake/kit/model/shapes.h"
#include "tools/bake/kit/portrait.h"
#include "tools/bake/kit/tables.h"
#include "tools/bake/recipes/shop/shop_look.h"

using namespace bake;
using namespace bake::menu;
using namespace bake::shop;

namespace {

using Row = std::vector<std::string>;

// The columns that are needed here. The id comes first in all three tables.
enum ItemColumn { kType = 1, kLongName = 3, kDescription, kLot = 6 };
enum EquipmentColumn { kSlopFactor = 1, kDamageFactor, kSpeedFactor, kEquipmentModel, kEquipmentPanel, kEquipmentCard };
enum WeaponColumn {
  kAmmoType = 2,
  kVelocity,
  kAimSlop,
  kDamageNear = 15,
  kZoom = 43,
  kWeaponCard = 50,
  kWeaponPanel,
  kWeaponModel
};
enum ItemType { kRifle = 1, kShotgun, kBow, kSight, kQuiver, kRest, kStabilizer, kRearSight = 12, kFirstAmmo = 1000 };

Row SplitCells(std::string_view line) {
  Row cells(1);
  bool quoted = false;
  for (const char c : Trim(line)) {
    if (c == '"')
      quoted = !quoted;
    else if (c == ',' && !quoted)
      cells.emplace_back();
    else
      cells.back() += c;
  }
  return cells;
}

// The rows of a baked table; its faults are told of its source.
struct Table {
  auto begin() const { return rows.begin(); }
  auto end() const { return rows.end(); }

  std::string source;  // in data/
  std::vector<Row> rows;
};

Table ReadTable(Output& out, std::string_view file, std::string_view source) {
  Table table{.source = std::string(source)};
  for (const std::string& line : SplitLines(AsText(Scrambled(out.Read(file), kTableKey))))
    table.rows.push_back(SplitCells(line));
  return table;
}

// The design tables have checked the cells.
const Row& RowWith(const Table& table, size_t column, const std::string& value) {
  for (const Row& row : table)
    if (row.at(column) == value) return row;
  FailIn(table.source, 0, Format("no row has %s in its cell %zu", value.c_str(), column + 1));
}

struct Tables {
  explicit Tables(Output& out)
      : items(ReadTable(out, "ItemsData.dat", "tables/ItemsData.csv")),
        weapons(ReadTable(out, "WeaponData.dat", "tables/WeaponData.csv")),
        equipment(ReadTable(out, "EquipmentData.dat", "tables/EquipmentData.csv")) {}

  const Row& ItemOf(const Row& row) const { return RowWith(items, 0, row.at(0)); }
  int TypeOf(const Row& row) const { return ParseInt(ItemOf(row).at(kType)); }

  Table items, weapons, equipment;
};

// Models point along +Z. Long things are seen from the right and a little from above, and a bow lies on its string.
MAT4 PoseOf(int type) {
  const MAT4 fromTheRight = Mat4RotationY(kPi / 2);
  switch (type) {
    case kBow:
    case kQuiver:
      return fromTheRight * Mat4RotationZ(kPi / 2) * Mat4RotationX(-0.35f);
    case kSight:
    case kRest:
    case kRearSight:
      return Mat4RotationY(0.7f) * Mat4RotationX(-0.25f);
    default:
      return Mat4RotationY(kPi / 2 + 0.12f) * Mat4RotationX(-0.15f) * Mat4RotationZ(0.06f);
  }
}

Subject Posed(Output& out, const std::string& model, int type) {
  const Subject subject = ReadSubject(out, model, {"Sleeves", "Gloves", "Arms", "GloveOrrin", "Arms - Not Rigged"});
  if (type < kFirstAmmo) return Transformed(subject, PoseOf(type));

  // One arrow, as thin as it is, would hardly show.
  Subject sheaf = Transformed(subject, Mat4Scaling({2, 2, 1}));
  for (Surface& part : sheaf) part.mesh = part.mesh.InRow(3, {0, 0.065f, -0.02f});
  return Transformed(sheaf, PoseOf(type));
}

// Cartridges and shells have no model: these stand in a row, in lengths of their calibre. The better sort has another
// colour.
Subject Rounds(bool shells, bool premium, float slimness) {
  constexpr Color kBrass = Rgb(0xC9A24A);
  const auto row = [](const Outline& profile, Color color, float gloss) {
    return Surface{Lathe(profile, 20).InRow(6, {1.7f, 0, 0}), color, gloss};
  };
  const float top = slimness;
  const Subject rounds =
      shells
          ? Subject{row({{0, 0}, {0.6f, 0}, {0.6f, 0.08f}, {0.54f, 0.1f}, {0.54f, premium ? 1.1f : 0.6f}}, kBrass, 1),
                    row({{0.52f, 0.1f}, {0.52f, 3.2f}, {0.44f, 3.3f}, {0.38f, 3.2f}, {0, 3.18f}},
                        premium ? Rgb(0x24488C) : Rgb(0xB02A20), 0.5f)}
          : Subject{row({{0, 0},
                         {0.5f, 0},
                         {0.5f, 0.1f},
                         {0.4f, 0.12f},
                         {0.4f, 0.22f},
                         {0.5f, 0.3f},
                         {0.47f, top - 0.6f},
                         {0.47f, top - 0.5f},
                         {0.32f, top - 0.3f},
                         {0.32f, top}},
                        premium ? Rgb(0xBFC4C8) : kBrass, 1),
                    row({{0.3f, top}, {0.29f, top + 0.4f}, {0.2f, top + 0.9f}, {0, top + 1.35f}}, Rgb(0xB8683A), 1)};
  return Transformed(rounds, Mat4RotationX(-0.2f));
}

// The subject on the cloth, as large as fits into the area.
Canvas Displayed(const Subject& subject, Size size, const Area& area) {
  Canvas goods(size.width, size.height);
  goods.Draw(Portrait(subject, SizeOf(area).width, SizeOf(area).height), static_cast<int>(area.left),
             static_cast<int>(area.top));
  return Backdrop(size).Draw(Shadowed(goods, Point{2, 5} * (size.height / 150.0f), 4, Grey(0, 0.5f)));
}

struct Rating {
  std::string_view name;
  float share = 0;  // of the bar
};

void DrawRatings(Output& out, Canvas& panel, const std::vector<Rating>& ratings) {
  constexpr float kBarLength = 180;
  for (size_t i = 0; i < ratings.size(); ++i) {
    const Point at{kPanelMargin + 304 * (i % 2), 370.0f + 28 * (i / 2)};
    const auto bar = [&](float share) {
      return RoundedBox({at.x + 96, at.y - 5, at.x + 96 + kBarLength * share, at.y + 5}, 3);
    };
    Letter(out, panel, ratings[i].name, at, 18, Mix(kMoss, kParchment, 0.6f), Align::kLeft);
    panel.Fill(bar(1).Grown(1), kForest * 0.4f);
    panel.Fill(bar(std::clamp(ratings[i].share, 0.05f, 1.0f)),
               LinearGradient({at.x + 96, 0}, {at.x + 96 + kBarLength, 0}, {Rgb(0x7FA35A), kAmber}));
  }
}

// Against the best weapon of the same type.
std::vector<Rating> WeaponRatings(const Tables& tables, const Row& weapon) {
  const auto share = [&](WeaponColumn column, float power = 1) {
    const auto merit = [=](const Row& row) { return std::pow(ParseFloat(row.at(column)), power); };
    float best = 0;
    for (const Row& other : tables.weapons)
      if (tables.TypeOf(other) == tables.TypeOf(weapon)) best = std::max(best, merit(other));
    return std::isnormal(best) ? merit(weapon) / best : 1;
  };
  return {{"SPEED", share(kVelocity)},
          {"ACCURACY", share(kAimSlop, -1)},
          {"POWER", share(kDamageNear)},
          {"ZOOM", share(kZoom)}};
}

// Ordinary ammunition fills half a bar.
std::vector<Rating> AmmunitionRatings(const Row& equipment) {
  return {{"SPEED", 0.5f + 3 * ParseFloat(equipment.at(kSpeedFactor))},
          {"ACCURACY", 0.5f - ParseFloat(equipment.at(kSlopFactor))},
          {"POWER", 0.5f + ParseFloat(equipment.at(kDamageFactor))}};
}

void WriteGoods(Output& out, const Row& item, const Subject& subject, const std::vector<Rating>& ratings,
                const std::string& cardFile, const std::string& panelFile) {
  WriteArt(out, cardFile, CardTexture(out, Displayed(subject, kItemCard, {22, 46, 346, 142}), item.at(kLongName)));
  const Canvas picture = Displayed(subject, SizeOf(kPanelPicture), {24, 28, 568, 220});
  Canvas panel = InfoPanel(out, item.at(kLongName), picture, item.at(kDescription));
  DrawRatings(out, panel, ratings);
  WriteArt(out, panelFile, panel);
}

Subject EquipmentSubject(Output& out, const Tables& tables, const Row& equipment) {
  if (!equipment.at(kEquipmentModel).empty())
    return Posed(out, equipment.at(kEquipmentModel), tables.TypeOf(equipment));
  const Row& gun = RowWith(tables.weapons, kAmmoType, tables.ItemOf(equipment).at(kType));
  return Rounds(tables.TypeOf(gun) == kShotgun, ParseFloat(equipment.at(kSpeedFactor)) > 0,
                1.4f + ParseFloat(gun.at(kDamageNear)) / 100);
}

}  // namespace

BAKE_RECIPE(WeaponCards) {
  const Tables tables(out);
  for (const Row& weapon : tables.weapons)
    WriteGoods(out, tables.ItemOf(weapon), Posed(out, weapon.at(kWeaponModel), tables.TypeOf(weapon)),
               WeaponRatings(tables, weapon), weapon.at(kWeaponCard), weapon.at(kWeaponPanel));
}

// Rows that name the same card get that of the first.
BAKE_RECIPE(EquipmentCards) {
  const Tables tables(out);
  std::set<std::string> made;
  for (const Row& equipment : tables.equipment) {
    if (!made.insert(equipment.at(kEquipmentCard)).second) continue;
    WriteGoods(out, tables.ItemOf(equipment), EquipmentSubject(out, tables, equipment),
               tables.TypeOf(equipment) >= kFirstAmmo ? AmmunitionRatings(equipment) : std::vector<Rating>(),
               equipment.at(kEquipmentCard), equipment.at(kEquipmentPanel));
  }
}

BAKE_RECIPE(WeaponOfferPanels) {
  constexpr struct {
    const char* kind;
    const char* weapon;
    const char* headline;
    const char* text;
  } kOffers[] = {
      {"Bow", "3015", "SHOOT LIKE A CHAMPION", "The Peregrine Pro is waiting for you in the pro shop."},
      {"Shotgun", "2005", "NEVER LOSE A BIRD", "Finer guns for the clay ground and the marsh are in the pro shop."},
      {"Rifle", "1000", "MAKE EVERY SHOT COUNT", "The Larkspur .22 is waiting for you in the pro shop."}};
  constexpr Area kWindow = {24, 72, 936, 376};
  const Tables tables(out);
  for (const auto& offer : kOffers) {
    const Row& weapon = RowWith(tables.weapons, 0, offer.weapon);
    const Subject subject = Posed(out, weapon.at(kWeaponModel), tables.TypeOf(weapon));
    Canvas panel = TitledPanel(out, offer.headline, 960, 520);
    Inlay(panel, kWindow, Displayed(subject, SizeOf(kWindow), {120, 28, 872, 276}));
    Letter(out, panel, offer.text, {480, 412}, 26, kParchment);
    WriteArt(out, Format("Menu/ItemCards/CallToAction/Kvt1MenuCalltoAction%s.dds", offer.kind), panel);
  }
}

#pragma once

#include <array>
#include <string_view>

#include "game/session/tables/item_table.h"

// A kind of thing that is fitted to a bow.
struct AccessoryType {
  int type = 0;
  std::u16string_view title;
  std::string_view entity;  // in the pro shop's inset world
  std::string_view attachPoint;
  std::string_view thumbnail;  // the control
  std::string_view noneThumbnail;
  std::string_view nonePanel;
};

// In the order of the ids of the pro shop's buttons.
inline constexpr std::array<AccessoryType, 5> kAccessoryTypes = {{
    {kItemSight, u"SIGHTS", "Sight", "AttachPointSight", "ImgSights",
     "Menu\\ItemCards\\Bowsights\\Kvt1PanelSightNoneThumb.dds", "Menu\\ItemCards\\Bowsights\\Kvt1PanelSightNone.dds"},
    {kItemRest, u"RESTS", "Rest", "AttachPointRest", "ImgRests", "Menu\\ItemCards\\Rests\\Kvt1PanelRestNoneThumb.dds",
     "Menu\\ItemCards\\Rests\\Kvt1PanelRestNone.dds"},
    {kItemQuiver, u"QUIVERS", "Quiver", "AttachPointQuiver", "ImgQuivers",
     "Menu\\ItemCards\\Quivers\\Kvt1PanelQuiverNoneThumb.dds", "Menu\\ItemCards\\Quivers\\Kvt1PanelQuiverNone.dds"},
    {kItemStabilizer, u"STABALIZERS", "Stabilizer", "AttachPointStabilizer", "ImgStabalizers",
     "Menu\\ItemCards\\Stabilizers\\Kvt1PanelNoStabilizerThumb.dds",
     "Menu\\ItemCards\\Stabilizers\\Kvt1PanelNoStabilizer.dds"},
    {kItemRearSight, u"REAR SIGHTS", "RearSight", "AttachPointSight", "ImgRearSights",
     "Menu\\ItemCards\\Rearsights\\Kvt1PanelRearSightNoneThumb.dds",
     "Menu\\ItemCards\\Rearsights\\Kvt1PanelRearSightNone.dds"},
}};

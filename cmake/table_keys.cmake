# The bytes that protected data tables are XORed with. The baker and the game both read them from
# "generated/table_keys.h", which a target finds by linking table_keys.

set(FERNHOLLOW_TABLE_KEY 0xA7 CACHE STRING "Scrambles the .dat tables")
set(FERNHOLLOW_WEAPON_INI_KEY 0xC9 CACHE STRING "Scrambles the INI form of the weapon table")

file(CONFIGURE OUTPUT "${CMAKE_BINARY_DIR}/include/generated/table_keys.h" CONTENT [[
#pragma once

#include <cstdint>

inline constexpr uint8_t kTableKey = @FERNHOLLOW_TABLE_KEY@;
inline constexpr uint8_t kWeaponIniKey = @FERNHOLLOW_WEAPON_INI_KEY@;
]] @ONLY)

add_library(table_keys INTERFACE)
target_include_directories(table_keys INTERFACE "${CMAKE_BINARY_DIR}/include")

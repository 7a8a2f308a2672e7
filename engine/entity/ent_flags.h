#pragma once

#include <cstdint>

// Flags of one entity.
constexpr uint32_t EF_DRAW = 0x1;
constexpr uint32_t EF_MODIFIED = 0x2;  // changed in the editor since it was last saved
constexpr uint32_t EF_PICKUPABLE = 0x4;
constexpr uint32_t EF_SELECTED = 0x8;    // in the editor; never stored in a file
constexpr uint32_t EF_PASSABLE = 0x100;  // projectiles and other movers ignore it
constexpr uint32_t EF_DRAWREFLECTION = 0x200;
constexpr uint32_t EF_CASTSHADOW = 0x400;
constexpr uint32_t EF_RECEIVESHADOW = 0x800;
constexpr uint32_t EF_PARENTRELATIVE = 0x1000;
constexpr uint32_t EF_STARTPENDING = 0x2000;  // read from a menu layout and not started yet
// Files hold the four bits 0xF0, which nothing tests.
constexpr uint32_t kEntDefaultFlags = EF_DRAW | 0xF0 | EF_CASTSHADOW | EF_RECEIVESHADOW;

// Flags of a whole class.
constexpr uint32_t ECF_NONE = 0;
constexpr uint32_t ECF_SELECTABLE = 0x1;
constexpr uint32_t ECF_DRAW = 0x2;
constexpr uint32_t ECF_DRAWDEV = 0x4;
constexpr uint32_t ECF_MOVE = 0x8;
constexpr uint32_t ECF_DRAWOVERLAY = 0x10;
constexpr uint32_t ECF_EDITOREXCLUSIVE = 0x20;  // a selected entity of the class takes the editor's clicks
constexpr uint32_t ECF_DRIVABLE = 0x10000000;
constexpr uint32_t ECF_PICKUPABLE = 0x20000000;
constexpr uint32_t ECF_HASINFO = 0x40000000;
constexpr uint32_t ECF_ALL = 0xFFFFFFFF;

#pragma once

// What each cell of a line of the column tables holds, the id first: 'i' an integer, 'f' a number, 't' a text or a
// flag. A line may have more cells, which are not read. The tables read their files by these, and the baker checks
// the sources by them.

// A weapon's vectors take three cells each.
inline constexpr const char* kWeaponCells =
    "iiif"
    "fffff"
    "ffff"
    "tt"
    "iii"
    "fff"
    "ii"
    "ff"
    "ffffffffffffffffff"
    "f"
    "fffff"
    "i"
    "tttttttttttt";

inline constexpr const char* kItemCells =
    "iittt"
    "iiiiiiiii"
    "t"
    "ii";

// The last path is often empty, and a line that ends in its comma has no cell for it.
inline constexpr const char* kEquipmentCells =
    "ifff"
    "ttt";

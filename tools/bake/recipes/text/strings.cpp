/*
 * Reads the plain English strings and writes them out as one table.
 */
#include "tools/bake/core/recipe.h"
#include "tools/bake/kit/tables.h"

using namespace bake;

BAKE_RECIPE(EnglishStrings) {
  constexpr const char* kSource = "strings/English.txt";
  out.Write("Kvt1Localization.English.dat", StringTable(kSource, out.Read(kSource)));
}

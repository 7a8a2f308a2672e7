#include "tools/bake/core/recipe.h"
#include "tools/bake/kit/tables.h"

using namespace bake;

BAKE_RECIPE(EnglishStrings) { out.Write("Kvt1Localization.English.dat", StringTable(out.Read("strings/English.txt"))); }

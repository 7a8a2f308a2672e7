/*
 * Sets the root that Make puts before names.
 */
#include "engine/platform/files/data_path.h"

#include "engine/platform/files/path_text.h"
#include "engine/platform/system.h"

void SLDATAPATH::SetPath(std::string_view path) { root = SlGetDirectory(path); }

void SLDATAPATH::SetPath() { root = SlExeDirFile("Data\\"); }

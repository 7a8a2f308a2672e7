#include "engine/platform/files/data_path.h"

#include "engine/platform/files/folders.h"
#include "engine/platform/files/path_text.h"

void SLDATAPATH::SetPath(std::string_view path) { root = SlGetDirectory(path); }

void SLDATAPATH::SetPath() { root = SlExeDirFile("Data\\"); }

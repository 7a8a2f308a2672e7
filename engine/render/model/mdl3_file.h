#pragma once

#include "engine/platform/byte_stream.h"

class MDL3;

// Fills a new model's nodes, materials, vertices and indices, with the links and bounds of the nodes. False when
// anything in the file points outside it or outside the model.
bool Mdl3Parse(ByteSpan file, MDL3& model);

#pragma once

#include <functional>
#include <string_view>

#include "engine/platform/byte_stream.h"

// What foliage and grass do alike with their files. Names are relative to the data root.

// A file of records. It logs one that is missing, cannot be read or ends inside a record; an empty name is no file.
Bytes LoadRecordFile(std::string_view name, size_t recordSize);
// A failure is logged, and leaves the old file.
[[nodiscard]] bool SaveRecordFile(std::string_view name, ByteSpan records);
// The same, for the records that LoadRecordFile gave: a file that it could not read whole is kept, for it may hold
// records that were never loaded.
[[nodiscard]] bool ReplaceRecordFile(std::string_view name, ByteSpan records, size_t recordSize);

// Visits the pixels of an 8-bit TGA that are not 0, row by row from the bottom; none when it does not load, and then
// false, unless the name is empty.
bool ForEachMarkedPixel(std::string_view name, const std::function<void(int column, int row)>& visit);

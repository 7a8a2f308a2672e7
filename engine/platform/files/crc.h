#pragma once

#include "engine/platform/byte_stream.h"

// The CRC-32 of settings and saves: polynomial 0x04C11DB7, high bit first, nothing reflected or inverted. It is not the
// one that zip files use.
uint32_t SlCrc32(uint32_t start, ByteSpan bytes);

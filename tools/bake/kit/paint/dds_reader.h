#pragma once

#include "engine/platform/byte_stream.h"
#include "tools/bake/kit/paint/canvas.h"

namespace bake {

// The pictures in a DDS file that the baker wrote: the levels of each face in turn, the largest first.
std::vector<Canvas> ReadDds(ByteSpan bytes);

// The largest of them side by side with the smaller ones below, over checks that show what is clear.
Canvas ContactSheet(const std::vector<Canvas>& levels);

}  // namespace bake

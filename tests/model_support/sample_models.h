#pragma once

#include "tools/bake/kit/model.h"

// Models for pictures and benchmarks.

// 4 m wide, with its door and two windows ("Window") towards -Z, a tin roof ("Tin"), walls of "Planks" and two glows.
bake::StaticModel SampleHut();

// Faces +Z. Its texture, "Coat", is wrapped around each limb, from the underside.
enum SampleDeerClip { kDeerWalk, kDeerGraze };
bake::SkinnedModel SampleDeer();

// The file with bytes replaced: every three of the damage are a 16-bit offset and a value.
Bytes Damaged(ByteSpan file, ByteSpan damage);

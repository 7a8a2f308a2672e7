#pragma once

#include <cal3d/cal3d.h>

#include "engine/platform/byte_stream.h"
#include "engine/render/skinned/cal_owned_animation.h"

// cal3d's binary files, from memory. cal3d believes every count and index that it reads, so each file is checked before
// its loader sees it. A cut or damaged one gives null, with the reason in cal3d's last error.

CalCoreSkeletonPtr CalReadSkeleton(ByteSpan file);
CalCoreMeshPtr CalReadMesh(ByteSpan file, int boneCount);
CalCoreMaterialPtr CalReadMaterial(ByteSpan file);
// Tracks without keyframes or for a negative bone are left out.
CalOwnedAnimation CalReadAnimation(ByteSpan file);

/*
 * Keeps an atomic count of live resources, and hands a dying resource's device copy, if any, to
 * CopyTable::Abandon.
 */
#include "engine/gpu/resource.h"

#include <atomic>

#include "engine/gpu/copy_table.h"

namespace gpu {
namespace {

std::atomic<int> gLiveCount = 0;

}  // namespace

Resource::Resource() { ++gLiveCount; }

Resource::~Resource() {
  if (copy.device != 0) CopyTable::Abandon(copy);
  --gLiveCount;
}

int Resource::LiveCount() { return gLiveCount; }

}  // namespace gpu

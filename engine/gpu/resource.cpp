#include "engine/gpu/resource.h"

#include "engine/gpu/copy_table.h"

namespace gpu {

Resource::~Resource() {
  if (copy.device != 0) CopyTable::Abandon(copy);
}

}  // namespace gpu

#pragma once

#include <functional>
#include <string>

#include "launcher/host/files.h"

namespace launcher {

enum class Extraction { kDone, kFailed, kDiskFull, kNotAFile };

// Writes each file of a zip archive where `place` says for its stored name. It fails at a damaged archive, at a
// member that is a link, when `place` gives none, and when `keepGoing`, which is asked as the work goes on, says no.
// A member that does not fit on the disk gives kDiskFull, one whose place holds a pipe, socket or device kNotAFile.
Extraction BszipExtractAll(const Path& archive, const std::function<std::optional<Path>(const std::string&)>& place,
                           const std::function<bool()>& keepGoing);

}  // namespace launcher

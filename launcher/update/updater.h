#pragma once

#include <string_view>

#include "launcher/common/settings.h"
#include "launcher/update/update_listener.h"

namespace launcher {

// One run of the updater, from the launch file in `folder` to the last file installed. It needs no window. `mini`
// makes it the quick check, by the short manifest. The listener's last state is the result.
void UpdaterRun(std::string_view launchText, bool mini, const Path& folder, const Settings& settings,
                UpdateListener& listener);

}  // namespace launcher

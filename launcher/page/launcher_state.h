#pragma once

#include <string>

#include "launcher/update/update_listener.h"

namespace launcher {

// What the page's thread and the updater's share.
struct LauncherState {
  bool quickMode = true;  // the next pass is the quick check, which cannot be cancelled
  bool running = false;
  bool cancelRequested = false;
  bool cancelHeard = false;  // the pass has stopped at the player's cancel, which a quick check does not hear
  bool quitting = false;
  bool updatedSelf = false;     // this process is the new launcher after a self-update
  bool needFullUpdate = false;  // a full update is owed
  bool quickCheckStarted = false;
  bool postSelfUpdateStarted = false;
  UpdaterState state = LST_IDLE;
  Path folder;  // the installation
  std::string statusText;
  std::string progressText;
  std::string problem;  // the last thing that went wrong in the pass, for the line below the bar
  float percent = 0;
  int rate = 0;  // bytes a millisecond
  int secondsLeft = 0;

  bool UpdateOwed() const { return needFullUpdate || state == LST_FULLUPDATE; }
};

}  // namespace launcher

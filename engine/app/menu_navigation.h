#pragma once

struct SLINPUTEVENT;

// For a press or release of Esc, Pause, Enter or an arrow, posts the pad's menu event of the same meaning, so that
// menus need to know only those. Whether it posted one.
bool GameKeyToMenuNav(const SLINPUTEVENT& event);

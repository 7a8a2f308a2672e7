#pragma once

class CXBFont;

enum OverlayPage {
  kOverlayOff,
  kOverlaySystem,
  kOverlayVideo,
  kOverlayAudio,
  kOverlayScripts,
  kOverlayPhysics,
  kOverlayBlank,
  kOverlayPageCount,
};

// The text of one page of MENUDEBUG, in pixels of the current view.
void DrawOverlayPage(CXBFont& font, int page, float framesPerSecond);

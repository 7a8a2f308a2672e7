#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/host/display.h"

template <class T>
class PropertyList;

constexpr const char* SlConfigSectionName() { return "Vornic Config"; }

// The numbers by which "Config.ini" names the two display formats.
constexpr int kFormat32Bit = 22;
constexpr int kFormat16Bit = 23;

enum DetailLevel { kLowDetail, kMediumDetail, kHighDetail };

struct DisplayMode {
  host::Size size;
  int format = kFormat32Bit;

  bool operator==(const DisplayMode&) const = default;
};

// The full-screen modes that the display dialog offers.
struct ModeList {
  std::vector<DisplayMode> modes;
  int selected = 0;
};

// What the display dialog edits.
struct HwSettings {
  static void RegisterProperties(PropertyList<HwSettings>& props);

  // The display's modes that suit the detail level, with the chosen or the most fitting one selected.
  ModeList ListModes(const host::Display& display) const;
  // An empty list changes nothing.
  void TakeSelectedMode(const ModeList& list);
  void ChooseDetail(int level);

  std::string title;       // of the dialog
  std::string configPath;  // the last field that is not stored
  std::string bannerImage;
  int deviceId = 0, hRes = 0, vRes = 0, d3dFormat = 0;
  bool windowed = false, lockVsync = false, tripleBuffer = false, debug = false, skipIntro = false, runHwConfig = false;
  bool digDriverEnabled = false, dig3dEnabled = false, enableMP3Music = false;
  bool forceSoftwareVP = false, enableStencil = false, drawTer = false, drawWater = false, drawGrass = false;
  bool displayNone = false, displaySimple = false, displayVerbose = false, quickStart = false, developer = false;
  int defaultDetail = 0;
  bool detailOverride = false, runWhileInactive = false, lockableBackbuffer = false;
};

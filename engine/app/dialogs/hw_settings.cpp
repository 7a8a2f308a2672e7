/*
 * Ties the display settings to their stored keys and defaults, and builds the list of screen modes
 * to choose from. ListModes pairs a display's sizes with the formats that the detail level allows
 * and selects one pair; TakeSelectedMode copies that pair back into hRes, vRes and d3dFormat.
 */
#include "engine/app/dialogs/hw_settings.h"

#include <algorithm>

#include "engine/platform/convert.h"
#include "engine/property/property_list.h"

namespace {

constexpr size_t kMaxModes = 120;
constexpr int kMinModeWidth = 620;

host::Size DefaultSizeFor(host::Size desktop) {
  for (const host::Size size : {host::Size{1280, 720}, {1280, 800}, {1024, 768}})
    if (desktop.width * size.height == desktop.height * size.width) return size;
  return {800, 600};
}

}  // namespace

void HwSettings::RegisterProperties(PropertyList<HwSettings>& props) {
  using Self = HwSettings;
  props.String("bannerImage", &Self::bannerImage, 260, "Data\\ConfigBanner.bmp");
  props.Int("deviceId", &Self::deviceId);
  // -1 stands for no mode chosen yet; the dialog then selects one that suits the display.
  props.Int("hRes", &Self::hRes, -1);
  props.Int("vRes", &Self::vRes, 768);
  props.Int("d3dFormat", &Self::d3dFormat, kFormat32Bit);
  props.Bool("lockVsync", &Self::lockVsync);
  props.Bool("tripleBuffer", &Self::tripleBuffer);
  props.Bool("debug", &Self::debug);
  props.Bool("digDriverEnabled", &Self::digDriverEnabled, true);
  props.Bool("dig3dEnabled", &Self::dig3dEnabled, true);
  props.Bool("enableMP3Music", &Self::enableMP3Music, true);
  props.Bool("forceSoftwareVP", &Self::forceSoftwareVP);
  props.Bool("enableStencil", &Self::enableStencil, true);
  props.Bool("runHwConfig", &Self::runHwConfig, true);
  props.Bool("windowed", &Self::windowed, true);
  props.Bool("skipIntro", &Self::skipIntro);
  props.Bool("drawTer", &Self::drawTer, true);
  props.Bool("drawWater", &Self::drawWater, true);
  props.Bool("drawGrass", &Self::drawGrass, true);
  props.Bool("displayNone", &Self::displayNone);
  props.Bool("displaySimple", &Self::displaySimple, true);
  props.Bool("displayVerbose", &Self::displayVerbose);
  props.Bool("quickStart", &Self::quickStart);
  props.Bool("developer", &Self::developer);
  props.Int("defaultDetail", &Self::defaultDetail, kMediumDetail);
  props.Bool("detailOverride", &Self::detailOverride);
  props.Bool("runWhileInactive", &Self::runWhileInactive);
  props.Bool("lockableBackbuffer", &Self::lockableBackbuffer);
}

ModeList HwSettings::ListModes(const host::Display& display) const {
  std::vector<DisplayMode> modes;
  for (const int format : {kFormat32Bit, kFormat16Bit}) {
    if (defaultDetail == kLowDetail && format != kFormat16Bit) continue;
    for (const host::Size size : display.modes) {
      const DisplayMode mode = {size, format};
      // The limit counts both formats together, with the 32-bit modes first. A size that the
      // display names twice is listed once for each format.
      if (size.width >= kMinModeWidth && modes.size() < kMaxModes && std::ranges::find(modes, mode) == modes.end())
        modes.push_back(mode);
    }
  }
  auto selected = std::ranges::find(modes, DisplayMode{{hRes, vRes}, d3dFormat});
  // Compares the size alone, so the first match wins, which is the 32-bit one where that format is
  // listed.
  if (selected == modes.end()) selected = std::ranges::find(modes, DefaultSizeFor(display.desktop), &DisplayMode::size);
  // The modes are copied, not moved, because selected still points into them.
  return {modes, selected == modes.end() ? 0 : static_cast<int>(selected - modes.begin())};
}

void HwSettings::TakeSelectedMode(const ModeList& list) {
  // An empty list comes with selected 0, which is no valid index there.
  if (!IsIndexOf(list.selected, list.modes)) return;
  const DisplayMode& mode = list.modes[list.selected];
  hRes = mode.size.width;
  vRes = mode.size.height;
  d3dFormat = mode.format;
}

void HwSettings::ChooseDetail(int level) {
  defaultDetail = level;
  detailOverride = true;
  // Going back to a higher level leaves the 16-bit format in place.
  if (level == kLowDetail) d3dFormat = kFormat16Bit;
}

#pragma once

#include <cstdint>

namespace host {
class ToolWindow;
}

// The colours of the engine's dialogs, as the GUI library packs them: 0xAABBGGRR.
constexpr uint32_t ToolColor(uint32_t red, uint32_t green, uint32_t blue) {
  return 0xFF000000 | blue << 16 | green << 8 | red;
}
constexpr uint32_t kDialogColor = ToolColor(29, 34, 42);
constexpr uint32_t kControlColor = ToolColor(41, 57, 85);
constexpr uint32_t kDialogTextColor = ToolColor(220, 220, 200);

// Gives a new window the engine's typeface, where that is installed.
void SetToolFont(host::ToolWindow& window, float pixels);
// Within a frame of a tool window: the engine's dark colours.
void SetToolColors();
// Within a frame: begins a GUI window that fills the tool window. ImGui::End ends it.
void BeginBackdrop(bool withMenuBar);

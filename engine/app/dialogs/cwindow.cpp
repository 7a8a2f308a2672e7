/*
 * Keeps a native tool window and its stored place. Create sets a default position and loads the
 * stored place last, so that it wins; Destroy saves the place before the window goes. While there
 * is no window, the public methods do nothing and Native gives null.
 */
#include "engine/app/dialogs/cwindow.h"

#include <algorithm>

#include "engine/app/dialogs/tool_style.h"
#include "engine/host/tool_window.h"

namespace {

constexpr float kFontPixels = 14;
constexpr int kMinSide = 100, kMaxSide = 8192;

}  // namespace

// Defined here, where ToolWindow is a complete type, as the unique_ptr needs to delete it.
CWINDOW::CWINDOW() = default;
CWINDOW::~CWINDOW() = default;

void CWINDOW::Create(std::string_view title, host::Size size, const host::Window* owner) {
  window = std::make_unique<host::ToolWindow>(title, size);
  host::Window& native = window->Native();
  native.SetPosition({0, 0});
  if (owner) {
    // The new frame is taken to have the owner's borders, which it has not yet.
    const host::Rect ownerFrame = owner->Frame();
    // An owner with a frame of 816 x 639 around a client area of 800 x 600 has borders of 16 x 39,
    // so a window of 300 x 200 is placed as 316 x 239.
    const host::Size borders = {ownerFrame.width - owner->ClientSize().width,
                                ownerFrame.height - owner->ClientSize().height};
    native.SetPosition(
        PlaceBeside(owner->UsableArea(), ownerFrame, {size.width + borders.width, size.height + borders.height}));
    native.KeepAbove(*owner);
  }
  SetToolFont(*window, kFontPixels);
  LoadPosition();
}

void CWINDOW::Destroy() {
  if (window && window->IsOpen()) SavePosition();
  window.reset();
}

void CWINDOW::SetText(std::string_view text) {
  if (window) window->Native().SetTitle(text);
}

void CWINDOW::Show() {
  if (window) window->Native().Show();
}

host::Window* CWINDOW::Native() const { return window ? &window->Native() : nullptr; }

void CWINDOW::Frame() {
  if (!window) return;
  window->Frame([this] {
    SetToolColors();
    WndProc();
  });
}

void CWINDOW::LoadPosition() {
  place.Load();
  // Nothing was stored, so the place that Create chose stays.
  if (place.width == 0) return;
  // A stored size may be out of range: a width of 20 becomes 100.
  window->Native().SetClientSize(
      {std::clamp(place.width, kMinSide, kMaxSide), std::clamp(place.height, kMinSide, kMaxSide)});
  window->Native().SetPosition({place.x, place.y});
}

// The window is placed before it is shown, when a position is that of its frame.
void CWINDOW::SavePosition() {
  const host::Window& native = window->Native();
  place.x = native.FramePosition().x;
  place.y = native.FramePosition().y;
  place.width = native.ClientSize().width;
  place.height = native.ClientSize().height;
  place.Save();
}

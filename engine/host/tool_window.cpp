/*
 * Runs a Dear ImGui window inside a program that has OpenGL and GUI contexts of its own, and puts
 * those back after each use. A frame has two halves: Build feeds the input and lays out the
 * widgets, with the caller's OpenGL context still current, and Draw renders the result in the
 * window's own context. Frame and Capture join the halves, and RunModal repeats Frame. A null
 * `gui` marks a window that could not be opened.
 */
#include "engine/host/tool_window.h"

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <epoxy/gl.h>
#include <imgui.h>

#include <algorithm>
#include <cstring>
#include <utility>

#include "engine/host/clock.h"
#include "engine/host/tool_input.h"

namespace host {
namespace {

constexpr uint32_t kModalFrameMs = 15;

class GuiScope {
 public:
  explicit GuiScope(ImGuiContext* gui) { ImGui::SetCurrentContext(gui); }
  ~GuiScope() { ImGui::SetCurrentContext(outer); }

 private:
  // Set before the constructor's body runs, so it holds the context that was current until then.
  ImGuiContext* outer = ImGui::GetCurrentContext();
};

}  // namespace

// Makes both of a tool window's contexts current while it lives.
class ToolWindow::Drawing {
 public:
  explicit Drawing(ToolWindow& tool) : scope(tool.gui) { tool.window.MakeGlCurrent(); }

 private:
  // Declared first, so it notes the caller's OpenGL context before the constructor's body
  // switches, and gives it back last.
  GlContextKeeper keeper;
  GuiScope scope;
};

ToolWindow::ToolWindow(std::string_view title, Size size) : window(title, size), lastFrameMs(Milliseconds()) {
  const GlContextKeeper keeper;
  if (!window.CreateGlContext()) return;
  window.SetVsync(false);  // it must not hold up the game's frame
  // CreateContext leaves a context that is already current in place. With none current the new one
  // becomes so, and the GetIO calls below reach it.
  const GuiScope none(nullptr);
  gui = ImGui::CreateContext();
  ImGui::GetIO().IniFilename = nullptr;
  input = std::make_unique<ToolInput>(window, ImGui::GetIO());
  ImGui_ImplOpenGL3_Init("#version 330 core");
}

ToolWindow::~ToolWindow() {
  if (!gui) return;
  const Drawing drawing(*this);
  // The input holds a reference into the GUI context and must go before it. The renderer's
  // shutdown needs both contexts current.
  input.reset();
  ImGui_ImplOpenGL3_Shutdown();
  ImGui::DestroyContext(gui);
}

void ToolWindow::SetFont(std::span<const uint8_t> typeface, float pixels) {
  if (!gui || typeface.empty()) return;
  const GuiScope scope(gui);
  void* const copy = ImGui::MemAlloc(typeface.size());  // the GUI frees it
  std::memcpy(copy, typeface.data(), typeface.size());
  ImGui::GetIO().Fonts->AddFontFromMemoryTTF(copy, static_cast<int>(typeface.size()), pixels);
}

// The GUI is fed key states by scancode, so its number for a key is the scancode.
int ToolWindow::KeyOfLetter(char letter) { return SDL_GetScancodeFromKey(SDL_tolower(letter)); }

void ToolWindow::Frame(const std::function<void()>& build) {
  if (!Build(build)) return;
  const Drawing drawing(*this);
  Draw();
  window.SwapBuffers();
}

void ToolWindow::RunModal(const std::function<bool()>& build) {
  window.Show();
  // Within a `build`, Frame does nothing and `goOn` would stay true for ever, hence the test of
  // `building`. Vsync is off, so the sleep is what paces the loop.
  for (bool goOn = IsOpen() && !building; goOn && !TakeCloseRequest(); Sleep(kModalFrameMs)) {
    SDL_PumpEvents();
    // ToolInput has already copied these events while they were being pumped, so the GUI loses
    // nothing.
    SDL_FlushEvent(SDL_MOUSEMOTION);  // nobody empties the queue meanwhile
    Frame([&] { goOn = build(); });
  }
  window.Hide();
}

bool ToolWindow::TakeCloseRequest() { return input && input->TakeCloseRequest(); }

void* ToolWindow::AddImage(std::span<const uint32_t> pixels, Size size) {
  // OpenGL will read width times height pixels, so the span must hold just that many. The product
  // is taken in 64 bits, where two ints cannot overflow.
  if (!gui || std::ssize(pixels) != int64_t{size.width} * size.height) return nullptr;
  const Drawing drawing(*this);
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  // The default filter wants mipmaps, and without them the texture would count as incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
    glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
  // On a little-endian machine an ARGB number lies in memory as the bytes B, G, R, A.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.width, size.height, 0, GL_BGRA, GL_UNSIGNED_BYTE, pixels.data());
  // NOLINTNEXTLINE(performance-no-int-to-ptr): ImGui's texture id
  return reinterpret_cast<void*>(static_cast<uintptr_t>(texture));
}

std::vector<uint32_t> ToolWindow::Capture(const std::function<void()>& build) {
  if (!Build(build)) return {};
  const Drawing drawing(*this);
  Draw();
  const auto [width, height] = window.DrawableSize();
  std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
  // OpenGL counts rows from the bottom: at height 3, y = 0 reads row 2, the top one.
  for (int y = 0; y < height; ++y)
    glReadPixels(0, height - 1 - y, width, 1, GL_BGRA, GL_UNSIGNED_BYTE, &pixels[y * width]);
  // Only after the reading, since a swap leaves the back buffer's content undefined.
  window.SwapBuffers();
  return pixels;
}

bool ToolWindow::Build(const std::function<void()>& build) {
  // A nested call finds `building` true and leaves it so for the outer one.
  if (!gui || std::exchange(building, true)) return false;
  const GuiScope scope(gui);
  ImGuiIO& io = ImGui::GetIO();
  // The first frame builds the font atlas and its texture, which needs the window's OpenGL
  // context. The block ends before `build` runs, so that the caller's context is back by then.
  if (!io.Fonts->IsBuilt()) {
    const Drawing drawing(*this);
    ImGui_ImplOpenGL3_NewFrame();
  }
  const Size size = window.ClientSize();
  io.DisplaySize = ImVec2(size.width, size.height);
  const float pixelsPerPoint = static_cast<float>(window.DrawableSize().width) / io.DisplaySize.x;
  io.DisplayFramebufferScale = {pixelsPerPoint, pixelsPerPoint};
  const uint64_t now = Milliseconds();
  // The GUI needs a time step above 0, yet two frames can fall into the same millisecond. After a
  // long pause the step is cut to one second.
  io.DeltaTime = std::clamp((now - std::exchange(lastFrameMs, now)) / 1000.0f, 0.001f, 1.0f);
  // Before NewFrame, which reads the input state.
  input->Feed();

  ImGui::NewFrame();
  build();
  // This only prepares draw lists and makes no OpenGL calls. They stay valid until the next
  // NewFrame, so Draw can come later.
  ImGui::Render();
  building = false;
  return true;
}

// Needs a Drawing alive in the caller, as it uses whichever GUI and OpenGL contexts are current.
void ToolWindow::Draw() {
  const ImVec4 background = ImGui::GetStyleColorVec4(ImGuiCol_WindowBg);
  glClearColor(background.x, background.y, background.z, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

}  // namespace host

#include "engine/gpu/gl_device.h"

#include <algorithm>

#include "engine/gpu/effect.h"
#include "engine/gpu/gl/effect_programs.h"
#include "engine/gpu/gl/fixed_programs.h"
#include "engine/gpu/gl/geometry_feeder.h"
#include "engine/gpu/gl/raster_state.h"
#include "engine/gpu/gl/textures.h"
#include "engine/host/text.h"
#include "engine/host/window.h"

namespace gpu {
namespace {

constexpr int kNeededVersion = 33;

std::string DriverText(GLenum name) {
  const GLubyte* text = glGetString(name);
  return text ? reinterpret_cast<const char*>(text) : "";
}

bool IsSoftwareRenderer() {
  const std::string renderer = DriverText(GL_RENDERER);
  return renderer.find("llvmpipe") != std::string::npos || renderer.find("softpipe") != std::string::npos;
}

Capabilities ReadCapabilities() {
  GLint maxSize = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
  return {.adapter = DriverText(GL_RENDERER),
          .driver = DriverText(GL_VERSION),
          .maxTextureSize = std::min(maxSize, kMaxTextureSize),
          .anisotropicFilter = !IsSoftwareRenderer() && epoxy_has_gl_extension("GL_EXT_texture_filter_anisotropic")};
}

// A software rasteriser would unpack a block again for every sample.
bool SamplesDxtWell() { return !IsSoftwareRenderer() && epoxy_has_gl_extension("GL_EXT_texture_compression_s3tc"); }

Rect WholeOf(const Texture& texture) { return {0, 0, texture.Width(), texture.Height()}; }

bool Contains(const Rect& whole, const Rect& area) {
  return area.x >= 0 && area.y >= 0 && area.width > 0 && area.height > 0 && area.width <= whole.width - area.x &&
         area.height <= whole.height - area.y;
}

// From the framebuffer bound for reading to the one bound for drawing, between the given rows of the latter.
void Stretch(const Rect& from, int width, int firstRow, int lastRow) {
  const bool sameSize = from.width == width && from.height == std::abs(lastRow - firstRow);
  glBlitFramebuffer(from.x, from.y, from.x + from.width, from.y + from.height, 0, firstRow, width, lastRow,
                    GL_COLOR_BUFFER_BIT, sameSize ? GL_NEAREST : GL_LINEAR);
}

// Destroys the window's context after everything that lives in it.
class ContextOwner {
 public:
  explicit ContextOwner(host::Window& window) : window(window) {}
  ContextOwner(const ContextOwner&) = delete;
  ContextOwner& operator=(const ContextOwner&) = delete;
  ~ContextOwner() { window.DestroyGlContext(); }

  host::Window& window;
};

// Every framebuffer holds its picture top row first, which to OpenGL is upside down. Viewports, textures and read-back
// then need no conversion, and Present turns the picture over once.
class GlDevice final : public Device {
 public:
  GlDevice(host::Window& window, TexturePtr backBuffer)
      : context(window),
        caps(ReadCapabilities()),
        backBuffer(std::move(backBuffer)),
        textures(bindings, copies, *this->backBuffer,
                 {.keepDxtPacked = SamplesDxtWell(), .anisotropicFilter = caps.anisotropicFilter}) {}
  ~GlDevice() override { context.window.MakeGlCurrent(); }

  bool HasBackBuffer() {
    BindTarget();
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  }

  const Capabilities& Caps() const override { return caps; }

  void Clear(const Rect& area, const ClearValues& values) override {
    if (!Enter()) return;
    BindTarget();
    raster.Clear(area == WholeOf(CurrentTarget()) ? std::nullopt : std::optional(area), values);
  }

  void Draw(const State& state, const Geometry& geometry) override {
    if (!Enter() || state.viewport.rect.width <= 0 || state.viewport.rect.height <= 0) return;
    bool opaque = false;
    if (!(state.effect ? effectPrograms.Use(state) : fixedPrograms.Use(state, geometry.layout, opaque))) return;
    BindTarget();
    raster.Apply(state, opaque);
    feeder.Draw(geometry);
  }

  void Submit() override {
    if (Enter()) glFlush();
  }

  void CopyTo(const Rect& area, const Texture& destination) override {
    if (!Enter() || !destination.Desc().target || &destination == &CurrentTarget()) return;
    const GLuint from = textures.Framebuffer(CurrentTarget());
    bindings.BindFramebuffers(from, textures.Framebuffer(destination));
    Stretch(area, destination.Width(), 0, destination.Height());
  }

  bool ReadPixels(const Rect& area, std::span<Argb> pixels) override {
    if (!Enter() || !Contains(WholeOf(CurrentTarget()), area)) return false;
    if (pixels.size() < static_cast<size_t>(area.width) * area.height) return false;
    BindTarget();
    glReadPixels(area.x, area.y, area.width, area.height, GL_BGRA, GL_UNSIGNED_BYTE, pixels.data());
    return true;
  }

  void Present(const Rect& area) override {
    if (!Enter()) return;
    const Rect shown = {area.x, area.y, std::min(area.width, backBuffer->Width() - area.x),
                        std::min(area.height, backBuffer->Height() - area.y)};
    const host::Size size = context.window.DrawableSize();
    bindings.BindFramebuffers(textures.Framebuffer(*backBuffer), 0);
    Stretch(shown, size.width, size.height, 0);
    context.window.SwapBuffers();
  }

  bool Compile(const Effect& effect, std::string& error) override {
    Enter();
    return effectPrograms.Compile(effect, error);
  }

  int ObjectCount() const override { return copies.Count(); }

 private:
  // Starts every operation, since a tool window may have made its own context current. False while the device is lost.
  bool Enter() {
    context.window.MakeGlCurrent();
    if (copies.Collect()) bindings.Forget();
    return IsReady();
  }

  const Texture& CurrentTarget() const { return Target() ? *Target() : *backBuffer; }

  void BindTarget() {
    const GLuint framebuffer = textures.Framebuffer(CurrentTarget());
    bindings.BindFramebuffers(framebuffer, framebuffer);
  }

  // Whatever is not a target is copied again when it is next drawn with.
  void DropTargets() override {
    Enter();
    copies.Clear();
    bindings.Forget();
  }

  ContextOwner context;
  Capabilities caps;
  TexturePtr backBuffer;
  gl::Bindings bindings;
  CopyTable copies;
  gl::Textures textures;
  gl::RasterState raster;
  gl::GeometryFeeder feeder{bindings, copies};
  gl::FixedPrograms fixedPrograms{bindings, textures};
  gl::EffectPrograms effectPrograms{bindings, copies, textures};
};

bool OpenContext(host::Window& window, std::string& error) {
  if (window.CreateGlContext() && epoxy_gl_version() >= kNeededVersion) return true;
  error = "OpenGL 3.3 is not available";
  if (!window.Error().empty()) error += ": " + window.Error();
  window.DestroyGlContext();
  return false;
}

}  // namespace

std::unique_ptr<Device> CreateGlDevice(host::Window& window, int width, int height, std::string& error) {
  if (!OpenContext(window, error)) return nullptr;
  if (TexturePtr backBuffer = Texture::Create(
          {.width = width, .height = height, .format = Format::kXrgb8, .target = true, .ownDepth = true})) {
    auto device = std::make_unique<GlDevice>(window, std::move(backBuffer));
    if (device->HasBackBuffer()) return device;
  }
  error = ::Format("A back buffer of %d x %d is not available", width, height);
  window.DestroyGlContext();
  return nullptr;
}

std::optional<Capabilities> ProbeGlCapabilities() {
  host::Window window("");
  std::string error;
  return OpenContext(window, error) ? std::optional(ReadCapabilities()) : std::nullopt;
}

}  // namespace gpu

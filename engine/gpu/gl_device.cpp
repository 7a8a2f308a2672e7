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

// An area of a framebuffer as a copy between framebuffers takes it: from its left edge to its right, and from the row
// of the picture's top to that of its bottom, which in the window lies below.
struct Span {
  GLint left, top, right, bottom;
};

Span SpanOf(const Rect& area, int height, bool upright) {
  const Rect rows = upright ? gl::FromBottom(area, height) : area;
  const GLint right = rows.x + rows.width, first = rows.y, last = rows.y + rows.height;
  return upright ? Span{rows.x, last, right, first} : Span{rows.x, first, right, last};
}

// From the framebuffer bound for reading to the one bound for drawing, the picture kept the right way up.
void Stretch(const Span& from, const Span& to) {
  const bool sameSize = from.right - from.left == to.right - to.left &&
                        std::abs(from.bottom - from.top) == std::abs(to.bottom - to.top);
  glBlitFramebuffer(from.left, from.top, from.right, from.bottom, to.left, to.top, to.right, to.bottom,
                    GL_COLOR_BUFFER_BIT, sameSize ? GL_NEAREST : GL_LINEAR);
}

// Whether the window's own depth and stencil are as fine as a back buffer's.
bool WindowHasDepth() {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  GLint depthBits = 0, stencilBits = 0;
  glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE, &depthBits);
  glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_STENCIL, GL_FRAMEBUFFER_ATTACHMENT_STENCIL_SIZE,
                                        &stencilBits);
  return depthBits >= 24 && stencilBits >= 8;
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
// then need no conversion, and Present turns the picture over once. On a software rasteriser that copy costs as much
// as a layer of the picture's pixels, and such a rasteriser's window keeps its picture when it is shown; so there the
// window itself is the back buffer while it has the back buffer's size, and the picture is drawn into it upright.
class GlDevice final : public Device {
 public:
  GlDevice(host::Window& window, TexturePtr backBuffer)
      : context(window),
        caps(ReadCapabilities()),
        backBuffer(std::move(backBuffer)),
        textures(bindings, copies, *this->backBuffer,
                 {.keepDxtPacked = SamplesDxtWell(), .anisotropicFilter = caps.anisotropicFilter}),
        windowCanHold(IsSoftwareRenderer() && epoxy_has_gl_extension("GL_ARB_clip_control") && WindowHasDepth()) {
    windowHolds = WindowFits();
  }
  ~GlDevice() override { context.window.MakeGlCurrent(); }

  bool HasBackBuffer() {
    const GLuint framebuffer = textures.Framebuffer(*backBuffer);
    bindings.BindFramebuffers(framebuffer, framebuffer);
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
    const Texture& source = CurrentTarget();
    bindings.BindFramebuffers(Framebuffer(source), Framebuffer(destination));
    Stretch(SpanIn(source, area), SpanIn(destination, WholeOf(destination)));
  }

  bool ReadPixels(const Rect& area, std::span<Argb> pixels) override {
    if (!Enter() || !Contains(WholeOf(CurrentTarget()), area)) return false;
    if (pixels.size() < static_cast<size_t>(area.width) * area.height) return false;
    BindTarget();
    const bool upright = IsWindow(CurrentTarget());
    const Rect rows = upright ? gl::FromBottom(area, CurrentTarget().Height()) : area;
    glReadPixels(rows.x, rows.y, rows.width, rows.height, GL_BGRA, GL_UNSIGNED_BYTE, pixels.data());
    if (upright)
      for (int top = 0, bottom = area.height - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(pixels.begin() + top * area.width, pixels.begin() + (top + 1) * area.width,
                         pixels.begin() + bottom * area.width);
    return true;
  }

  void Present(const Rect& area) override {
    if (!Enter()) return;
    const Rect shown = {area.x, area.y, std::min(area.width, backBuffer->Width() - area.x),
                        std::min(area.height, backBuffer->Height() - area.y)};
    const bool whole = shown == WholeOf(*backBuffer);
    if (!windowHolds || !whole || !WindowFits()) {
      // The back buffer takes the picture from the window, for the frames that follow to be drawn into it.
      if (std::exchange(windowHolds, false)) CopyWindowToBackBuffer();
      const host::Size size = context.window.DrawableSize();
      bindings.BindFramebuffers(textures.Framebuffer(*backBuffer), 0);
      Stretch(SpanOf(shown, backBuffer->Height(), false), SpanOf({0, 0, size.width, size.height}, size.height, true));
    }
    context.window.SwapBuffers();
    // The window now shows the whole back buffer at its size, or the back buffer keeps the picture.
    windowHolds = whole && WindowFits();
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

  bool WindowFits() const {
    const host::Size size = context.window.GlBufferSize();
    if (size != context.window.DrawableSize()) return false;
    return windowCanHold && size.width == backBuffer->Width() && size.height == backBuffer->Height();
  }
  bool IsWindow(const Texture& target) const { return windowHolds && &target == backBuffer.get(); }
  GLuint Framebuffer(const Texture& target) { return IsWindow(target) ? 0 : textures.Framebuffer(target); }
  Span SpanIn(const Texture& target, const Rect& area) const {
    return SpanOf(area, target.Height(), IsWindow(target));
  }

  void BindTarget() {
    const Texture& target = CurrentTarget();
    const GLuint framebuffer = Framebuffer(target);
    bindings.BindFramebuffers(framebuffer, framebuffer);
    raster.SetTarget(target.Height(), IsWindow(target));
  }

  void CopyWindowToBackBuffer() {
    bindings.BindFramebuffers(0, textures.Framebuffer(*backBuffer));
    const Rect whole = WholeOf(*backBuffer);
    Stretch(SpanOf(whole, whole.height, true), SpanOf(whole, whole.height, false));
  }

  // Whatever is not a target is copied again when it is next drawn with, and the back buffer is emptied.
  void DropTargets() override {
    Enter();
    copies.Clear();
    bindings.Forget();
    if (!windowHolds) return;
    BindTarget();
    raster.Clear(std::nullopt, {.color = Argb{}, .depth = 1.0f, .stencil = 0});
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
  const bool windowCanHold;  // on a software rasteriser, with a window as deep as a back buffer
  bool windowHolds = false;  // the back buffer's picture, drawn into the window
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

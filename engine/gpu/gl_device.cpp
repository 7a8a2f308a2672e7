#include "engine/gpu/gl_device.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/gpu/effect.h"
#include "engine/gpu/gl/effect_programs.h"
#include "engine/gpu/gl/fixed_programs.h"
#include "engine/gpu/gl/geometry_feeder.h"
#include "engine/gpu/gl/handover.h"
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
  const bool sameSize =
      from.right - from.left == to.right - to.left && std::abs(from.bottom - from.top) == std::abs(to.bottom - to.top);
  glBlitFramebuffer(from.left, from.top, from.right, from.bottom, to.left, to.top, to.right, to.bottom,
                    GL_COLOR_BUFFER_BIT, sameSize ? GL_NEAREST : GL_LINEAR);
}

// Whether the window can stand in for a back buffer: with its depth and stencil, without alpha, and keeping its
// picture when it is shown, which OpenGL leaves to the window system. A colour that no frame starts with is cleared,
// shown and read back; the window is then black.
bool WindowIsLikeABackBuffer(host::Window& window) {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  GLint depthBits = 0, stencilBits = 0;
  glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE, &depthBits);
  glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_STENCIL, GL_FRAMEBUFFER_ATTACHMENT_STENCIL_SIZE,
                                        &stencilBits);
  if (depthBits != 24 || stencilBits < 8) return false;
  constexpr Argb kProbe = 0x00010203;  // read back with an alpha of 1 where the window has no alpha
  const Vec4 probe = Unpack(kProbe);
  glClearColor(probe[0], probe[1], probe[2], probe[3]);
  glClear(GL_COLOR_BUFFER_BIT);
  window.SwapBuffers();
  Argb kept = 0;
  glReadPixels(0, 0, 1, 1, GL_BGRA, GL_UNSIGNED_BYTE, &kept);
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
  return kept == (kProbe | 0xFF000000u);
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
// as a layer of the picture's pixels; so there, where the window can stand in for a back buffer, the window itself is
// the back buffer while it has the back buffer's size, and the picture is drawn into it upright.
class GlDevice final : public Device {
 public:
  GlDevice(host::Window& window, TexturePtr backBuffer)
      : context(window),
        caps(ReadCapabilities()),
        backBuffer(std::move(backBuffer)),
        textures(bindings, copies, *this->backBuffer,
                 {.keepDxtPacked = SamplesDxtWell(), .anisotropicFilter = caps.anisotropicFilter}),
        windowCanHold(IsSoftwareRenderer() && epoxy_has_gl_extension("GL_ARB_clip_control") &&
                      WindowIsLikeABackBuffer(window)) {
    if (IsSoftwareRenderer()) handover.emplace(fences);
    HoldInWindow(FittingWindow());
    if (windowHolds) ClearWindow();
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
    if (handover) handover->Drawn(geometry.primitiveCount);
  }

  void Submit() override {
    if (!Enter()) return;
    if (handover)
      handover->HandOn();
    else
      glFlush();
  }

  void CopyTo(const Rect& area, const Texture& destination) override {
    if (!Enter() || !destination.Desc().target || &destination == &CurrentTarget()) return;
    const Texture& source = CurrentTarget();
    raster.DropScissor();
    bindings.BindFramebuffers(Framebuffer(source), Framebuffer(destination));
    Stretch(SpanIn(source, area), SpanIn(destination, WholeOf(destination)));
  }

  bool ReadPixels(const Rect& area, std::span<Argb> pixels) override {
    if (!Enter() || !Contains(WholeOf(CurrentTarget()), area)) return false;
    if (pixels.size() < static_cast<size_t>(area.width) * area.height) return false;
    BindTarget();
    const bool upright = IsWindow(CurrentTarget());
    const Rect rows = upright ? gl::FromBottom(area, RowsOf(CurrentTarget())) : area;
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
    const std::optional<host::Size> fitting = FittingWindow();
    if (!windowHolds || shown != AllOf(windowSize) || fitting != windowSize) {
      raster.DropScissor();
      // The back buffer takes the picture from the window, for the frames that follow to be drawn into it.
      if (windowHolds) LeaveWindow();
      const host::Size size = context.window.DrawableSize();
      bindings.BindFramebuffers(textures.Framebuffer(*backBuffer), 0);
      Stretch(SpanOf(shown, backBuffer->Height(), false), SpanOf(AllOf(size), size.height, true));
    }
    context.window.SwapBuffers();
    if (handover) handover->HandOn();
    // The window now shows that area of the back buffer at its size, or the back buffer keeps the picture.
    HoldInWindow(fitting && shown == AllOf(*fitting) ? fitting : std::nullopt);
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
    // A window given another size gets a new buffer: the picture goes on in the back buffer.
    if (windowHolds && FittingWindow() != windowSize) LeaveWindow();
    return IsReady();
  }

  const Texture& CurrentTarget() const { return Target() ? *Target() : *backBuffer; }

  static Rect AllOf(host::Size size) { return {0, 0, size.width, size.height}; }

  // The window's size, where it can hold the top left of the back buffer's picture: the part that is shown when the
  // window is smaller, as it is while it may grow.
  std::optional<host::Size> FittingWindow() const {
    const host::Size size = context.window.GlBufferSize();
    const bool fits = size.width > 0 && size.height > 0 && size.width <= backBuffer->Width() &&
                      size.height <= backBuffer->Height() && size == context.window.DrawableSize();
    return windowCanHold && fits ? std::optional(size) : std::nullopt;
  }
  void HoldInWindow(std::optional<host::Size> size) {
    windowHolds = size.has_value();
    windowSize = size.value_or(host::Size{});
  }
  bool IsWindow(const Texture& target) const { return windowHolds && &target == backBuffer.get(); }
  // The rows of a target, as OpenGL counts them.
  int RowsOf(const Texture& target) const { return IsWindow(target) ? windowSize.height : target.Height(); }
  GLuint Framebuffer(const Texture& target) { return IsWindow(target) ? 0 : textures.Framebuffer(target); }
  Span SpanIn(const Texture& target, const Rect& area) const { return SpanOf(area, RowsOf(target), IsWindow(target)); }

  void BindTarget() {
    const Texture& target = CurrentTarget();
    const GLuint framebuffer = Framebuffer(target);
    // What was drawn into the last target goes to the rasteriser as the target changes.
    if (handover && std::exchange(drawnInto, framebuffer) != framebuffer) handover->HandOn();
    bindings.BindFramebuffers(framebuffer, framebuffer);
    raster.SetTarget(RowsOf(target), IsWindow(target));
  }

  void LeaveWindow() {
    raster.DropScissor();
    bindings.BindFramebuffers(0, textures.Framebuffer(*backBuffer));
    const Rect window = AllOf(windowSize);
    Stretch(SpanOf(window, window.height, true), SpanOf(window, backBuffer->Height(), false));
    HoldInWindow(std::nullopt);
  }

  void ClearWindow() {
    BindTarget();
    raster.Clear(std::nullopt, {.color = Argb{}, .depth = 1.0f, .stencil = 0});
  }

  // Whatever is not a target is copied again when it is next drawn with, and the back buffer is emptied.
  void DropTargets() override {
    Enter();
    copies.Clear();
    bindings.Forget();
    if (windowHolds) ClearWindow();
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
  gl::FencedDriver fences;
  std::optional<gl::Handover> handover;  // on a software rasteriser
  std::optional<GLuint> drawnInto;       // the framebuffer
  const bool windowCanHold;              // on a software rasteriser, with a window that is like a back buffer
  bool windowHolds = false;              // the back buffer's picture, drawn into the window
  host::Size windowSize;                 // while it does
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

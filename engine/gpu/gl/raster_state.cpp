/*
 * Turns the engine's render states into OpenGL calls, and holds the draw states last sent so that
 * an unchanged one costs no call. Apply goes through the states of a draw. Viewport and scissor
 * are held in the engine's rows and converted by InRows as they are sent, which is why SetTarget
 * has to send them again for a new target. Clear departs from the held scissor for a moment and
 * then restores it.
 */
#include "engine/gpu/gl/raster_state.h"

#include "engine/gpu/gl/bindings.h"

namespace gpu::gl {
namespace {

// In the order of Compare and of Blend.
constexpr std::array<GLenum, 8> kCompares = {GL_NEVER,   GL_LESS,     GL_EQUAL,  GL_LEQUAL,
                                             GL_GREATER, GL_NOTEQUAL, GL_GEQUAL, GL_ALWAYS};
constexpr std::array<GLenum, 8> kBlendFactors = {GL_ZERO,      GL_ONE,
                                                 GL_SRC_COLOR, GL_ONE_MINUS_SRC_COLOR,
                                                 GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA,
                                                 GL_DST_COLOR, GL_ONE_MINUS_DST_COLOR};

// Turns a bias in units of depth into steps of a 24-bit depth buffer: 0.0001 becomes about 1678
// steps.
constexpr float kDepthSteps = 1 << 24;

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

void Switch(GLenum capability, bool& held, bool on) {
  if (Changes(held, on)) Switch(capability, on);
}

}  // namespace

void RasterState::SetTarget(int height, bool drawnUpright) {
  if (height == targetHeight && drawnUpright == upright) return;
  targetHeight = height;
  // Counted from the window's top, its rows take the picture as every target does, with the same rule for the pixels
  // on a triangle's edge and the same front.
  if (Changes(upright, drawnUpright)) glClipControl(upright ? GL_UPPER_LEFT : GL_LOWER_LEFT, GL_NEGATIVE_ONE_TO_ONE);
  // The held rectangle is the same, but its rows depend on the height and on the way up, so it is
  // sent without a comparison.
  SendViewport();
  if (scissor) SendScissor();
}

void RasterState::Apply(const State& state, bool opaque) {
  SetViewport(state.viewport);
  SetDepth(state.depth);
  SetBlending(state.blending, opaque);
  SetCull(state.cull);
  if (Changes(fill, state.fill)) glPolygonMode(GL_FRONT_AND_BACK, fill == Fill::kSolid ? GL_FILL : GL_LINE);
  Switch(GL_CLIP_DISTANCE0, clip, state.clipPlane.enabled);
  SetScissor(state.scissor);
}

void RasterState::Clear(const std::optional<Rect>& area, const ClearValues& values) {
  // An empty area clears nothing; going on would hand it to glScissor, which rejects negative
  // sizes.
  if (area && (area->width <= 0 || area->height <= 0)) return;
  GLbitfield buffers = 0;
  if (values.color) {
    const Vec4 color = Unpack(*values.color);
    glClearColor(color[0], color[1], color[2], color[3]);
    buffers |= GL_COLOR_BUFFER_BIT;
  }
  // No draw reads the stencil, so it is cleared along with the depth: keeping it would cost a masked write.
  if (values.depth || values.stencil) {
    glClearStencil(values.stencil.value_or(0));
    buffers |= GL_STENCIL_BUFFER_BIT;
  }
  if (values.depth) {
    // glClear obeys the depth mask. Going through the held value lets the next depth-tested draw
    // turn writing off again.
    SetDepthWrite(true);
    glClearDepth(*values.depth);
    buffers |= GL_DEPTH_BUFFER_BIT;
  }
  if (area) {
    glEnable(GL_SCISSOR_TEST);
    const Rect rows = InRows(*area);
    glScissor(rows.x, rows.y, rows.width, rows.height);
  } else if (scissor) {
    // A scissor left on would confine a clear of the whole target.
    glDisable(GL_SCISSOR_TEST);
  }
  glClear(buffers);
  // Back to the scissor of the draws.
  if (area || scissor) {
    Switch(GL_SCISSOR_TEST, scissor.has_value());
    if (scissor) SendScissor();
  }
}

void RasterState::DropScissor() { SetScissor(std::nullopt); }

// For an upright target 600 high, an area at y 10 and 100 high starts at row 600 - 10 - 100 = 490
// from the bottom.
Rect RasterState::InRows(const Rect& area) const { return upright ? FromBottom(area, targetHeight) : area; }

void RasterState::SetViewport(const Viewport& wanted) {
  if (Changes(viewport, wanted)) SendViewport();
}

void RasterState::SendViewport() {
  const Rect rows = InRows(viewport.rect);
  glViewport(rows.x, rows.y, rows.width, rows.height);
  glDepthRange(viewport.minZ, viewport.maxZ);
}

void RasterState::SendScissor() {
  const Rect rows = InRows(*scissor);
  glScissor(rows.x, rows.y, rows.width, rows.height);
}

void RasterState::SetDepth(const Depth& depth) {
  // A test that passes everything and writes nothing has no effect, so it is left off. One that
  // writes must stay on even for kAlways, because OpenGL writes no depth while the test is
  // disabled.
  Switch(GL_DEPTH_TEST, depthTest, depth.test && (depth.write || depth.compare != Compare::kAlways));
  // The other depth states mean nothing without the test. They keep their held values, and are
  // compared again at the next draw that tests.
  if (!depthTest) return;
  SetDepthWrite(depth.write);
  if (Changes(depthCompare, depth.compare)) glDepthFunc(kCompares[static_cast<size_t>(depthCompare)]);
  if (Changes(depthBias, depth.bias)) {
    Switch(GL_POLYGON_OFFSET_FILL, depthBias != 0);
    Switch(GL_POLYGON_OFFSET_LINE, depthBias != 0);
    glPolygonOffset(0, depthBias * kDepthSteps);
  }
}

void RasterState::SetDepthWrite(bool on) {
  if (Changes(depthWrite, on)) glDepthMask(on);
}

void RasterState::SetBlending(const Blending& blending, bool opaque) {
  const std::pair factors(blending.source, blending.dest);
  // One and zero give the source as it is. So do source alpha and its inverse when alpha is 1:
  // source * 1 + target * 0. Blending can then stay off, which spares reading the target.
  const bool replaces = factors == std::pair(Blend::kOne, Blend::kZero) ||
                        (opaque && factors == std::pair(Blend::kSrcAlpha, Blend::kInvSrcAlpha));
  Switch(GL_BLEND, blend, blending.enabled && !replaces);
  if (blend && Changes(blendFactors, factors))
    glBlendFunc(kBlendFactors[static_cast<size_t>(factors.first)], kBlendFactors[static_cast<size_t>(factors.second)]);
}

void RasterState::SetScissor(const std::optional<Rect>& area) {
  if (!Changes(scissor, area)) return;
  Switch(GL_SCISSOR_TEST, scissor.has_value());
  if (scissor) SendScissor();
}

// With the picture upside down, OpenGL's counter-clockwise front is the engine's clockwise one.
void RasterState::SetCull(Cull cull) {
  // The side is compared only while culling is on, so held and driver still agree after draws
  // without culling.
  Switch(GL_CULL_FACE, culling, cull != Cull::kNone);
  if (culling && Changes(culled, cull)) glCullFace(cull == Cull::kClockwise ? GL_FRONT : GL_BACK);
}

}  // namespace gpu::gl

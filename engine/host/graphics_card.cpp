/*
 * Makes a short-lived window with a GL context of its own, reads the driver's strings and limits
 * through it, and lets the window go on return.
 */
#include "engine/host/graphics_card.h"

#include <epoxy/gl.h>

#include "engine/host/window.h"

namespace host {
namespace {

std::string GlText(GLenum name) {
  const GLubyte* text = glGetString(name);
  return text ? reinterpret_cast<const char*>(text) : "";
}

}  // namespace

std::optional<GraphicsCard> QueryGraphicsCard() {
  // Declared before the probe, so it is destroyed after it.
  const GlContextKeeper keeper;
  Window probe("");
  if (!probe.CreateGlContext()) return std::nullopt;
  GraphicsCard card = {.description = GlText(GL_RENDERER), .driver = GlText(GL_VENDOR)};
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &card.maxTextureSize);
  glGetIntegerv(GL_MAX_TEXTURE_IMAGE_UNITS, &card.maxTextures);
  return card;
}

}  // namespace host

/*
 * Keeps an OpenGL texture for each engine texture it is asked for, with a framebuffer as well for
 * a target, and binds it along with a matching sampler. Bind and Framebuffer both go through
 * UpToDate, which uploads on a change and creates a target's framebuffer after its first upload.
 * Upload also finds out whether all of the images are opaque, and Bind hands that on to its
 * caller. Sampler objects are shared between textures through a list searched by their settings.
 */
#include "engine/gpu/gl/textures.h"

#include <algorithm>

#include "engine/gpu/dxt.h"

namespace gpu::gl {
namespace {

struct GlFormat {
  GLenum stored = 0;
  // Stays 0 for the compressed formats, whose blocks are uploaded without a pixel layout.
  GLenum given = 0;
  std::array<GLint, 4> swizzle = {GL_RED, GL_GREEN, GL_BLUE, GL_ALPHA};
};

// In the order of Format.
constexpr std::array<GlFormat, 7> kFormats = {{
    {GL_RGBA8, GL_BGRA},
    {GL_RGB8, GL_BGRA},
    {GL_R8, GL_RED, {GL_ZERO, GL_ZERO, GL_ZERO, GL_RED}},
    {GL_R8, GL_RED, {GL_RED, GL_RED, GL_RED, GL_ONE}},
    {GL_COMPRESSED_RGBA_S3TC_DXT1_EXT},
    {GL_COMPRESSED_RGBA_S3TC_DXT3_EXT},
    {GL_COMPRESSED_RGBA_S3TC_DXT5_EXT},
}};

const GlFormat& GlFormatOf(Format format) { return kFormats[static_cast<size_t>(format)]; }
GLenum KindOf(const Texture& texture) { return texture.Desc().cube ? GL_TEXTURE_CUBE_MAP : GL_TEXTURE_2D; }

// Alpha is the last of each pixel's four bytes. An image without pixels proves nothing and counts
// as not opaque, as do alpha-only images and blocks left compressed.
bool IsOpaque(Format format, std::span<const std::byte> pixels) {
  if (format != Format::kArgb8) return format == Format::kXrgb8 || format == Format::kL8;
  for (size_t alpha = 3; alpha < pixels.size(); alpha += sizeof(Argb))
    if (pixels[alpha] != std::byte{0xFF}) return false;
  return !pixels.empty();
}

GLint WrapMode(Address address) { return address == Address::kWrap ? GL_REPEAT : GL_CLAMP_TO_EDGE; }

GLuint CreateSampler(const Sampler& sampler) {
  const bool point = sampler.minFilter == Filter::kPoint;
  const GLint twoLevels = point ? GL_NEAREST_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_LINEAR;
  const GLint oneLevel = point ? GL_NEAREST_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_NEAREST;
  const GLint withMipmaps = sampler.nearestLevel ? oneLevel : twoLevels;
  const GLint withoutMipmaps = point ? GL_NEAREST : GL_LINEAR;
  GLuint name = 0;
  glGenSamplers(1, &name);
  glSamplerParameteri(name, GL_TEXTURE_MIN_FILTER, sampler.mipmaps ? withMipmaps : withoutMipmaps);
  glSamplerParameteri(name, GL_TEXTURE_MAG_FILTER, sampler.magFilter == Filter::kPoint ? GL_NEAREST : GL_LINEAR);
  glSamplerParameteri(name, GL_TEXTURE_WRAP_S, WrapMode(sampler.addressU));
  glSamplerParameteri(name, GL_TEXTURE_WRAP_T, WrapMode(sampler.addressV));
  glSamplerParameterf(name, GL_TEXTURE_LOD_BIAS, sampler.lodBias);
  if (sampler.maxAnisotropy > 1) glSamplerParameterf(name, GL_TEXTURE_MAX_ANISOTROPY_EXT, sampler.maxAnisotropy);
  return name;
}

}  // namespace

// The names of framebuffer and depth stay 0 where they are not needed, and OpenGL ignores 0 when
// deleting. The context must still be current when this is destroyed.
struct Textures::Object : DeviceObject {
  Object() { glGenTextures(1, &texture); }
  ~Object() override {
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &depth);
    glDeleteTextures(1, &texture);
  }

  GLuint texture = 0;
  GLuint framebuffer = 0;
  GLuint depth = 0;
  bool opaque = false;
};

bool Textures::Bind(int unit, const Texture& texture, const Sampler& sampler) {
  const Object& object = UpToDate(texture);
  bindings.BindTexture(unit, KindOf(texture), object.texture);

  // Leaving out what makes no difference spares a software rasteriser work for every pixel.
  Sampler least = sampler;
  // Goes first, since the next test depends on whether mipmaps are left in use.
  if (texture.Desc().levels == 1) least.mipmaps = false;
  // Without mipmaps the level of detail merely chooses between the two filters, so a bias changes
  // nothing when they are the same.
  if (!least.mipmaps && least.minFilter == least.magFilter) least.lodBias = 0;
  if (least.minFilter != Filter::kAnisotropic || !options.anisotropicFilter) least.maxAnisotropy = 1;
  if (texture.Desc().cube) least.addressU = least.addressV = Address::kClamp;
  bindings.BindSampler(unit, SamplerFor(least));
  return object.opaque;
}

GLuint Textures::Framebuffer(const Texture& target) { return UpToDate(target).framebuffer; }

Textures::Object& Textures::UpToDate(const Texture& texture) {
  Object& object = copies.Of<Object>(texture);
  // Once a target has its framebuffer, its picture is the one drawn on the graphics side, and
  // uploading again would overwrite it.
  if (CopyTable::TakeChange(texture) && object.framebuffer == 0) {
    Upload(texture, object);
    if (texture.Desc().target) CreateFramebuffer(texture, object);
  }
  return object;
}

void Textures::Upload(const Texture& texture, Object& object) {
  const TextureDesc& desc = texture.Desc();
  const GLenum kind = KindOf(texture);
  bindings.BindTextureToFill(kind, object.texture);
  // OpenGL otherwise expects levels down to 1x1, and a texture with fewer would be incomplete when
  // read with mipmaps.
  glTexParameteri(kind, GL_TEXTURE_MAX_LEVEL, desc.levels - 1);
  glTexParameteriv(kind, GL_TEXTURE_SWIZZLE_RGBA, GlFormatOf(desc.format).swizzle.data());
  // Rows follow each other without padding: an L8 row of 3 pixels takes 3 bytes, where the default
  // alignment would step by 4.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);

  std::vector<Argb> scratch;
  // The &= below evaluates its right side every time, so the images after one with transparency
  // are still uploaded.
  object.opaque = true;
  for (int face = 0; face < (desc.cube ? kCubeFaces : 1); ++face)
    for (int level = 0; level < desc.levels; ++level) object.opaque &= UploadImage(texture, level, face, scratch);
}

bool Textures::UploadImage(const Texture& texture, int level, int face, std::vector<Argb>& scratch) const {
  const GLenum image = texture.Desc().cube ? GL_TEXTURE_CUBE_MAP_POSITIVE_X + face : GL_TEXTURE_2D;
  const int width = texture.Width(level), height = texture.Height(level);
  Format format = texture.Desc().format;
  std::span<const std::byte> pixels = texture.Pixels(level, face);

  // From here on the image is treated as plain ARGB, which also lets IsOpaque look at the decoded
  // alphas. The pixels then lie in `scratch`, which the next image overwrites.
  if (IsCompressed(format) && !options.keepDxtPacked) {
    scratch.resize(static_cast<size_t>(width) * height);
    DecodeDxt(format, pixels, width, height, scratch);
    format = Format::kArgb8;
    pixels = std::as_bytes(std::span(scratch));
  }
  const GlFormat& as = GlFormatOf(format);
  if (IsCompressed(format))
    glCompressedTexImage2D(image, level, as.stored, width, height, 0, static_cast<GLsizei>(pixels.size()),
                           pixels.data());
  else
    glTexImage2D(image, level, static_cast<GLint>(as.stored), width, height, 0, as.given, GL_UNSIGNED_BYTE,
                 pixels.data());
  return IsOpaque(format, pixels);
}

void Textures::CreateFramebuffer(const Texture& target, Object& object) {
  // Drawing is confined to the area that all attachments cover, so a shared depth buffer must be
  // at least as large as the target. With a back buffer of 800x600, a 1024x512 target needs its
  // own, being wider.
  const bool fitsSharedDepth = target.Width() <= backBuffer.Width() && target.Height() <= backBuffer.Height();
  if (target.Desc().ownDepth || !fitsSharedDepth) {
    glGenRenderbuffers(1, &object.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, object.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, target.Width(), target.Height());
  }
  // Fetched before this framebuffer is bound, as bringing the back buffer up to date may bind
  // another.
  const GLuint depth = object.depth != 0 ? object.depth : UpToDate(backBuffer).depth;

  glGenFramebuffers(1, &object.framebuffer);
  bindings.BindFramebuffers(object.framebuffer, object.framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, object.texture, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth);
  glClearBufferfv(GL_COLOR, 0, Vec4{}.data());
}

// Bind has already evened out settings that make no difference, so samplers that differ just in
// those find the same entry here.
GLuint Textures::SamplerFor(const Sampler& sampler) {
  for (const auto& [settings, name] : samplers)
    if (settings == sampler) return name;
  return samplers.emplace_back(sampler, CreateSampler(sampler)).second;
}

}  // namespace gpu::gl

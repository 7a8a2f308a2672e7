/*
 * Loads DDS files into textures shared by name, keeps the default texture and hands textures to
 * the kernel's stages and targets. Load goes through CreateFromDds, which can return a texture
 * from gTextures before it turns to the file. ReadDds checks and parses the file, makes the
 * texture with Create and copies the surfaces into it. The constructor links a texture into
 * gTextures, and the destructor clears the bare pointers that the default and the material slots
 * hold.
 */
#include "engine/render/texture/texture.h"

#include <algorithm>

#include "engine/platform/files/file.h"
#include "engine/platform/files/path_text.h"
#include "engine/platform/log.h"
#include "engine/render/image/dds.h"
#include "engine/render/kernel/device.h"
#include "engine/render/kernel/stage.h"
#include "engine/render/material/material_slots.h"
#include "engine/render/texture/device_texture.h"

constinit ResList<I3DTEXTURE2> gTextures;

namespace {

I3DTEXTURE2* defaultTexture = nullptr;

void CopySurfaces(const DdsImage& image, gpu::Texture& texture) {
  // A cube file that is loaded as a plain texture gives its first face alone.
  const int faces = texture.Desc().cube ? image.faceCount : 1;
  for (int face = 0; face < faces; ++face) {
    for (int level = 0; level < image.levelCount; ++level) {
      const std::span<std::byte> texels = texture.Pixels(level, face);
      // The bytes go over in one run without regard to pitch, so both sides must have the same
      // layout. ReadDds creates the texture with the image's own size, format and level count for
      // this.
      if (!texels.empty()) std::ranges::copy(std::as_bytes(image.Surface(face, level)), texels.begin());
    }
  }
  texture.MarkChanged();
}

ResRef<I3DTEXTURE2> ReadDds(const std::string& path, std::string_view name, int flags) {
  const std::optional<Bytes> file = SlLoadFile(path);
  if (!file) {
    SlLog(SLLOG_D3D, "(WARN) I3DTEXTURE2::CreateFromDds(%s): File not found!\n", path.c_str());
    return nullptr;
  }
  if (!HasDdsMagic(*file)) {
    SlLog(SLLOG_D3D, "(WARN) D3dTexFromDdsNEW(%s): DDS magic number failed!\n", path.c_str());
    return nullptr;
  }
  const std::optional<DdsImage> image = ParseDds(*file);
  // kTexCube demands a file with all the faces of a cube; without the flag the number of faces
  // does not matter.
  if (!image || (flags & kTexCube && image->faceCount != gpu::kCubeFaces)) {
    SlLog(SLLOG_D3D, "(WARN) I3DTEXTURE2::CreateFromDds(%s): damaged or unsupported file!\n", path.c_str());
    return nullptr;
  }

  ResRef<I3DTEXTURE2> texture =
      I3DTEXTURE2::Create(image->width, image->height, image->format, image->levelCount, name, flags);
  if (texture) CopySurfaces(*image, *texture->DeviceTexture());
  return texture;
}

bool IsTarget(const I3DTEXTURE2* texture) { return texture && texture->Flags() & kTexRenderTarget; }

}  // namespace

I3DTEXTURE2::I3DTEXTURE2(const gpu::TexturePtr& texture, int format, std::string_view name, int flags)
    : texture(texture), width(texture->Width()), height(texture->Height()), format(format), flags(flags) {
  SetName(name);
  Link(gTextures);
}

I3DTEXTURE2::~I3DTEXTURE2() {
  if (defaultTexture == this) defaultTexture = nullptr;
  // The material slots hold no reference, so without this they would go on pointing at a dead
  // texture.
  std::ranges::replace(gMaterialSlots.textures, this, nullptr);
}

ResRef<I3DTEXTURE2> I3DTEXTURE2::Load(std::string_view path, std::string_view name, int flags) {
  ResRef<I3DTEXTURE2> texture = CreateFromDds(SlSetExt(path, "dds"), flags, name);
  // With kTexNoDefault the null itself is returned. The default keeps its own name, so the name
  // that failed is not in gTextures and the next Load tries the file again. The result can still
  // be null when no default is set.
  return texture || flags & kTexNoDefault ? texture : ResRef(defaultTexture);
}

ResRef<I3DTEXTURE2> I3DTEXTURE2::CreateFromDds(std::string_view path, int flags, std::string_view name) {
  // Comes before the search, so that the search uses the very name under which the texture would
  // be linked.
  if (name.empty()) name = SlGetFileTitle(path);
  // Without kTexReuse the file is read again, and a second texture of the same name joins the
  // list.
  if (flags & kTexReuse)
    if (ResRef<I3DTEXTURE2> loaded = Find(name, gTextures)) return loaded;
  return flags & kTexCube ? CreateCubeFromFile(name, flags, path) : ReadDds(std::string(path), name, flags);
}

ResRef<I3DTEXTURE2> I3DTEXTURE2::CreateCubeFromFile(std::string_view name, int flags, std::string_view path) {
  // The flag is added for callers that come here directly, as ReadDds and Create go by it.
  ResRef<I3DTEXTURE2> cube = ReadDds(std::string(path), name, flags | kTexCube);
  // Every cube map reports this format, so that nothing takes it for a texture that can be painted.
  if (cube) cube->format = TEXFMT_DXT1;
  return cube;
}

ResRef<I3DTEXTURE2> I3DTEXTURE2::Create(int width, int height, int format, int levels, std::string_view name,
                                        int flags) {
  const gpu::TexturePtr texture = CreateDeviceTexture(width, height, format, levels, name, flags);
  if (!texture) return nullptr;
  return ResRef<I3DTEXTURE2>::Adopt(new I3DTEXTURE2(texture, format, name, flags));
}

void I3DTEXTURE2::SetDefault(I3DTEXTURE2* texture) { defaultTexture = texture; }

I3DTEXTURE2* I3DTEXTURE2::Default() { return defaultTexture; }

// The lock carries this object's format and not the device's. For a cube map that is TEXFMT_DXT1,
// so WriteTexels turns it down.
int I3DTEXTURE2::Lock(int level, TEXTURELOCK& lock) {
  if (LockDeviceTexture(*texture, level, format, lock)) return 0;
  SlLog(SLLOG_D3D, "I3DTEXTURE2:Lock() ERROR could not lock texture!\n");
  return -1;
}

int I3DTEXTURE2::Unlock(int level) { return UnlockDeviceTexture(*texture, level) ? 0 : -1; }

void D3dSetTexture(int stage, const I3DTEXTURE2* texture) {
  if (texture)
    D3dBindTexture(stage, texture->DeviceTexture());
  else
    D3dBindTexture(stage, nullptr);
}

// IsTarget is false for null too, so the pointer is followed only when there is a texture.
int D3dSetRenderTarget(const I3DTEXTURE2* target) {
  return IsTarget(target) ? D3dSetRenderTarget(target->DeviceTexture()) : -1;
}

int D3dCopyBackBuffer(const I3DTEXTURE2* target) {
  return IsTarget(target) ? D3dCopyBackBuffer(*target->DeviceTexture()) : -1;
}

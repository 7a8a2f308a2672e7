#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/platform/managed_res.h"
#include "engine/render/texture/texture_format.h"

namespace gpu {
class Texture;
}

// For loading and creating.
enum TextureFlag {
  kTexReuse = 0x01,         // shares a loaded texture of the same name
  kTexRenderTarget = 0x04,  // its owner releases it when the device is lost and creates it again after the reset
  kTexNoDefault = 0x08,     // a file that does not load gives null
  kTexCube = 0x10,
  kTexDepthBuffer = 0x20,  // of a render target; without it, it shares the back buffer's
};

// The texels of one mip level, top row first.
struct TEXTURELOCK {
  uint8_t* bits = nullptr;
  int width = 0;
  int height = 0;
  int pitch = 0;  // bytes of one row of texels, or of blocks
  int format = TEXFMT_NONE;
};

// A texture that is shared by name.
class I3DTEXTURE2 : public MANAGEDRES {
 public:
  // Loads the DDS file of that path, whatever extension the path has. Without a name, it is named by the file's title.
  // The default texture stands in for a file that does not load.
  static ResRef<I3DTEXTURE2> Load(std::string_view path, std::string_view name, int flags);
  static ResRef<I3DTEXTURE2> Load(std::string_view path, int flags = kTexReuse) { return Load(path, {}, flags); }

  // These give null on failure.
  static ResRef<I3DTEXTURE2> CreateFromDds(std::string_view path, int flags, std::string_view name = {});
  static ResRef<I3DTEXTURE2> CreateCubeFromFile(std::string_view name, int flags, std::string_view path);
  // A texture of zeros. 0 levels means all of them.
  static ResRef<I3DTEXTURE2> Create(int width, int height, int format, int levels, std::string_view name,
                                    int flags = 0);

  // Takes no reference: there is no default any more once that texture dies.
  static void SetDefault(I3DTEXTURE2* texture);
  static I3DTEXTURE2* Default();

  // For reading and painting; the device sees the changes after Unlock. 0, or -1 for a level that is not there and
  // for a render target.
  int Lock(int level, TEXTURELOCK& lock);
  int Unlock(int level);

  int Width() const { return width; }
  int Height() const { return height; }
  int Format() const { return format; }
  int Flags() const { return flags; }
  bool IsCube() const { return flags & kTexCube; }
  const std::shared_ptr<gpu::Texture>& DeviceTexture() const { return texture; }

 private:
  I3DTEXTURE2(const std::shared_ptr<gpu::Texture>& texture, int format, std::string_view name, int flags);
  ~I3DTEXTURE2() override;

  std::shared_ptr<gpu::Texture> texture;
  int width = 0;
  int height = 0;
  int format = TEXFMT_NONE;
  int flags = 0;
};

extern ResList<I3DTEXTURE2> gTextures;

// The kernel's operations on targets, for a texture created with kTexRenderTarget. -1 for any other, and for null.
int D3dSetRenderTarget(const I3DTEXTURE2* target);
int D3dCopyBackBuffer(const I3DTEXTURE2* target);

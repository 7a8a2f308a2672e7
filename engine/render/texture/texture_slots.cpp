/*
 * Keeps a table of numbered, reference-counted textures and lets a frame be drawn into one of
 * them. D3dTexCreate fills a free slot, and the functions that take a slot number find it again
 * through SlotInUse. The stages in gRenderState remember slot numbers, so freeing a slot or the
 * table clears them there as well. D3dBeginRenderToTexture saves the target and gD3d in capture
 * and draws to a temporary target; D3dEndRenderToTexture copies the result out and puts both back.
 */
#include "engine/render/texture/texture_slots.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/platform/convert.h"
#include "engine/platform/log.h"
#include "engine/platform/timer.h"
#include "engine/render/image/image.h"
#include "engine/render/kernel/device.h"
#include "engine/render/kernel/stage.h"
#include "engine/render/texture/device_texture.h"

namespace {

constexpr size_t kMaxSlotName = 127;

struct D3DTEXSLOT {
  int refCount = 0;  // 0 while free
  int format = TEXFMT_NONE;
  std::string name;
  uint64_t lastUse = 0;  // SlTimeMs at the last D3dTexSet
  gpu::TexturePtr texture;
};

// A frame that is being drawn for a slot, and what to go back to after it.
struct Capture {
  // Shares ownership, so the texture outlives its slot if that is released before the capture
  // ends.
  gpu::TexturePtr destination;
  gpu::TexturePtr savedTarget;
  D3DDEVICESTATE savedSizes;
};

std::vector<D3DTEXSLOT> slots;
std::optional<Capture> capture;

// Null for a number outside the table and for a free slot, so callers need just one test.
D3DTEXSLOT* SlotInUse(int slot) { return IsIndexOf(slot, slots) && slots[slot].refCount > 0 ? &slots[slot] : nullptr; }

int ImageFormatOf(int textureFormat) {
  switch (textureFormat) {
    case TEXFMT_A8R8G8B8:
    case TEXFMT_X8R8G8B8:
      return IMGFMT_A8R8G8B8;
    case TEXFMT_A8:
      return IMGFMT_A8;
    case TEXFMT_L8:
      return IMGFMT_L8;
    default:
      return IMGFMT_NONE;
  }
}

}  // namespace

int D3dTexTableInit(int count) {
  // Tested before the old table is dropped, so a negative count leaves everything as it was. A
  // count of 0 is accepted and gives a table in which D3dTexCreate finds no slot.
  if (count < 0) return -1;
  D3dTexTableFree();
  slots.resize(count);
  return 0;
}

void D3dTexTableFree() {
  slots.clear();
  // A capture that is still open is forgotten and not ended: its target and sizes are not put
  // back.
  capture.reset();
  for (STAGESTATE& stage : gRenderState.stages) stage.textureSlot = -1;
}

int D3dTexCreate(int width, int height, int format, int levels, std::string_view name, bool renderTarget) {
  // The lowest free number wins: with slots 0 and 2 in use, the result is 1. A full table is
  // noticed before a texture is made.
  const auto slot = std::ranges::find(slots, 0, &D3DTEXSLOT::refCount);
  if (slot == slots.end()) return -1;
  const gpu::TexturePtr texture =
      CreateDeviceTexture(width, height, format, levels, name, renderTarget ? kTexRenderTarget : 0);
  if (!texture) return -1;
  *slot = {.refCount = 1, .format = format, .name = std::string(name.substr(0, kMaxSlotName)), .texture = texture};
  return static_cast<int>(slot - slots.begin());
}

int D3dTexRelease(int slot) {
  D3DTEXSLOT* entry = SlotInUse(slot);
  if (!entry) return -1;
  if (--entry->refCount > 0) return entry->refCount;
  *entry = {};
  // A later D3dTexCreate may give this number to another texture, and a stage that still named it
  // would then seem to hold that one.
  for (STAGESTATE& stage : gRenderState.stages)
    if (stage.textureSlot == slot) stage.textureSlot = -1;
  return 0;
}

int D3dTexSet(int stage, int slot) {
  if (slot < 0) return 0;
  D3DTEXSLOT* entry = SlotInUse(slot);
  if (!entry) {
    D3dBindTexture(stage, nullptr);
    return -1;
  }
  D3dBindTexture(stage, entry->texture, slot);
  entry->lastUse = SlTimeMs();
  return 0;
}

int D3dTextureLock(int slot, int level, TEXTURELOCK& lock) {
  const D3DTEXSLOT* entry = SlotInUse(slot);
  if (entry && LockDeviceTexture(*entry->texture, level, entry->format, lock)) return 0;
  SlLog(SLLOG_D3D, "D3dTextureLock(%i): ERROR could not lock texture!\n", slot);
  return -1;
}

int D3dTexLockImage(int slot, int level, IMGBUF& image) {
  TEXTURELOCK lock;
  if (D3dTextureLock(slot, level, lock) != 0) return -1;
  const int format = ImageFormatOf(lock.format);
  // The image points at the locked texels themselves. What is painted through it is reported to
  // the device by D3dTextureUnlock for the same slot and level.
  image = {lock.width, lock.height, lock.pitch, format, ImgBytesPerPixel(format), lock.bits, false, nullptr};
  return 0;
}

int D3dTextureUnlock(int slot, int level) {
  const D3DTEXSLOT* entry = SlotInUse(slot);
  return entry && UnlockDeviceTexture(*entry->texture, level) ? 0 : -1;
}

int D3dBeginRenderToTexture(int slot) {
  const D3DTEXSLOT* entry = SlotInUse(slot);
  // The 32-bit format is needed because the end of the capture writes the pixels straight into the
  // slot's texels as gpu::Argb.
  if (capture || !entry || ImageFormatOf(entry->format) != IMGFMT_A8R8G8B8 || entry->texture->Desc().target) return -1;

  const int width = entry->texture->Width();
  const int height = entry->texture->Height();
  // Must come before the lines below, which overwrite the sizes in gD3d and the device's target.
  capture = {entry->texture, D3dDevice().Target(), gD3d};
  gD3d.renderWidth = gD3d.backBufferWidth = width;
  gD3d.renderHeight = gD3d.backBufferHeight = height;
  // The slot's texture is no render target, so the frame is drawn into a temporary one of the same
  // size.
  D3dBindTarget(gpu::Texture::Create({.width = width, .height = height, .target = true, .ownDepth = true}));
  return 0;
}

int D3dEndRenderToTexture() {
  if (!capture) return -1;
  gpu::Texture& destination = *capture->destination;
  const std::span<std::byte> texels = destination.Pixels();
  const std::span pixels(reinterpret_cast<gpu::Argb*>(texels.data()), texels.size() / sizeof(gpu::Argb));
  // Reads from the target that is still bound, so it has to come before the saved one returns. A
  // failed read changes the result alone; the state below is restored either way.
  const bool copied = D3dDevice().ReadPixels({0, 0, destination.Width(), destination.Height()}, pixels);
  destination.MarkChanged();

  // Restores the whole structure, so other changes made to gD3d since the beginning are undone
  // too.
  gD3d = capture->savedSizes;
  D3dBindTarget(capture->savedTarget);
  capture.reset();
  return copied ? 0 : -1;
}

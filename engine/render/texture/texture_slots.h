#pragma once

#include <string_view>

struct IMGBUF;
struct TEXTURELOCK;

// The kernel's small table of numbered textures. Results are 0, or -1 for failure and for a slot that is not in use.

int D3dTexTableInit(int count);
// May follow D3dShutdown.
void D3dTexTableFree();

// The first free slot, holding one reference; -1 when there is none or the texture cannot be made.
int D3dTexCreate(int width, int height, int format, int levels, std::string_view name, bool renderTarget = false);
// Gives the references that are left.
int D3dTexRelease(int slot);
// Puts the slot's texture on a stage. A negative slot leaves the stage alone; a free one leaves it without a texture.
int D3dTexSet(int stage, int slot);

int D3dTextureLock(int slot, int level, TEXTURELOCK& lock);
// The same as an image that borrows the texels. Its format is IMGFMT_NONE for a compressed texture.
int D3dTexLockImage(int slot, int level, IMGBUF& image);
int D3dTextureUnlock(int slot, int level);

// What is drawn between these two ends up in level 0 of a slot that is 32 bits deep and no render target. Meanwhile
// the render size and the back-buffer size are the slot's. They do not nest.
int D3dBeginRenderToTexture(int slot);
int D3dEndRenderToTexture();

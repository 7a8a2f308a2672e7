#pragma once

#include <utility>

#include "engine/platform/math/matrix.h"
#include "engine/render/kernel/render_state.h"

class I3DTEXTURE2;

// The texture stages, 0 to 7. Whatever is not set stays as the last material left it.

// A null texture samples as white. The stage keeps its texture alive until it gets another or the scene ends.
void D3dSetTexture(int stage, const I3DTEXTURE2* texture);
// The same for the device's own kind of texture, which may be that of a kernel slot.
void D3dBindTexture(int stage, const std::shared_ptr<gpu::Texture>& texture, int slot = -1);
// There is no depth map, so this leaves the stage without a texture.
inline void D3dSetShadowDepthStage(int stage) { D3dBindTexture(stage, nullptr); }

inline gpu::Stage& D3dStageSettings(int stage) { return gRenderState.pipeline.stages[stage]; }

inline void D3dSetMinFilter(int stage, gpu::Filter filter) { D3dStageSettings(stage).sampler.minFilter = filter; }
inline void D3dSetMagFilter(int stage, gpu::Filter filter) { D3dStageSettings(stage).sampler.magFilter = filter; }
inline void D3dSetAddressU(int stage, gpu::Address address) { D3dStageSettings(stage).sampler.addressU = address; }
inline void D3dSetAddressV(int stage, gpu::Address address) { D3dStageSettings(stage).sampler.addressV = address; }
void D3dSetMaxAnisotropy(int stage, int value);

inline void D3dSetColorOp(int stage, gpu::Op op) { D3dStageSettings(stage).color.op = op; }
inline void D3dSetColorArg1(int stage, gpu::Arg arg) { D3dStageSettings(stage).color.arg1 = arg; }
inline void D3dSetColorArg2(int stage, gpu::Arg arg) { D3dStageSettings(stage).color.arg2 = arg; }
inline void D3dSetAlphaOp(int stage, gpu::Op op) { D3dStageSettings(stage).alpha.op = op; }
inline void D3dSetAlphaArg1(int stage, gpu::Arg arg) { D3dStageSettings(stage).alpha.arg1 = arg; }
inline void D3dSetAlphaArg2(int stage, gpu::Arg arg) { D3dStageSettings(stage).alpha.arg2 = arg; }

// Also makes the stage read its texture at each pixel again.
inline void D3dSetTexCoordIndex(int stage, gpu::TexCoords coords) {
  D3dStageSettings(stage).coords = coords;
  D3dStageSettings(stage).perVertex = false;
}
inline void D3dSetTexTransformFlags(int stage, gpu::TexTransform use) { D3dStageSettings(stage).transform = use; }
void D3dSetTextureMatrix(int stage, const MAT4& matrix);
inline void D3dSetTextureTransform(int stage, const MAT4& matrix) { D3dSetTextureMatrix(stage, matrix); }

// One bump matrix serves all stages.
inline void D3dSetBumpEnvMat00(float value) { gRenderState.pipeline.bumpMatrix[0] = value; }
inline void D3dSetBumpEnvMat01(float value) { gRenderState.pipeline.bumpMatrix[1] = value; }
inline void D3dSetBumpEnvMat10(float value) { gRenderState.pipeline.bumpMatrix[2] = value; }
inline void D3dSetBumpEnvMat11(float value) { gRenderState.pipeline.bumpMatrix[3] = value; }

// While it lives, the stage reads its texture from the nearest mip level alone, in place of blending the two nearest:
// half the texture work on a software rasteriser. Small things that each lie at about one distance, such as plants,
// look the same either way. Make it after the material's pass has set the stage up.
class D3dNearestLevel {
 public:
  explicit D3dNearestLevel(int stage, bool on = true)
      : stage(stage), before(std::exchange(D3dStageSettings(stage).sampler.nearestLevel, on)) {}
  D3dNearestLevel(const D3dNearestLevel&) = delete;
  D3dNearestLevel& operator=(const D3dNearestLevel&) = delete;
  ~D3dNearestLevel() { D3dStageSettings(stage).sampler.nearestLevel = before; }

 private:
  int stage = 0;
  bool before = false;
};

// The setters above, a stage to a line:
//
//   using enum gpu::Arg;
//   D3dStage(0).Texture(map).Uv0().NoTransform().Wrap().Linear().ColorAndAlpha(Modulate(kDiffuse, kTexture));
//   D3dStage(1).Texture(clouds).CameraPosition().Transform(m).Color(BlendByTextureAlpha(kTexture, kCurrent)).NoAlpha();
//   D3dStage(2).Off();
class D3dStage {
 public:
  explicit D3dStage(int stage) : stage(stage) {}

  D3dStage& Texture(const I3DTEXTURE2* texture) {
    D3dSetTexture(stage, texture);
    return *this;
  }

  D3dStage& Uv0() { return Coords(gpu::TexCoords::kUv0); }
  D3dStage& Uv1() { return Coords(gpu::TexCoords::kUv1); }
  D3dStage& CameraPosition() { return Coords(gpu::TexCoords::kCameraPosition); }
  D3dStage& CameraReflection() { return Coords(gpu::TexCoords::kCameraReflection); }

  D3dStage& Transform(const MAT4& matrix, gpu::TexTransform use = gpu::TexTransform::kCount2) {
    D3dSetTexTransformFlags(stage, use);
    D3dSetTextureMatrix(stage, matrix);
    return *this;
  }
  D3dStage& NoTransform() {
    D3dSetTexTransformFlags(stage, gpu::TexTransform::kDisable);
    return *this;
  }

  // After the coordinates, which read it per pixel.
  D3dStage& PerVertex() {
    D3dStageSettings(stage).perVertex = true;
    return *this;
  }

  D3dStage& Wrap() { return Addressing(gpu::Address::kWrap); }
  D3dStage& Clamp() { return Addressing(gpu::Address::kClamp); }
  D3dStage& Point() { return Filtering(gpu::Filter::kPoint); }
  D3dStage& Linear() { return Filtering(gpu::Filter::kLinear); }

  D3dStage& Color(gpu::Combine combine) {
    D3dStageSettings(stage).color = combine;
    return *this;
  }
  D3dStage& Alpha(gpu::Combine combine) {
    D3dStageSettings(stage).alpha = combine;
    return *this;
  }
  D3dStage& ColorAndAlpha(gpu::Combine combine) { return Color(combine).Alpha(combine); }
  // Passes the alpha of the stage before on.
  D3dStage& NoAlpha() {
    D3dSetAlphaOp(stage, gpu::Op::kDisable);
    return *this;
  }
  // Ends the chain of stages here.
  void Off() {
    D3dSetColorOp(stage, gpu::Op::kDisable);
    NoAlpha();
  }

 private:
  D3dStage& Coords(gpu::TexCoords coords) {
    D3dSetTexCoordIndex(stage, coords);
    return *this;
  }
  D3dStage& Addressing(gpu::Address address) {
    D3dSetAddressU(stage, address);
    D3dSetAddressV(stage, address);
    return *this;
  }
  D3dStage& Filtering(gpu::Filter filter) {
    D3dSetMinFilter(stage, filter);
    D3dSetMagFilter(stage, filter);
    return *this;
  }

  int stage = 0;
};

#pragma once

#include <gmock/gmock.h>

#include <cstdlib>
#include <cstring>
#include <optional>

#include "engine/host/debugger.h"
#include "engine/platform/log.h"
#include "engine/render/kernel/transforms.h"
#include "engine/render/material/material.h"
#include "engine/render/material/material_library.h"
#include "engine/render/material/material_slots.h"
#include "engine/render/texture/texture.h"
#include "tests/render_support/color_matchers.h"
#include "tests/support/folders.h"

// A folder to write to, and the log kept in memory.
class FileTest : public testing::Test {
 protected:
  FileTest() { SlLogSetOutput(SLLOG_TODEBUGGER); }

  std::string PathOf(std::string_view name) const { return folder / name; }

  // Has ImageMagick write a picture of 8 x 8: red and green above, blue and white below.
  std::string ForeignQuarters(std::string_view name, const std::string& options) const {
    const std::string command =
        "convert -size 4x4 '(' xc:red xc:lime +append ')' '(' xc:blue xc:white +append ')' -append -depth 8 " +
        options + " '" + PathOf(name) + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return PathOf(name);
  }

  TempFolder folder;
  host::DebuggerRecorder log;
};

// The same with a running kernel and the material library.
class DrawingTest : public FileTest {
 protected:
  // One draw that reached the null device.
  struct Draw {
    gpu::Geometry geometry;
    std::vector<std::byte> bytes;  // of its vertex buffer, from its first vertex on

    template <class Vertex = ColorVertex>
    Vertex At(int index) const {
      Vertex vertex;
      std::memcpy(&vertex, &bytes.at(index * sizeof vertex), sizeof vertex);
      return vertex;
    }
  };

  ~DrawingTest() override { D3dMaterialsRelease(); }

  static std::string DataPath(std::string_view name) { return InstallFolder() / "Data" / name; }

  // In pixel space. Effects come from the test's own folder unless another is given.
  void Start(int width, int height, RenderFixture::Device device = RenderFixture::Device::kReal,
             const std::string& effectFolder = {}) {
    kernel.emplace(width, height, device);
    kernel->UsePixelSpace();
    D3dFxSetFolder(effectFolder.empty() ? PathOf("") : effectFolder);
    D3dMaterialsCreate();
  }

  void StartRecording() {
    Start(64, 64, RenderFixture::Device::kNull);
    kernel->Null().onDraw = [this](const gpu::State&, const gpu::Geometry& geometry) {
      const auto bytes = geometry.vertices->Bytes().subspan(geometry.firstVertex * geometry.layout.stride);
      draws.push_back({geometry, {bytes.begin(), bytes.end()}});
    };
  }

  // Each texel is color(x, y).
  static ResRef<I3DTEXTURE2> Paint(int width, int height, auto color, std::string_view name = "Painted") {
    ResRef<I3DTEXTURE2> texture = I3DTEXTURE2::Create(width, height, TEXFMT_A8R8G8B8, 1, name);
    TEXTURELOCK lock;
    texture->Lock(0, lock);
    for (int i = 0; i < width * height; ++i) reinterpret_cast<uint32_t*>(lock.bits)[i] = color(i % width, i / width);
    texture->Unlock(0);
    return texture;
  }
  static ResRef<I3DTEXTURE2> Plain(uint32_t color) {
    return Paint(1, 1, [color](int, int) { return color; });
  }

  static void DrawWith(std::string_view materialName, auto draw) {
    const ResRef<SHADER1> material = SHADER1::Find(materialName);
    material->Begin();
    material->Pass(0);
    draw();
    material->End();
  }

  std::optional<RenderFixture> kernel;
  std::vector<Draw> draws;
};

MATCHER_P3(IsAt, x, y, z, "") {
  *result_listener << "which is " << arg.x << ", " << arg.y << ", " << arg.z;
  return Vec3Distance(arg, {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)}) < 0.01f;
}

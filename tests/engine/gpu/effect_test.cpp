/*
 * Runs effect texts through their two steps, parsing into sections and parameters and then
 * compiling on the device, and draws with the result. The fixture compiles one tinted-texture
 * effect and makes it current, so each test only sets parameters and reads pixels. Failures of
 * either step must leave a reason in the error string.
 */
#include "engine/gpu/effect.h"

#include "tests/engine/gpu/drawing_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// A parameter's number is its place in the list, and the nameless row counts: map is 2, tint 3,
// swapped 4, glow 5 and gain 6.
constexpr char kTinted[] = R"(// A texture, tinted.
[parameters]
mat4 worldViewProj
unused
sampler2D map clamp point  // the picture
vec4 tint
bool swapped
vec3 glow
float gain
[shared]
varying vec2 uv;
[vertex]
vec4 Vertex() { uv = inUv0; return vec4(inPosition, 1) * worldViewProj; }
[pixel]
vec4 Pixel() {
  vec4 color = texture(map, uv) * tint + vec4(glow * gain, 0);
  return swapped ? color.bgra : color;
}
)";

class Effects : public DrawingTest {
 protected:
  void SetUp() override {
    effect = gpu::Effect::Parse(kTinted, error);
    ASSERT_TRUE(effect && D3dDevice().Compile(*effect, error)) << error;
    effect->SetMatrix(0, ToGpu(gTransforms.worldViewProj));
    effect->SetFloats(3, gpu::Vec4{1, 1, 1, 1});
    D3dSetEffect(effect.get());
  }

  std::string error;
  std::unique_ptr<gpu::Effect> effect;
};

TEST_F(Effects, TakeTheirParametersByNumber) {
  effect->SetTexture(2, Quarters());
  // Number 1 is the unused row and 99 is past the end; neither call may disturb the picture.
  effect->SetFloat(1, 5);
  effect->SetFloat(99, 5);
  Cover();
  EXPECT_THAT(Corners(), ElementsAre(0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF));

  effect->ClearTextures();
  effect->SetFloats(3, gpu::Vec4{0.2f, 0, 0, 1});
  effect->SetBool(4, true);
  effect->SetFloats(5, gpu::Vec3{0, 0.2f, 0});
  effect->SetFloat(6, 2);
  Cover();
  // With no texture the map reads as white, so the colour is (0.2, 0.2 * 2, 0), and the swap of
  // red and blue makes it (0, 0.4, 0.2).
  EXPECT_THAT(Centre(), IsRgb(0x006633));

  D3dSetEffect(nullptr);
  Cover(0xFF102030);
  EXPECT_EQ(Centre(), 0x102030);
}

TEST_F(Effects, ObeyTheClipPlaneAndTheAlphaTest) {
  D3dSetClipPlane(0, {0, -1, 0, 15.5f});
  D3dEnableClipPlane(0, true);
  D3dSetAlphaTest(true);
  D3dSetAlphaFunc(gpu::Compare::kGreater);
  effect->SetTexture(2, MakeTexture(2, 1, {0x00FFFFFF, 0xFFFFFFFF}));
  Cover();
  // The plane keeps y up to 15.5, which is 16 rows, and the alpha test drops the left texel's 32
  // columns. The effect's own text does neither.
  EXPECT_EQ(ReadPicture().CountOf(0xFFFFFF), 32 * 16);
  EXPECT_EQ(PixelRgb(32, 15), 0xFFFFFF);
}

TEST_F(Effects, ThatDoNotCompileNameTheLineAndDrawNothing) {
  effect =
      gpu::Effect::Parse("[vertex]\nvec4 Vertex() { return vec4(0); }\n[pixel]\n\nvec4 Pixel() { return x; }", error);
  EXPECT_FALSE(D3dDevice().Compile(*effect, error));
  EXPECT_THAT(error, HasSubstr(":5("));
  D3dSetEffect(effect.get());
  Cover();
  EXPECT_EQ(Centre(), 0);
}

TEST(EffectFile, IsRefusedWithAReason) {
  const std::pair<const char*, const char*> cases[] = {
      {"", "[vertex]"},
      {"[vertex]\n", "[pixel]"},
      {"float4x4 m;", "line 1"},
      {"[parameters]\r\nmat3 m\r\n", "line 2"},
      {"[parameters]\nvec4\n", "line 2"},
      {"[parameters]\nvec4 v clamp\n", "line 2"},
      {"[parameters]\n\nsampler2D s mirror\n", "line 3"},
  };
  for (const auto& [text, reason] : cases) {
    std::string error;
    EXPECT_EQ(gpu::Effect::Parse(text, error), nullptr) << text;
    EXPECT_THAT(error, HasSubstr(reason)) << text;
  }
}

}  // namespace

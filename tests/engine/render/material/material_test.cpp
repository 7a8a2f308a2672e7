/*
 * Draws with the library of materials and compares pixels, with effect files and without them.
 * Materials take their input from shared slots for textures, colours and matrices, which a test
 * fills before it calls DrawWith. What is drawn inside that call uses the material's states, and
 * parameters set there reach its effect. Some tests run on the set-up built into the materials,
 * others write small effects or load the shipped ones from the data folder. The last test draws
 * the materials and meshes into one picture and saves it.
 */
#include "engine/render/draw/procedural_meshes.h"
#include "engine/render/draw/quads.h"
#include "engine/render/font/font.h"
#include "engine/render/kernel/device.h"
#include "engine/render/kernel/lights.h"
#include "engine/render/kernel/shapes.h"
#include "engine/render/kernel/view.h"
#include "engine/render/material/effect_parameters.h"
#include "engine/render/material/pass_states.h"
#include "tests/engine/render/drawing_test.h"

namespace {

using gpu::Cull;
using testing::HasSubstr;

constexpr uint32_t kBackground = 0x203040;

// What each material makes of a square that faces the camera, given the slots of Materials::FillSlots.
constexpr struct {
  std::string_view name;
  // Expected with the ambient light at a half where a material is lit. Not each one is tinted:
  // DifDet adds 20 to the plain texture, C08040, which gives E0A060, and the light halves that to
  // 705030.
  uint32_t rgb;
  // Read while mirrored culling is on. Clockwise marks materials that turn their culling around
  // for a mirror, counter-clockwise those that keep it.
  Cull mirroredCull;
} kLibrary[] = {
    // Texture 0 is C08040 and colour 0 is FF80FF, so a tinted texture is C04040.
    {"Hud", 0xC04040, Cull::kNone},
    {"HudTexMat", 0xC04040, Cull::kNone},
    {"PostProcessBlur", 0xC04040, Cull::kNone},
    {"PostProcessBlurCol", 0xC04040, Cull::kNone},
    {"DifTex", 0xC04040, Cull::kClockwise},
    {"DifTexTrans", 0xC04040, Cull::kClockwise},
    {"DifTex2Side", 0xC04040, Cull::kNone},
    {"DifTexOverlay", 0xC04040, Cull::kNone},
    {"DifTex2SideProj", 0x60A020, Cull::kNone},  // half green
    {"FontBasic", 0xC08040, Cull::kNone},
    {"Color", 0xFF80FF, Cull::kNone},
    {"ColorUnlit", 0xFF80FF, Cull::kNone},
    {"WireUnlit", kBackground, Cull::kNone},
    {"SkyDome", 0xFFFFFF, Cull::kClockwise},
    // The ambient light is a half.
    {"ColorLit", 0x804080, Cull::kCounterClockwise},
    {"ColorLit2Side", 0x804080, Cull::kNone},
    {"DifCloud", 0x301090, Cull::kCounterClockwise},     // 602020, half blue
    {"DifShadow", 0x301010, Cull::kCounterClockwise},    // 602020, half black
    {"DifDet", 0x705030, Cull::kCounterClockwise},       // the detail adds 20 to each channel
    {"DifDetCloud", 0x382858, Cull::kCounterClockwise},  // E0A060, half blue, then lit
};
// Kept out of the table above because they have no expected colour here. They are looked up by
// name and drawn in the sheet with their parameters set by hand.
constexpr std::string_view kWithoutSetUp[] = {"Particle", "Rain", "PostProcessUnderwater"};

// Provides slot contents with known results and a full-screen pass over what has been drawn so
// far. Each test calls Start or StartRecording itself where it draws, as size and data folder
// differ.
class Materials : public DrawingTest {
 protected:
  void FillSlots() {
    // The alpha values matter: 80 makes slots 1, 4 and 5 cover what lies below them by a half.
    // Slot 6 holds A0, which is 20 above the middle grey of 80.
    const uint32_t texels[] = {0xFFC08040, 0x8000FF00, 0, 0, 0x800000FF, 0x80000000, 0xFFA0A0A0};
    for (int slot = 0; slot < 7; ++slot) MatSlotSetTexture(slot, textures.emplace_back(Plain(texels[slot])));
    MatSlotSetColor(0, 0xFFFF80FF);
    MatSlotSetColor(1, 0xFFFFFFFF);
    D3dSetAmbient({0.5f, 0.5f, 0.5f});
  }

  // As a scene view's post passes do it.
  void PostProcess(std::string_view material, auto feed) {
    const ResRef<I3DTEXTURE2> frame =
        I3DTEXTURE2::Create(gView.width, gView.height, TEXFMT_X8R8G8B8, 1, "PostMap", kTexRenderTarget);
    // On failure this leaves just the helper, and the calling test goes on to its pixel checks.
    ASSERT_EQ(D3dCopyBackBuffer(frame), 0);
    D3dSetProjection(Mat4Identity());
    D3dSetView(Mat4Identity());
    MatSlotSetTexture(0, frame);
    DrawWith(material, [&] {
      feed();
      // Half a texel, so at a width of 200 the coordinates are shifted by 0.0025.
      const float u = 0.5f / gView.width;
      const float v = 0.5f / gView.height;
      D3dDrawQuadUV({-1, 1, 1, -1}, {-u, -v, 1 - u, 1 - v}, 0);
    });
  }

  // Black on the left and yellow on the right, with the shipped effects.
  void StartWithAnEdge() {
    Start(200, 720, RenderFixture::Device::kReal, SourceFolder() / "data/");
    MatSlotSetColor(0, 0xFFFFFF00);
    DrawWith("Color", [] { D3dDrawQuad(100, 0, 200, 720, 0); });
    // Back to white, so that the yellow does not tint what is drawn next.
    MatSlotSetColor(0, 0xFFFFFFFF);
  }

  // Holds on to the painted textures for as long as the test uses the slots.
  std::vector<ResRef<I3DTEXTURE2>> textures;
};

TEST_F(Materials, EachCombinesItsSlotsWithoutAnyEffectFile) {
  Start(32, 32);
  FillSlots();
  D3dSetMirrorCulling(true);
  for (const auto& [name, rgb, mirroredCull] : kLibrary) {
    kernel->Clear(kBackground);
    DrawWith(name, [&] {
      EXPECT_EQ(gRenderState.pipeline.cull, mirroredCull) << name;
      // Replaces the culling that the material has just set. Otherwise the materials that follow
      // the mirror would drop the square.
      D3dSetCullMode(Cull::kCounterClockwise);
      D3dDrawQuad(2, 2, 30, 30, 0.5f);
    });
    // WireUnlit draws just the edges, so the table expects the background at this inner pixel.
    EXPECT_THAT(PixelRgb(22, 10), IsRgb(rgb)) << name;
  }
  int count = 0;
  for (SHADER1& material : gMaterials) {
    ++count;
    EXPECT_FALSE(material.HasEffect());
    // Without an effect a material reports a single pass, and each Begin is paired with an End.
    EXPECT_EQ(material.Begin(), 1);
    material.End();
  }
  // The 20 materials of the table and the 3 without set-up.
  EXPECT_EQ(count, 23);
  for (const std::string_view name : kWithoutSetUp) EXPECT_TRUE(SHADER1::Find(name)) << name;
}

TEST_F(Materials, TwoSidedTextureInheritsTheAlphaReference) {
  StartRecording();
  DrawWith("ColorLit2Side", [] {});
  // A path with folders, backslashes, an extension and other letter case still finds the material.
  // It switches the alpha test on but keeps the reference it meets, so what was drawn before it
  // matters.
  DrawWith("Data\\Shaders\\diftex2side.fx", [] {});
  EXPECT_TRUE(gRenderState.pipeline.alphaTest.enabled);
  EXPECT_EQ(gRenderState.pipeline.alphaTest.reference, 254);
}

TEST_F(Materials, ColoursAreKeptPackedAndAsVectors) {
  MatSlotSetColorArgb(2, 1, 0.5f, 0, 0.25f);
  // The arguments come as alpha, red, green, blue. Packing cuts 0.5 to 7F and 0.25 to 3F, while
  // the vector keeps the exact values, with alpha last.
  EXPECT_EQ(gMaterialSlots.colors[2], 0xFF7F003F);
  EXPECT_EQ(gMaterialSlots.vectors[2], (VECTOR4{0.5f, 0, 0.25f, 1}));
}

TEST_F(Materials, OthersCanAddMaterialsOfSeveralPasses) {
  StartRecording();
  ResRef<SHADER1> material = SHADER1::Create("Layers", {[] { D3dSetAlphaRef(1); }, nullptr, [] { D3dSetAlphaRef(3); }});
  EXPECT_EQ(SHADER1::Find("layers"), material);
  ASSERT_EQ(material->Begin(), 3);
  // Pass 1 has no function, so the reference stays at 1, and pass 99 does not exist, so it stays
  // at 3.
  for (const auto& [pass, reference] : {std::pair{0, 1}, {1, 1}, {2, 3}, {99, 3}}) {
    material->Pass(pass);
    EXPECT_EQ(gRenderState.pipeline.alphaTest.reference, reference);
  }
  // Drops the last reference between Begin and End. The material must then stop being the current
  // one and give up its name.
  material.Reset();
  EXPECT_EQ(D3dCurrentMaterial, nullptr);
  EXPECT_FALSE(SHADER1::Find("layers"));
}

TEST_F(Materials, AnEffectIsFedAndDrawsUntilTheEndAndABrokenOneIsReported) {
  const std::string start =
      "[parameters]\nmat4 transform\nsampler2D map\nvec4 tint\n"
      "[vertex]\nvec4 Vertex() { return vec4(inPosition, 1) * transform; }\n[pixel]\n";
  folder.Write("Shaders/Hud.fx", start + "vec4 Pixel() { return (texture(map, vec2(0)) * tint).bgra; }");
  folder.Write("Shaders/Color.fx", start + "vec4 Pixel() { return nonsense; }");
  // The effects are loaded here, so both files have to be written first.
  Start(32, 32);
  EXPECT_THAT(log.Text(), HasSubstr("Shader Load Error: "));
  FillSlots();

  DrawWith("Hud", [] {
    EXPECT_TRUE(D3dEffectActive);
    // The effect has three parameters, so index 40 must be ignored and leave the picture as it is.
    D3dFxSetFloat(40, 1);
    D3dDrawQuad(0, 0, 16, 32, 0);
  });
  EXPECT_FALSE(D3dEffectActive);
  DrawWith("Color", [] { D3dDrawQuad(16, 0, 32, 32, 0); });
  // C08040 tinted by FF80FF is C04040, and the effect swaps red and blue. The broken effect leaves
  // its material with the built-in set-up, which draws plain FF80FF.
  EXPECT_THAT(PixelRgb(8, 16), IsRgb(0x4040C0));
  EXPECT_THAT(PixelRgb(24, 16), IsRgb(0xFF80FF));
}

TEST_F(Materials, BlurStreaksTheRimAndLeavesTheMiddleInPlace) {
  StartWithAnEdge();
  // Paints the top tenth white, ending at row 72. Row 76 is 4 pixels below, within reach of the
  // streak at that place.
  DrawWith("Color", [] { D3dDrawQuad(0, 0, 200, 72, 0); });
  PostProcess("PostProcessBlur", [] {});
  // The edge passes through the middle of the picture, where it must stay sharp to the pixel.
  EXPECT_THAT(PixelRgb(99, 360), IsRgb(0)) << log.Text();
  EXPECT_THAT(PixelRgb(100, 360), IsRgb(0xFFFF00));
  EXPECT_THAT(PixelRgb(0, 719), IsRgb(0));
  // The streak is 17 pixels long here, and a quarter of it reaches into the white.
  EXPECT_THAT(PixelRgb(90, 76), IsRgbWithin(0x404040, 0x14));
}

TEST_F(Materials, ColouredBlurKeepsOnlyTheBrightness) {
  StartWithAnEdge();
  MatSlotSetColor(0, 0xFF00FFFF);
  PostProcess("PostProcessBlurCol", [] {});
  // Yellow has a brightness of 0.886, or E2, and colour 0 passes it on to green and blue. At the
  // edge two thirds of it remain, 97.
  EXPECT_THAT(PixelRgb(150, 300), IsRgb(0x00E2E2)) << log.Text();  // 0.299 + 0.587
  EXPECT_THAT(PixelRgb(100, 300), IsRgb(0x009797));                // two columns of taps in three
}

TEST_F(Materials, UnderwaterPushesTheFrameByTheRipples) {
  StartWithAnEdge();
  // The upper four rows are neutral grey, and the lower four have full red, which does the
  // pushing.
  const ResRef<I3DTEXTURE2> ripples = Paint(1, 8, [](int, int y) { return y < 4 ? 0xFF808080 : 0xFFFF8080; });
  PostProcess("PostProcessUnderwater", [&] {
    // Parameters go by index: transform, frame, a vector, ripples and the matrix that moves the
    // ripples. They have to be set while the effect is active.
    D3dFxSetMatrix(0, gTransforms.worldViewProj);
    D3dFxSetTexture(1, gMaterialSlots.textures[0]);
    D3dFxSetVector4(2, {1, 1, 1, 1});
    D3dFxSetTexture(3, ripples);
    D3dFxSetMatrix(4, Mat4FromAxes(kAxisX, kAxisY, {0, 0.5f, 1}));
  });
  // The matrix brings the half that pushes, by 3 pixels, to the top.
  for (const auto& [y, firstYellow] : {std::pair{180, 97}, {540, 100}}) {
    EXPECT_THAT(PixelRgb(firstYellow - 1, y), IsRgb(0)) << log.Text();
    EXPECT_THAT(PixelRgb(firstYellow, y), IsRgb(0xFFFF00));
  }
}

// A picture to look at: each cell shows one material or mesh under its name.
class Sheet : public Materials {
 protected:
  // Eight columns and five rows give a target of 1280 by 800 with 40 cells. A forty-first cell
  // would lie below the target, and a viewport that does not fit is replaced by the whole back
  // buffer.
  static constexpr int kCell = 160;
  static constexpr int kColumns = 8;

  void SetUp() override {
    Start(kColumns * kCell, 5 * kCell, RenderFixture::Device::kReal, SourceFolder() / "data/");
    kernel->Clear(kBackground);
    font = TEXFONT2::GetOrLoad(DataPath("Fonts/CourierNew9o"));
    ASSERT_TRUE(font);
    const int sun = D3dLightAlloc();
    D3dLightSetType(sun, kLightDirectional);
    D3dLightSetDirection(sun, Vec3Normalize({1, -2, 1}));
    D3dSetAmbient({0.3f, 0.3f, 0.3f});

    const auto checks = [](int x, int y) { return (x / 4 + y / 4) % 2 ? 0xFFFFFFFF : 0xFF4080C0; };
    const auto stripes = [](int x, int) { return x % 8 < 3 ? 0xA0000000 : 0; };
    const auto grain = [](int x, int y) { return (x + y) % 2 ? 0xFF606060 : 0xFFA0A0A0; };
    textures = {Paint(32, 32, checks), Paint(16, 16, stripes), Paint(32, 32, grain)};
    for (const int slot : {1, 4, 5}) MatSlotSetTexture(slot, textures[1]);
    MatSlotSetTexture(6, textures[2]);
    MatSlotSetMatrix(0, Mat4Scaling({2, 2, 1}));
    MatSlotSetColor(0, 0xFFFFC080);
    MatSlotSetColor(1, 0xFFFFFFFF);
  }

  void Show(std::string_view label, std::string_view material, auto draw) {
    // Cells are filled from left to right and then downwards: number 10 starts at (320, 160).
    D3dSetViewport(cell % kColumns * kCell, cell / kColumns * kCell, kCell, kCell);
    ++cell;
    kernel->UseCamera({1.5f, 2, -3}, {}, 0.6f);
    MatSlotSetTexture(0, textures[0]);
    DrawWith(material, draw);
    // Counted before the label is drawn, as its letters would otherwise add to the count. The
    // limit is 400 of 25600 pixels, enough to notice an empty cell.
    EXPECT_GT(DrawnInCell(), 400) << label;

    D3dSetWorld(Mat4Identity());
    D3dSetView(Mat4Identity());
    // Makes one unit one pixel of the cell, so the label starts 4 pixels in and 2 down.
    D3dSetProjection(D3dOrtho(kCell, kCell, 0, 1));
    font->DrawTextA(4, 2, label);
  }

  static int DrawnInCell() {
    std::vector<uint32_t> pixels(kCell * kCell);
    // Reads the cell that Show has just made the viewport, so the position comes from gView. The
    // buffer must have room for exactly that square.
    D3dDevice().ReadPixels({gView.x, gView.y, kCell, kCell}, pixels);
    return std::ranges::count_if(pixels, [](uint32_t pixel) { return RgbDistance(pixel, kBackground) > 0; });
  }

  ResRef<TEXFONT2> font;
  int cell = 0;
};

TEST_F(Sheet, EveryMaterialAndMeshDraws) {
  const auto box = D3dMeshBox();
  for (const auto& entry : kLibrary) Show(entry.name, entry.name, [&] { box->Draw(); });
  for (const std::string_view name : kWithoutSetUp) {
    Show(name, name, [&] {
      // The same set-up and five parameters serve all three materials, which would otherwise start
      // without any.
      D3dSetUpDif();
      D3dFxSetMatrix(0, gTransforms.worldViewProj);
      D3dFxSetTexture(1, textures[0]);
      D3dFxSetVector4(2, {0.5f, 1, 1, 1});
      D3dFxSetTexture(3, textures[0]);
      D3dFxSetMatrix(4, Mat4Scaling({0.4f, 0.4f, 1}));
      box->Draw();
    });
  }

  // The 23 materials take up the first three rows but for one cell. The 11 meshes, two fans and
  // three wipes then fill the last two rows exactly, so one more entry needs a taller target.
  cell = 3 * kColumns;
  const std::pair<std::string_view, std::unique_ptr<MESHBUFFER>> meshes[] = {
      {"Box", D3dMeshBox()},
      {"Plane", D3dMeshPlane()},
      {"QuadXY", D3dMeshQuadXY()},
      {"Grid", D3dMeshGrid(4, 4)},
      {"Cylinder", D3dMeshCylinder(32)},
      {"Cone", D3dMeshCone(8)},
      {"Capsule", D3dMeshCapsule(16, 32)},
      {"Torus", D3dMeshTorus(64, 16, 0.5f)},
      {"ArrowMarker", D3dMeshArrowMarker()},
      {"Sphere", D3dMeshSphere(12, 24)},
      {"Arrow", D3dMeshArrow()},
  };
  MatSlotSetColor(1, 0);
  // The capture refers to the mesh in the table, because a unique_ptr cannot be copied into the
  // function.
  for (const auto& [name, mesh] : meshes) Show(name, "ColorLit", [&mesh = mesh] { mesh->Draw(); });
  // Circles and arcs store their indices as a fan and need DrawFan, since Draw would read them as
  // separate triangles.
  Show("Circle", "ColorLit", [] { D3dMeshCircle(24)->DrawFan(); });
  Show("Arc", "ColorLit", [] { D3dMeshArc(12, 2)->DrawFan(); });
  const auto wipe = D3dMeshClockWipeCreate(0, 0);
  for (const float fill : {0.2f, 0.6f, 0.9f}) {
    Show(Format("ClockWipe %.1f", fill), "Hud", [&] {
      D3dSetView(Mat4Identity());
      D3dSetProjection(D3dOrtho(kCell, kCell, 0, 1));
      // Rewrites the one shared mesh for this fill and returns how much of it to draw. As an
      // argument it is evaluated before DrawRange starts, so the new shape is in place.
      wipe->DrawRange(0, D3dMeshClockWipeSet(*wipe, 30, 30, 100, 100, fill));
    });
  }
  SaveScreenshot("render-sheet");
}

}  // namespace

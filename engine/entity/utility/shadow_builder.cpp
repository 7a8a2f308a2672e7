/*
 * Bakes a shadow map across frames, with the entity itself as the camera of a viewport. BeginBake
 * takes over the viewport and resets the position in the map. From then on GetView places the eye
 * on the current texel, Draw clears the colour to magenta, and the next Update reads the centre
 * pixel, stores the result and steps on. The image exists only while a bake runs, and the other
 * methods test it to tell whether one does.
 */
#include "engine/entity/utility/shadow_builder.h"

#include "engine/entity/entity.h"
#include "engine/entity/utility/viewport.h"
#include "engine/platform/files/user_files.h"
#include "engine/platform/log.h"
#include "engine/render/image/tga.h"
#include "engine/render/kernel/device.h"
#include "engine/render/kernel/view.h"

namespace {

// The map spans 2048 * 0.5 = 1024 metres a side, and takes 2048 * 2048 = 4194304 texels, each with
// a frame of its own.
constexpr int kMapSize = 2048;     // texels
constexpr float kCellSize = 0.5f;  // metres from one to the next
constexpr float kEyeHeight = 0.1f;
constexpr float kFieldOfView = 0.349066f;  // 20 degrees
constexpr VECTOR3 kDefaultSun = {10000, 10000, 10000};

constexpr uint8_t kLit = 0xFF;
constexpr uint8_t kShadow = 0;
constexpr uint32_t kMagenta = 0xFF00FF;

// These would stand between the ground and the sun without casting a shadow.
void HideSky() {
  // The flags belong to the class node, so this hides each entity of these classes.
  constexpr std::pair<const char*, uint32_t> kHidden[] = {
      {"Sun", ECF_DRAW | ECF_DRAWOVERLAY}, {"SkyDome", ECF_DRAW}, {"CloudDome2", ECF_DRAW}, {"WaterPlane1", ECF_DRAW}};
  for (const auto& [className, flags] : kHidden)
    if (const ENTCLASSNODE* node = EntFindClassNode(className)) node->callback.desc.flags &= ~flags;
}

}  // namespace

void ENTSHADOWBUILDER::RegisterProperties(PropertyList<ENTSHADOWBUILDER>& props) {
  AddName(props);
  props.Caption("Shadow Mapper:");
  props.String("outputFile", &Self::outputFile, 260);
  props.Command("Do Shadow", &Self::BeginBake);
}

int ENTSHADOWBUILDER::Init() {
  Super::Init();
  boundingBox = {{-1, -1, -1}, {1, 1, 1}};
  return 1;
}

void ENTSHADOWBUILDER::OnDestroy() {
  // A bake cut short still writes the rows done so far.
  if (image) EndBake();
  Super::OnDestroy();
}

void ENTSHADOWBUILDER::BeginBake() {
  ENTVIEWPORT* viewport = EntFind<ENTVIEWPORT>(GetRoot());
  if (!viewport) return;
  viewport->entCamera = this;
  column = 0;
  row = 0;
  texelDrawn = false;
  // A command given during a bake keeps the image and starts again from the first texel.
  if (!image) {
    image = ImgCreate(kMapSize, kMapSize, IMGFMT_L8);
    ImgFill(*image, kLit);
  }
  HideSky();
  const ENTBASE* sun = EntFindName(GetRoot(), "Sun");
  sunPosition = sun ? sun->CopyPos() : kDefaultSun;
}

void ENTSHADOWBUILDER::EndBake() {
  SaveImage();
  image.reset();
}

void ENTSHADOWBUILDER::SaveImage() const {
  const std::string path = outputFile.empty() ? SlUserRootPath() + "ShadowMap.tga" : outputFile;
  if (ImgSaveTga(*image, path) != 0) SlLog(SLLOG_GENERAL, "** WARNING ** could not write %s\n", path.c_str());
}

std::optional<ENTVIEWINFO> ENTSHADOWBUILDER::GetView() {
  if (!image) return Super::GetView();
  // Tells Update that a frame has been set up from this texel, so that it never judges a picture
  // drawn by another camera.
  texelDrawn = true;
  // Columns run along x and rows along z: column 10, row 4 stands at x = 5, z = 2.
  VECTOR3 eye = {column * kCellSize, 0, row * kCellSize};
  eye.y = GroundHeight(eye) + kEyeHeight;
  return ENTVIEWINFO{.fov = kFieldOfView, .view = Mat4LookAtLH(eye, sunPosition), .eye = eye};
}

int ENTSHADOWBUILDER::Draw() {
  if (image) {
    // This wipes the colour of whatever was drawn earlier in the frame, so things that cast
    // shadows have to be drawn after this node.
    D3dSetClearColor({1, 0, 1});
    D3dClear(kClearTarget);
  }
  return kVisitChildren;
}

int ENTSHADOWBUILDER::Update(float dt) {
  if (!image || !texelDrawn) return kVisitChildren;
  // The view looks straight at the sun, so the centre pixel lies on the line from the ground to
  // it.
  const uint32_t centre = D3dReadRenderTargetPixel(gView.width / 2, gView.height / 2);
  // The mask drops the alpha byte, which the comparison must not depend on.
  if ((centre & 0xFFFFFF) != kMagenta) image->Row(row)[column] = kShadow;

  if (++column < kMapSize) return kVisitChildren;
  column = 0;
  // Each finished row saves the whole map, so an interrupted bake loses little. The last row ends
  // the bake, which saves once more and frees the image.
  ++row < kMapSize ? SaveImage() : EndBake();
  return kVisitChildren;
}

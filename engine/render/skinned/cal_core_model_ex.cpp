#include "engine/render/skinned/cal_core_model_ex.h"

#include <map>
#include <string>

#include "engine/platform/files/file.h"
#include "engine/render/skinned/cal_files.h"

namespace {

constexpr char kErrorSource[] = "CalCoreModelEx";

std::map<std::string, CalOwnedAnimation> gAnimationRegistry;

// From the second separator from the end; all of a path that has fewer.
std::string AnimationKey(std::string_view path) {
  constexpr std::string_view kSeparators = "\\/";
  const std::string_view folder = path.substr(0, path.find_last_of(kSeparators));
  const size_t start = folder.find_last_of(kSeparators);
  return std::string(start == std::string_view::npos ? path : path.substr(start));
}

template <class Read>
auto ReadFile(std::string_view path, Read read) -> decltype(read(ByteSpan())) {
  if (const std::optional<Bytes> file = SlLoadFile(path)) return read(*file);
  CalError::setLastError(CalError::FILE_NOT_FOUND, kErrorSource, __LINE__, std::string(path));
  return {};
}

}  // namespace

AnimationRegistrySweep::~AnimationRegistrySweep() {
  std::erase_if(gAnimationRegistry, [](const auto& entry) { return entry.second->getRefCount() == 1; });
}

bool CalCoreModelEx::RequireSkeleton() {
  if (getCoreSkeleton()) return true;
  CalError::setLastError(CalError::INVALID_HANDLE, kErrorSource, __LINE__);
  return false;
}

bool CalCoreModelEx::LoadSkeleton(std::string_view path) {
  const CalCoreSkeletonPtr skeleton = ReadFile(path, CalReadSkeleton);
  if (!skeleton) return false;
  setCoreSkeleton(skeleton.get());
  return true;
}

int CalCoreModelEx::LoadMesh(std::string_view path) {
  if (!RequireSkeleton()) return -1;
  const int boneCount = static_cast<int>(getCoreSkeleton()->getVectorCoreBone().size());
  const CalCoreMeshPtr mesh = ReadFile(path, [&](ByteSpan file) { return CalReadMesh(file, boneCount); });
  return mesh ? addCoreMesh(mesh.get()) : -1;
}

int CalCoreModelEx::LoadAnimation(std::string_view path) {
  if (!RequireSkeleton()) return -1;
  const std::string key = AnimationKey(path);
  if (!gAnimationRegistry.contains(key)) {
    CalOwnedAnimation animation = ReadFile(path, CalReadAnimation);
    if (!animation) return -1;
    gAnimationRegistry[key] = std::move(animation);
  }
  return addCoreAnimation(gAnimationRegistry[key].get());
}

int CalCoreModelEx::LoadMaterial(std::string_view path) {
  if (!RequireSkeleton()) return -1;
  const CalCoreMaterialPtr material = ReadFile(path, CalReadMaterial);
  return material ? addCoreMaterial(material.get()) : -1;
}

int CalCoreModelEx::AddEmptyAnimation() {
  const CalCoreAnimationPtr empty = new CalCoreAnimation;
  empty->setDuration(0);
  return addCoreAnimation(empty.get());
}

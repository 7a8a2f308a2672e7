#include "engine/render/skinned/cal_files.h"

#include <cal3d/datasource.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

constexpr size_t kFieldSize = 4;
constexpr size_t kHeaderSize = 8;  // the magic number and the version, which cal3d checks
constexpr int kAnyCount = std::numeric_limits<int>::max();
constexpr int kMaxBones = 1024;  // cal3d walks them recursively
constexpr int kMaxTextureSets = 16;

class BoundedSource final : public CalDataSource {
 public:
  explicit BoundedSource(ByteSpan file) : reader(file) {}

  bool ok() const override { return reader.Ok(); }
  void setError() const override { CalError::setLastError(CalError::INVALID_FILE_FORMAT, "BoundedSource", __LINE__); }

  bool readBytes(void* buffer, int length) override {
    const ByteSpan bytes = reader.Take(length);
    std::copy(bytes.begin(), bytes.end(), static_cast<uint8_t*>(buffer));
    return ok();
  }
  bool readFloat(float& value) override { return readBytes(&value, sizeof value); }
  bool readInteger(int& value) override { return readBytes(&value, sizeof value); }
  bool readString(std::string& text) override {
    text = reader.Text(reader.U32());
    return ok();
  }

 private:
  ByteReader reader;
};

// Steps over the fields of a file. After the first bad one, every count is 0.
class FileCheck {
 public:
  explicit FileCheck(ByteSpan file) : reader(file) { reader.Skip(kHeaderSize); }

  bool Ok() const { return valid && reader.Ok(); }
  size_t Position() const { return reader.Position(); }
  void Require(bool condition) { valid = valid && condition; }

  int Integer() { return reader.I32(); }
  int Between(int low, int high) {
    const int value = Integer();
    Require(value >= low && value <= high);
    return Ok() ? value : 0;
  }
  int Index(int count) { return Between(0, count - 1); }
  // Of things that each take at least a field of what is left.
  int Count(int least = 0, int most = kAnyCount) {
    return Between(least, static_cast<int>(std::min<size_t>(most, reader.Remaining() / kFieldSize)));
  }

  void Skip(int fields) { reader.Skip(fields * kFieldSize); }
  void Floats(int count) {
    while (count-- > 0) Require(std::isfinite(reader.F32()));
  }
  void Text() { reader.Skip(reader.U32()); }

 private:
  ByteReader reader;
  bool valid = true;
};

// No bone may be the child of two, or of one that is not its parent: the walk from the roots then ends.
void CheckSkeleton(FileCheck& check) {
  const int boneCount = check.Count(1, kMaxBones);
  std::vector<int> parents(boneCount), listedBy(boneCount, -1);
  for (int bone = 0; bone < boneCount; ++bone) {
    check.Text();
    check.Floats(14);  // a translation and a rotation, in its parent and in bone space
    parents[bone] = check.Between(-1, boneCount - 1);
    for (int left = check.Count(); left > 0; --left)
      check.Require(std::exchange(listedBy[check.Index(boneCount)], bone) == -1);
  }
  check.Require(parents == listedBy);
}

void CheckSubmesh(FileCheck& check, int boneCount) {
  check.Skip(1);  // the material thread
  const int vertexCount = check.Count(1), faceCount = check.Count(1);
  check.Between(0, vertexCount);  // the steps of detail
  const int springCount = check.Count(), textureSets = check.Count(0, kMaxTextureSets);

  for (int i = 0; i < vertexCount && check.Ok(); ++i) {
    check.Floats(6);  // position and normal
    check.Skip(2);    // how it collapses, which full detail does not use
    check.Floats(2 * textureSets);
    for (int influences = check.Count(); influences > 0; --influences) {
      check.Index(boneCount);
      check.Floats(1);
    }
    if (springCount > 0) check.Floats(1);
  }
  for (int i = 0; i < springCount; ++i) {
    for (int end = 0; end < 2; ++end) check.Index(vertexCount);
    check.Floats(2);
  }
  for (int i = 0; i < faceCount; ++i)
    for (int corner = 0; corner < 3; ++corner) check.Index(vertexCount);
}

// cal3d would refuse the whole animation for one useless track.
Bytes WithoutUselessTracks(ByteSpan file, FileCheck& check) {
  check.Floats(1);  // the duration
  const size_t trackCountAt = check.Position();
  ByteWriter tracks;
  int kept = 0;
  for (int left = check.Count(); left > 0; --left) {
    const size_t start = check.Position();
    const int bone = check.Integer(), keyCount = check.Count();
    for (int i = 0; i < keyCount && check.Ok(); ++i) check.Floats(8);  // time, translation, rotation
    if (!check.Ok() || bone < 0 || keyCount == 0) continue;
    tracks.Append(file.subspan(start, check.Position() - start));
    ++kept;
  }
  if (!check.Ok()) return {};
  ByteWriter trimmed;
  trimmed.Append(file.first(trackCountAt));
  trimmed.I32(kept);
  trimmed.Append(tracks.Written());
  return trimmed.Written();
}

template <class Result>
Result LoadChecked(ByteSpan file, const FileCheck& check, Result (*load)(CalDataSource&)) {
  BoundedSource source(file);
  if (check.Ok()) return load(source);
  source.setError();
  return {};
}

}  // namespace

CalCoreSkeletonPtr CalReadSkeleton(ByteSpan file) {
  FileCheck check(file);
  CheckSkeleton(check);
  return LoadChecked(file, check, CalLoader::loadCoreSkeleton);
}

CalCoreMeshPtr CalReadMesh(ByteSpan file, int boneCount) {
  FileCheck check(file);
  for (int left = check.Count(1); left > 0; --left) CheckSubmesh(check, boneCount);
  return LoadChecked(file, check, CalLoader::loadCoreMesh);
}

CalCoreMaterialPtr CalReadMaterial(ByteSpan file) {
  FileCheck check(file);
  check.Skip(4);  // three colours and the shininess
  for (int maps = check.Count(); maps > 0; --maps) check.Text();
  return LoadChecked(file, check, CalLoader::loadCoreMaterial);
}

CalOwnedAnimation CalReadAnimation(ByteSpan file) {
  FileCheck check(file);
  const Bytes trimmed = WithoutUselessTracks(file, check);
  const auto load = [](CalDataSource& source) { return CalLoader::loadCoreAnimation(source); };
  return CalOwn(LoadChecked(trimmed, check, +load));
}

#include "engine/world/vegetation/grass_file.h"

namespace {

constexpr size_t kPadding = 2;
constexpr int32_t kLastField = -1;

}  // namespace

std::vector<GrassSpot> DecodeGrassSpots(ByteSpan file) {
  ByteReader in(file);
  std::vector<GrassSpot> spots(file.size() / GrassSpot::kRecordSize);
  for (GrassSpot& spot : spots) {
    spot.kind = in.U8();
    spot.random = in.U8();
    in.Skip(kPadding);
    spot.x = in.F32();
    spot.z = in.F32();
    spot.height = in.F32();
    in.Skip(sizeof kLastField);
  }
  return spots;
}

Bytes EncodeGrassSpots(std::span<const GrassSpot> spots) {
  ByteWriter out;
  for (const GrassSpot& spot : spots) {
    out.U8(spot.kind);
    out.U8(spot.random);
    out.Zeros(kPadding);
    out.F32(spot.x);
    out.F32(spot.z);
    out.F32(spot.height);
    out.I32(kLastField);
  }
  return out.Written();
}

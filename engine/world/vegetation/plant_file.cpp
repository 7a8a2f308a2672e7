/*
 * Packs foliage plants into 16-byte records and back. The accessors turn stored steps into radians
 * and world units, and the setters go the other way by truncating. DecodePlants and EncodePlants
 * must keep the same field order, since a record carries no tags.
 */
#include "engine/world/vegetation/plant_file.h"

#include <algorithm>

#include "engine/platform/convert.h"

namespace {

constexpr float kAngleStep = kTwoPi / 256;
constexpr float kHeightStep = 1.0f / 32;
constexpr float kSizeStep = 1.0f / 256;

// The slack keeps an angle that was read from a plant on its own step, whichever way the division rounds.
uint8_t EncodeAngle(float angle) {
  constexpr double kSlack = 1 + 1e-6;
  // Without the slack, step 3 could divide to 2.9999998 and truncate to 2. The cast keeps the low
  // 8 bits, so a full turn, step 256, is stored as 0.
  return static_cast<uint8_t>(ToInt(kSlack * angle / kAngleStep));
}

uint16_t EncodeSteps(float steps) { return static_cast<uint16_t>(std::clamp(ToInt(steps), 1, 0xFFFF)); }

}  // namespace

float FOLIAGEPLANT::Yaw() const { return yaw * kAngleStep; }
float FOLIAGEPLANT::Pitch() const { return pitch * kAngleStep; }
float FOLIAGEPLANT::Height() const { return y * kHeightStep; }
float FOLIAGEPLANT::Size() const { return scale * kSizeStep; }

void FOLIAGEPLANT::SetYaw(float angle) { yaw = EncodeAngle(angle); }
void FOLIAGEPLANT::SetPitch(float angle) { pitch = EncodeAngle(angle); }
void FOLIAGEPLANT::SetHeight(float height) { y = EncodeSteps(height / kHeightStep); }
void FOLIAGEPLANT::SetSize(float size) { scale = EncodeSteps(size / kSizeStep); }

std::vector<FOLIAGEPLANT> DecodePlants(ByteSpan file) {
  ByteReader in(file);
  std::vector<FOLIAGEPLANT> plants(file.size() / FOLIAGEPLANT::kRecordSize);
  // A braced list is evaluated from left to right, so the reads follow the order of the file.
  for (FOLIAGEPLANT& plant : plants)
    plant = {in.U8(), in.U8(), in.U8(), in.U8(), in.F32(), in.F32(), in.U16(), in.U16()};
  return plants;
}

Bytes EncodePlants(std::span<const FOLIAGEPLANT> plants) {
  ByteWriter out;
  for (const FOLIAGEPLANT& plant : plants) {
    for (const uint8_t field : {plant.type, plant.yaw, plant.pitch, plant.reserved}) out.U8(field);
    out.F32(plant.x);
    out.F32(plant.z);
    out.U16(plant.y);
    out.U16(plant.scale);
  }
  return out.Written();
}

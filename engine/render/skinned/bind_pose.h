#pragma once

#include <memory>

class CalCoreModel;
class CalModel;
class HYPMODEL2;

// A cal3d instance with every mesh attached at full detail, in material set 0.
std::unique_ptr<CalModel> CalMakeInstance(CalCoreModel& core);

// The first update of a new instance, which puts its bones in place.
inline constexpr float kCalFirstStep = 0.01f;

// Makes a model's bindPose and submeshes from its core model. False when 16-bit indices cannot reach all its vertices.
bool HypBuildBindPose(HYPMODEL2& model);

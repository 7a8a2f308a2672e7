#pragma once

#include "engine/platform/convert.h"

// For sums that files, scripts or the service can make as large as they like.
constexpr void AddSaturating(int& sum, int amount) { sum = ToInt(static_cast<double>(sum) + amount); }

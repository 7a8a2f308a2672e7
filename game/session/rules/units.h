#pragma once

// The world is measured in metres, and the player is told yards.
inline constexpr float kYardsPerMetre = 1.09361f;

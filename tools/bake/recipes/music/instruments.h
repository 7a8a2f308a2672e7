#pragma once

#include "tools/bake/kit/sound.h"

// Each plays one note that is held for that time.

namespace bake {

Sound Guitar(float pitch, float seconds);
Sound Mandolin(float pitch, float seconds);
Sound Bass(float pitch, float seconds);
Sound Flute(float pitch, float seconds);
Sound Strings(float pitch, float seconds);
Sound Horn(float pitch, float seconds);
Sound Marimba(float pitch, float seconds);
Sound Chime(float pitch, float seconds);
// A brush on a drum; the pitch is where its hiss is centred.
Sound Brush(float pitch, float seconds);

}  // namespace bake

/*
 * Registers the script libraries "Sound" and "Voice". Scripts get samples through the game's
 * assets, which hold them until Release.
 */
#include "engine/entity/script/script_library.h"
#include "engine/platform/sound/sound.h"
#include "game/session/game_assets.h"
#include "game/session/kvt1_game.h"
#include "game/session/script/game_libraries.h"

namespace {

void Load(ScriptCall& call, std::string_view file) {
  ENTKVT1GAME& game = GameOf(call);
  call.ReturnPart(game.Assets().HoldForScripts(file), game);
}

void Release(ScriptCall& call, DS2SAMPLE* sample) { GameOf(call).Assets().ReleaseForScripts(sample); }

template <int group>
void Play(ScriptCall& call, DS2SAMPLE* sample, int loops, float volume) {
  // A sample that is not held for scripts, such as one already released, is passed over without a
  // sound.
  if (GameOf(call).Assets().IsHeldForScripts(sample)) Ds2Play(group, sample, loops, volume);
}

}  // namespace

void LbRegisterSoundLibraries() {
  LbRegisterLibrary(
      "Sound", {{"Load", Load}, {"Release", Release}, {"Play", Play<kGroupScripts>}, {"PlaySfx", Play<kGroupEffects>}});
  LbRegisterLibrary("Voice", {{"PlayVox", Play<kGroupVoice>}});
}

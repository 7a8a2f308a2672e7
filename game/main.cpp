// Joins the engine, the game and the editor into one program.

#include "engine/app/dialogs/hw_config.h"
#include "engine/app/game.h"
#include "engine/entity/utility/null_entity.h"
#include "engine/entity/utility/particle_nodes.h"
#include "engine/entity/utility/shadow_builder.h"
#include "engine/entity/utility/viewport.h"
#include "engine/scene/cameras/camera_waypoint.h"
#include "engine/scene/cameras/observer.h"
#include "engine/scene/cameras/plain_cameras.h"
#include "engine/scene/cameras/smoothed_cameras.h"
#include "engine/scene/effects/ballistic_object.h"
#include "engine/scene/effects/ballistic_shower.h"
#include "engine/scene/effects/ballistic_spray.h"
#include "engine/scene/effects/model_cloud.h"
#include "engine/scene/effects/particle_spray.h"
#include "engine/scene/paths/fear.h"
#include "engine/scene/paths/waypoint.h"
#include "engine/scene/paths/waypoint_path.h"
#include "engine/scene/props/animated_object.h"
#include "engine/scene/props/articulated_model.h"
#include "engine/scene/props/batch_models.h"
#include "engine/scene/props/deferred_object.h"
#include "engine/scene/props/static_object.h"
#include "engine/scene/sound/music.h"
#include "engine/scene/sound/positional_sound.h"
#include "engine/scene/surfaces/clear.h"
#include "engine/scene/surfaces/simple_water.h"
#include "engine/scene/surfaces/stand_in.h"
#include "engine/scene/surfaces/texture_plane.h"
#include "engine/ui/controls/card_stack.h"
#include "engine/ui/controls/dynamic_frame.h"
#include "engine/ui/controls/edit_line.h"
#include "engine/ui/controls/graphic_button.h"
#include "engine/ui/controls/scene_view_control.h"
#include "engine/ui/controls/scrolling_text.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/static_graphic.h"
#include "engine/ui/controls/static_text.h"
#include "engine/ui/controls/status_bar.h"
#include "engine/ui/controls/text_box.h"
#include "engine/ui/controls/text_button.h"
#include "engine/ui/hud/ammo.h"
#include "engine/ui/hud/announce.h"
#include "engine/ui/hud/idle_elements.h"
#include "engine/ui/hud/letterbox.h"
#include "engine/ui/hud/mouse_cursor.h"
#include "engine/ui/hud/objectives.h"
#include "engine/ui/hud/scope.h"
#include "engine/ui/hud/score.h"
#include "engine/ui/hud/timed_text.h"
#include "engine/ui/hud/timer.h"
#include "engine/world/sky/cloud_dome.h"
#include "engine/world/sky/environment.h"
#include "engine/world/sky/horizon_band.h"
#include "engine/world/sky/lens_flare.h"
#include "engine/world/sky/light.h"
#include "engine/world/sky/sky_box.h"
#include "engine/world/sky/sky_dome.h"
#include "engine/world/sky/star_dome.h"
#include "engine/world/sky/sun.h"
#include "engine/world/sky/time_of_day.h"
#include "engine/world/terrain/splat_surface.h"
#include "engine/world/terrain/terrain2.h"
#include "engine/world/terrain/terrain3.h"
#include "engine/world/vegetation/foliage.h"
#include "engine/world/vegetation/grass_mesh.h"
#include "engine/world/vegetation/grass_patch.h"
#include "engine/world/vegetation/tree.h"
#include "engine/world/view/menu_root.h"
#include "engine/world/view/scene_view.h"
#include "engine/world/view/shadow_plane_camera.h"
#include "engine/world/water/reflection_plane.h"
#include "engine/world/water/ripple_manager.h"
#include "engine/world/water/water_plane.h"
#include "engine/world/weather/rain.h"
#include "engine/world/weather/storm.h"
#include "game/menus/account/login.h"
#include "game/menus/account/logout.h"
#include "game/menus/account/network_error.h"
#include "game/menus/account/server_synch.h"
#include "game/menus/account/welcome.h"
#include "game/menus/developer/overlay.h"
#include "game/menus/developer/quick_debug.h"
#include "game/menus/hub/confirm_exit.h"
#include "game/menus/hub/credits.h"
#include "game/menus/hub/event_offers.h"
#include "game/menus/hub/help_cards.h"
#include "game/menus/hub/main_menu.h"
#include "game/menus/hub/menu_help.h"
#include "game/menus/hub/sports.h"
#include "game/menus/loading/first_loading.h"
#include "game/menus/loading/stage_start.h"
#include "game/menus/loading/title_card.h"
#include "game/menus/options.h"
#include "game/menus/round/game_running.h"
#include "game/menus/round/leaderboard.h"
#include "game/menus/round/pause_menu.h"
#include "game/menus/round/round_end.h"
#include "game/menus/round/station_over.h"
#include "game/menus/shop/accessory_select.h"
#include "game/menus/shop/ammo_warning.h"
#include "game/menus/shop/buy_item.h"
#include "game/menus/shop/buy_results.h"
#include "game/menus/shop/convert.h"
#include "game/menus/shop/loadout.h"
#include "game/menus/shop/stage_select.h"
#include "game/menus/shop/weapon_offers.h"
#include "game/menus/shop/weapon_select.h"
#include "game/player/cameras/arrow_camera.h"
#include "game/player/cameras/camera_follower.h"
#include "game/player/cameras/fishing_cameras.h"
#include "game/player/cameras/main_camera.h"
#include "game/player/cameras/path_vis.h"
#include "game/player/cameras/results_camera.h"
#include "game/player/cameras/shot_camera.h"
#include "game/player/reticle_cursor.h"
#include "game/player/score_blip.h"
#include "game/player/shooter_player.h"
#include "game/player/shots/arrow.h"
#include "game/player/shots/bullet.h"
#include "game/player/shots/shotgun_shot.h"
#include "game/player/splash_manager.h"
#include "game/player/targets/tactical_target.h"
#include "game/player/weapons/bow.h"
#include "game/player/weapons/gun.h"
#include "game/program.h"
#include "game/session/kvt1_game.h"
#include "game/wildlife/ambient/bird_flock.h"
#include "game/wildlife/ambient/flock_bird.h"
#include "game/wildlife/ambient/fly_swarm.h"
#include "game/wildlife/animals/animal.h"
#include "game/wildlife/animals/branching_path.h"
#include "game/wildlife/birds/bird_launcher.h"
#include "game/wildlife/birds/game_bird.h"
#include "game/wildlife/clays/clay_launcher.h"
#include "game/wildlife/clays/clay_pigeon.h"
#include "game/wildlife/fish/fish.h"
#include "game/wildlife/fish/fish_spawner.h"
#include "tools/editor/dev_win_host.h"

namespace {

// Every entity class, one a line. "Startup.lua" registers all that are here.
std::vector<ClassGlobal> EntityClasses() {
  // clang-format off
  return {
      // engine/entity
      Publish<ENTNULL>("EcNull"),
      Publish<ENTVIEWPORT>(),
      Publish<ENTSHADOWBUILDER>(),
      Publish<ENTPARTICLES>(),
      Publish<ENTMDL3PARTICLES>(),

      // engine/world
      Publish<ENTWATERPLANE2>(),
      Publish<ENTREFLECTIONPLANE>(),
      Publish<ENTWATERRIPPLE2MGR>(),
      Publish<ENTSCENEVIEW>(),
      Publish<ENTMENUROOT>(),
      Publish<ENTTERRAIN3>(),
      Publish<ENTTERRAIN2>(),
      Publish<ENTSPLATTEST1>(),
      Publish<ENTSHADOWPLANECAM>(),
      Publish<ENTFOLIAGE2>(),
      Publish<GRASSPATCH>(),
      Publish<GRASSMESH>(),
      Publish<ENTTREE1>(),
      Publish<ENTENVIRONMENT>(),
      Publish<ENTTIMEOFDAY>(),
      Publish<ENTSKYDOME>(),
      Publish<ENTSUN>(),
      Publish<ENTLENSFLARE>(),
      Publish<ENTCLOUDDOME2>(),
      Publish<ENTHORIZONBAND1>(),
      Publish<ENTSKYBOX3>(),
      Publish<ENTSTARDOME1>(),
      Publish<ENTLIGHT>(),
      Publish<ENTLIGHT2>(),
      Publish<ENTSTORM>(),
      Publish<ENTRAIN1>(),

      // engine/scene
      Publish<STATICOBJECTDEFER>(),
      Publish<ANIMATEDOBJECT>(),
      Publish<ARTICUMODEL>(),
      Publish<MOTEARTICUMODEL>(),
      Publish<BATCHMODELS>(),
      Publish<BALLISTICSPRAY>(),
      Publish<ENTBALLISTICSHOWER>(),
      Publish<ENTMODELCLOUD>(),
      Publish<STATICOBJECT>(),
      Publish<ENTBALLISTICOBJECT>(),
      Publish<PARTICLESPRAY>(),
      Publish<ENTWAYPOINTGENERIC>(),
      Publish<ENTWAYPOINTBRANCH>(),
      Publish<ENTWPTPATH>(),
      Publish<ENTFEAR>(),
      Publish<ENTOBSERVER2>(),
      Publish<ENTCAMERAWAYPOINT2>(),
      Publish<ENTCAMERAWAYPOINT>(),
      Publish<ENTCAMERAWPT2>(),
      Publish<ENTCAMERAFIXED>(),
      Publish<ENTCAMORBIT>(),
      Publish<ENTORTHOCAMERA>(),
      Publish<ENTCAMERAATTACH>(),
      Publish<ENTCAMERALOOKAT>(),
      Publish<ENTCAMERAAVATAR1>(),
      Publish<ENTMUSIC>(),
      Publish<ENTSOUND>(),
      Publish<TEXTUREPLANE>(),
      Publish<ENTWATERPLANE1>(),
      Publish<ENTCLEAR>(),
      Publish<ENTSTANDIN1>(),

      // engine/ui
      Publish<CTL4TEXTBUTTON>(),
      Publish<CTL4TEXTCHECKBOX>(),
      Publish<CTL4GRAPHICBUTTON>(),
      Publish<CTL4GRAPHICCHECKBOX>(),
      Publish<CTL4SLIDER2>(),
      Publish<CTL4STATICTEXT>(),
      Publish<CTL4STATICGRAPHIC>(),
      Publish<CTL4EDITLINE>(),
      Publish<CTL4DYNAMICFRAME>(),
      Publish<CTL4CARDSTACK1>(),
      Publish<CTL4SCENEVIEW>(),
      Publish<CTL4SCROLLINGTEXT>(),
      Publish<CTL4STATBAR3COLOR>(),
      Publish<CTL4STATICTEXTBOX>(),
      Publish<ENTMOUSECURSOR1>(),
      Publish<HUDSCORE>("HudScore"),
      Publish<HUDTIMER>(),
      Publish<HUDCAPTION>(),
      Publish<HUDPULSETEXT>(),
      Publish<HUDANNOUNCE>(),
      Publish<HUDSCOPE>(),
      Publish<HUDZOOM>(),
      Publish<HUDAMMO>(),
      Publish<HUDOBJECTIVES>(),
      Publish<HUDLETTERBOX>(),
      Publish<HUDFLASH>(),
      Publish<HUDFLASHMESSAGE>(),
      Publish<HUDMESSAGEBURST>(),
      Publish<HUDSCOREBLIP>(),

      // game/session
      Publish<ENTKVT1GAME>(),

      // game/player
      Publish<ENTKVT1PLAYER>(),
      Publish<ENTSHOOTERPLAYER>(),
      Publish<ENTWEAPON1BOW>(),
      Publish<ENTWEAPON1GUN>(),
      Publish<ENTKVT1ARROW>(),
      Publish<ENTKVT1BULLET>(),
      Publish<ENTSHOTGUNSHOT1>(),
      Publish<ENTSPLASH2MGR>(),
      Publish<ENTKVT1CAMERA>(),
      Publish<ENTKVT1CAMERAARROW>(),
      Publish<ENTKVT1CAMARROW1>(),
      Publish<ENTKVT1CAMARROW2>(),
      Publish<ENTKVT1CAMRESULTS>(),
      Publish<ENTKVT1CAMBULLET>(),
      Publish<ENTKVT1CAMANIMALKILL>(),
      Publish<ENTKVT1CAMBOWFISH>(),
      Publish<ENTKVT1CAMLURE>(),
      Publish<ENTKVT1CAMFISHFIGHT>(),
      Publish<ENTKVT1RODFISHCAM>(),
      Publish<ENTCAMERAFOLLOWER>(),
      Publish<ENTARTICUCAMERAFOLLOWER>(),
      Publish<PATHVIS>(),
      Publish<ENTSCOREBLIP>(),
      Publish<ENTRETICLECURSOR1>(),
      Publish<ENTTACTICALTARGET>(),

      // game/wildlife
      Publish<ENTFISHKVT1>(),
      Publish<ENTFISHSPAWNER>(),
      Publish<ENTANIMAL1>(),
      Publish<ENTBRANCHINGWPTPATH>(),
      Publish<ENTBIRD1>(),
      Publish<ENTBIRDLAUNCHER>(),
      Publish<BIRDFLOCK>(),
      Publish<BIRD>(),
      Publish<ENTFLYSWARM2>(),
      Publish<ENTCLAYPIGEON>(),
      Publish<ENTCLAYPIGEONLAUNCHER>(),

      // game/menus
      Publish<MENUSTAGESELECT>(),
      Publish<MENUWEAPONSELECT>(),
      Publish<MENUWEAPONOFFERS>(),
      Publish<MENULOADOUT>(),
      Publish<MENULOADOUTGUN>(),
      Publish<MENUACCESSORYSELECT>(),
      Publish<MENUAMMOWARN>(),
      Publish<MENUBUYRESULTS>(),
      Publish<MENUBUYITEM>(),
      Publish<MENUCONVERT>(),
      Publish<MENUGAMERUNNING>(),
      Publish<MENUINGAME>(),
      Publish<MENUCONFIRMEXITEVENT>(),
      Publish<MENUOPTIONS>(),
      Publish<MENUSTATIONOVER>(),
      Publish<MENUPOSTSTAGE>(),
      Publish<MENUROUNDOVER>(),
      Publish<MENULEADERBOARD>(),
      Publish<MENUROUNDOVERLEADERBOARD>(),
      Publish<MENUSAVING>(),
      Publish<MENURANKUP>(),
      Publish<MZT2MENUTITLECARD>(),
      Publish<MENULOADING>(),
      Publish<MENULOGIN>(),
      Publish<MENUSERVERSYNCH>(),
      Publish<KVT1MENUMESSAGEOFDAY>(),
      Publish<MENUMAIN>("EcKvt1MenuMain"),
      Publish<MENUHELP>(),
      Publish<MENUEVENTS>(),
      Publish<MENUEVENTOFFERS>(),
      Publish<MENUCREDITS>(),
      Publish<MENUCONFIRMEXIT>(),
      Publish<MENULOADSCRIPT>(),
      Publish<MENUNETWORKERROR>(),
      Publish<MENUMENUHELP>(),
      Publish<MENULOGOUT>("EcMenuLogOut"),
      Publish<MENUQUICKDEBUG>(),
      Publish<MENUDEBUG>(),
  };
  // clang-format on
}

}  // namespace

// Fills in what GAME is given from outside: the class list and four callbacks. The callbacks take
// and return general types, so their caller need not know the dialog, the editor host or the
// game's session class. None of the lambdas captures anything, so they stay valid after this
// function has returned.
GameParts ProgramParts() {
  GameParts parts;
  // Built anew at each call. A new entity class needs its header above and its own line in
  // EntityClasses to be part of this list. Four entries there hand Publish a name of their own
  // (ENTNULL, HUDSCORE, MENUMAIN and MENULOGOUT); keep those names when moving the lines.
  parts.classes = EntityClasses();
  // Runs when it is called, not here, so building the parts opens no window.
  parts.runDisplayDialog = [](std::string_view title, std::string_view configPath) {
    // The views own no text, so both are copied into strings that last as long as the dialog runs.
    // The conversion must be written out, as a std::string is not made from a view implicitly.
    // Designated initializers have to follow the order in which HwSettings declares its members,
    // so swapping `title` and `configPath` there breaks this line; members not named here take
    // their defaults.
    HwSettings settings{.title = std::string(title), .configPath = std::string(configPath)};
    // `settings` ends with the lambda, so the caller gets the dialog's return value and nothing
    // else of what it may have left in the object.
    return SlRunHwConfigDialog(settings);
  };
  // Each call makes a new host, and the unique_ptr hands it to the caller, who decides how long it
  // lives. Until the first call no editor object exists.
  parts.createEditor = [] { return std::make_unique<DEVWINHOST>(); };
  // Takes any entity, because the caller knows only ENTBASE. The cast gives null for an entity
  // that is not an ENTKVT1GAME, and the call then does nothing, so it can be made whatever the
  // current entity is.
  parts.toggleHud = [](ENTBASE& entity) {
    // Flips the flag instead of setting it: a second call brings the HUD back, and a caller that
    // wants a certain state has to know the present one.
    if (auto* game = EntCast<ENTKVT1GAME>(&entity)) game->hudHidden = !game->hudHidden;
  };
  // The same cast guards this one: with any other kind of entity, nothing happens. The work itself
  // is left to the session class, so the rules of ranks stay out of this function.
  parts.cheatRank10 = [](ENTBASE& entity) {
    if (auto* game = EntCast<ENTKVT1GAME>(&entity)) game->CheatRank10();
  };
  return parts;
}

// Builds the game from its parts and hands control to it; the program lasts as long as GAME::Main
// runs.
int main() {
  // The parts are a temporary that is gone after this statement, so whatever GAME wants to use
  // later it must have taken over in its constructor.
  GAME game(ProgramParts());
  // The result becomes the exit code of the process. It is worked out before `game` is destroyed,
  // so the destructor runs after Main has finished and cannot change the code.
  return game.Main();
}

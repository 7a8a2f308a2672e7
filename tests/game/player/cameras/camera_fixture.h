/*
 * Gives camera tests entities they can place at will, a way to load a rail of waypoints with a
 * camera on it, and checks of what a camera shows. The rail is written as ini text and loaded like
 * any world, so waypoints and camera are set up by the loader. Checks turn a camera's view back
 * into a world matrix and compare its eye and direction. The Landmark class has to be published
 * before the game is built, which the fixture's constructor sees to.
 */
#pragma once

#include "engine/app/game.h"
#include "engine/host/text.h"
#include "engine/world/view/scene_view.h"
#include "game/player/cameras/main_camera.h"
#include "tests/engine/scene/scene_fixture.h"

// An entity that stands where a test puts it, and lists the entities that came with one game event.
class Landmark : public ENTTYPICAL {
  ENT_CLASS(Landmark, ENTTYPICAL, "Landmark");

 public:
  // Writes the world matrix along with pos, so the place holds at once and is in world space even
  // under a parent.
  void Put(VECTOR3 place, float heading = 0) {
    pos = place;
    worldMatrix = Mat4RotationY(heading) * Mat4Translation(place);
  }

  int GameEvent(int code, const GameEventData& data) override {
    const ENTBASE* const entity = data.Args().Entity(2);
    // An event without an entity is still recorded, as an empty name, so the list also shows how
    // many came.
    if (code == listensTo) heard.push_back(entity ? entity->GetName() : "");
    return kVisitChildren;
  }

  int listensTo = -1;
  std::vector<std::string> heard;
};

class CameraTest : public SceneTest {
 protected:
  explicit CameraTest(HarnessOptions options = {}) : SceneTest(WithLandmarks(std::move(options))) {}

  Landmark& LandmarkAt(std::string_view name, VECTOR3 place, float heading = 0, ENTBASE* parent = gEngine.world) {
    Landmark& landmark = game.Create<Landmark>(name, parent);
    landmark.Put(place, heading);
    return landmark;
  }

  // For classes that need no field set before Start; others are created and started in separate
  // steps.
  template <class T>
  T& Started(std::string_view name) {
    T& entity = game.Create<T>(name);
    entity.Start();
    return entity;
  }

  // A chain of waypoints A, B, C and so on, which look along +Z; and "MainCamera", the script's `camera`, on the first.
  ENTKVT1CAMERA& LoadRail(const std::vector<VECTOR3>& places, float speed, std::string_view cameraKeys = {}) {
    std::string list = "[Entities]\n", sections;
    for (size_t i = 0; i < places.size(); ++i) {
      const char name = static_cast<char>('A' + i);
      list += Format("%c CameraWaypoint2\n", name);
      sections += Format("[%c]\nname=%c\nautoLink=0\nagl=0\npos.x=%f\npos.y=%f\npos.z=%f\nspeed=%f\n", name, name,
                         places[i].x, places[i].y, places[i].z, speed);
      // The ends of the chain name neighbours that do not exist: A's previous is '@', and the last
      // one's next is a letter without a waypoint. More than 26 places would run past Z.
      sections += Format("nextName.0=%c\nprevName.0=%c\n", name + 1, name - 1);
    }
    // The camera's section comes last, so the caller's extra keys fall into it.
    LoadWorld(list + "MainCamera Kvt1Camera\n" + sections + "[MainCamera]\nname=MainCamera\ninitWaypoint=A\n" +
              std::string(cameraKeys));
    game.Lua("camera = Entity.FindName(Game.GetRootEntity(), 'MainCamera')");
    ENTKVT1CAMERA& camera = game.Find<ENTKVT1CAMERA>("MainCamera");
    scene.entCamera = &camera;
    return camera;
  }

  // The world matrix of what a camera shows.
  static MAT4 Pose(ENTBASE& camera) { return Mat4InverseRigid(camera.GetView().value().view); }

  // The look point gives just a direction, so any point along the line of sight will do, but it
  // must differ from the eye.
  static testing::AssertionResult Shows(ENTBASE& camera, VECTOR3 eye, VECTOR3 lookPoint, float tolerance = 0.01f) {
    const MAT4 pose = Pose(camera);
    if (auto placed = Near(pose.Position(), eye, tolerance); !placed) return placed << " (the eye)";
    return Near(pose.Forward(), Vec3Normalize(lookPoint - eye), tolerance) << " (the direction)";
  }

  ENTSCENEVIEW& scene = game.Find<ENTSCENEVIEW>("Scene");

 private:
  static HarnessOptions WithLandmarks(HarnessOptions options) {
    // Replaces any changeParts the test passed in.
    options.changeParts = [](GameParts& parts) { parts.classes.push_back(Publish<Landmark>()); };
    return options;
  }
};

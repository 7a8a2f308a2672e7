#pragma once

#include "engine/entity/script/engine_libraries.h"
#include "engine/entity/script/script_manager.h"
#include "engine/host/message_box.h"
#include "tests/engine/entity/entity_fixture.h"
#include "tests/script_support/lua_values.h"

// The script runtime with the entity system's libraries. Scripts know the tree as `root`.
class ScriptTest : public EntityTest {
 protected:
  ScriptTest() {
    LbRegisterEntityLib();
    LbRegisterSystemLibs();
    ScriptManager::Instance().SetGlobalPointer(EntToHandle(root), "root");
  }
  ~ScriptTest() override {
    EXPECT_EQ(TakeCaptions(), "");
    ScriptManager::Destroy();
  }

  static void Frames(int count, float dt = 0.25f) {
    for (int frame = 0; frame < count; ++frame) ScriptManager::Instance().Update(dt);
  }

  // The captions of the boxes since the last call, with "|" between them.
  std::string TakeCaptions() {
    std::string captions;
    for (const host::Message& box : std::exchange(boxes.messages, {})) {
      captions += (captions.empty() ? "" : "|") + box.caption;
      lastText = box.text;
    }
    return captions;
  }

  host::MessageRecorder boxes;
  std::string lastText;
};

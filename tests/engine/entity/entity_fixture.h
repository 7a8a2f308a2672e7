/*
 * Shared ground for the entity tests: a probe that records its visits, and a fixture that sets up
 * the classes and one root. The probes write to a single static trail, which tests read and empty
 * with TakeTrail. A test reaches its entities by name through Find and can read the shape of the
 * tree from Outline.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "engine/entity/ent_typical.h"
#include "engine/entity/entity.h"
#include "engine/host/debugger.h"
#include "engine/platform/log.h"
#include "tests/engine/entity/buoy.h"

// Notes its name in a trail at every visit, and then does what the test gave it to do.
class Probe : public ENTTYPICAL {
  ENT_CLASS(Probe, ENTTYPICAL, "Probe");

 public:
  static inline std::string trail;
  static std::string TakeTrail() { return std::exchange(trail, {}); }

  int Start() override { return Visit(); }
  int Update(float dt) override { return Visit(); }
  int Draw() override { return Visit(); }
  int DrawDev() override { return Visit(); }
  int HandleInput(const SLINPUTEVENT& event) override { return Visit(); }
  int GameEvent(int code, const GameEventData& data) override { return Visit(); }
  uint32_t GetHitQueries() const override { return hitQueries; }

  std::function<void()> onVisit;
  std::function<void()> onDestroy;
  int answer = 1;
  uint32_t hitQueries = 0;

 protected:
  void OnDestroy() override {
    trail += "~" + GetName();
    // The name goes into the trail before the action runs, so whatever the action destroys is
    // listed after this entity.
    if (onDestroy) onDestroy();
    Super::OnDestroy();
  }

 private:
  static void RegisterProperties(PropertyList<Probe>& props) { AddName(props); }

  // The name is noted before onVisit, so the trail shows the visit ahead of its effects.
  int Visit() {
    trail += GetName();
    if (onVisit) onVisit();
    return answer;  // read after the entity may have destroyed itself
  }
};

class EntityTest : public testing::Test {
 protected:
  EntityTest() {
    SlLogSetOutput(SLLOG_TODEBUGGER);
    // The classes must be set up and registered before the root can be created from one of them.
    EntInitClasses();
    EntCreateClasses<Probe, ENTBUOY>();
    root = EntCreate<Probe>(nullptr, "R");
  }

  ~EntityTest() override {
    // The entities go before the classes they belong to. Their "~" entries land in the static
    // trail, which is therefore emptied last, or the next test would start with them.
    EntDestroyTree(root);
    EntShutdownClasses();
    Probe::TakeTrail();
  }

  // Gives null when the first entity of that name is not a Probe, even if a later one is.
  Probe* Find(std::string_view name) const { return EntFind<Probe>(root, name); }

  // The tree under an entity, as "R(a(b c) d)".
  static std::string Outline(const ENTBASE& entity) {
    std::string children;
    for (const ENTBASE& child : entity.Children()) children += (children.empty() ? "" : " ") + Outline(child);
    return entity.GetName() + (children.empty() ? "" : "(" + children + ")");
  }

  host::DebuggerRecorder debugger;
  // A reference rather than a pointer, so it reads as null once a test has destroyed the root.
  EntRef<Probe> root;
};

#pragma once

#include <functional>

#include "engine/render/model/mdl3ex.h"
#include "engine/render/skinned/anim_model.h"
#include "tests/render_support/render_fixture.h"
#include "tests/support/folders.h"
#include "tools/bake/kit/model.h"
#include "tools/bake/kit/paint/canvas.h"

// A running renderer with its materials, and a data folder of its own for models that are made with the baker's kit.
// The eye is at (0, 0, -4) and looks along +Z with a right angle of view, in white ambient light. The log goes to the
// debugger. Let go of all models before the stage.
class ModelStage {
 public:
  explicit ModelStage(RenderFixture::Device device, int width = 64, int height = 64);
  ~ModelStage();

  std::string PathOf(std::string_view file) const { return (folder / file).string(); }
  void Bake(const std::function<void(bake::Output& out)>& recipe) const;
  // These take a name without an extension.
  void AddTexture(std::string_view name, const bake::Canvas& picture) const;
  void AddTexture(std::string_view name, uint32_t rgb) const;
  ResRef<MDL3EX> Load(const bake::StaticModel& model, std::string_view name = "Model") const;
  ResRef<HYPMODEL2> Load(const bake::SkinnedModel& model, std::string_view name = "Model") const;

  // Light 0 as a warm sun from over the left shoulder, with a bluish ambient light.
  void UseDaylight() const;
  // Sets the environment's cube map.
  void UseSky(const std::function<bake::Color(float x, float y, float z)>& sky) const;

  const TempFolder folder;
  const RenderFixture frame;
};

// Draws with this as the entity's model matrix.
void DrawAt(const MDL3EX& model, const MAT4& place = Mat4Identity());
AnimDrawResult DrawAt(ANIMMODEL& instance, const MAT4& place = Mat4Identity());

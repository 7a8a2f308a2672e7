#pragma once

#include <array>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "engine/platform/managed_res.h"

namespace gpu {
class Effect;
}

// A material: all that a draw needs besides its geometry. Each pass has a set-up, which sets the fixed-function states
// from gMaterialSlots and feeds the effect, if there is one. Effect files are optional: without one the states draw.
//
//   MatSlotSetTexture(0, texture);
//   const int passes = material->Begin();
//   for (int pass = 0; pass < passes; ++pass) {
//     material->Pass(pass);
//     mesh.Draw();
//   }
//   material->End();
class SHADER1 : public MANAGEDRES {
 public:
  using SetUp = void (*)();
  static constexpr int kMaxPasses = 8;

  // A material without passes, which can be found by name from now on.
  explicit SHADER1(std::string_view name);
  // The same with its passes and, unless that name is empty, the effect D3dFxPath(effectName).
  static ResRef<SHADER1> Create(std::string_view name, std::initializer_list<SetUp> passes,
                                std::string_view effectName = {});
  // By the title of the path; null when there is none.
  static ResRef<SHADER1> Find(std::string_view path);

  // A file that is missing or does not compile leaves the material as it is.
  void LoadEffect(std::string_view path);
  // Makes that pass the last one.
  void SetPass(int index, SetUp setUp);
  // Any material can be drawn with.
  bool Validate() const { return true; }
  bool HasEffect() const { return effect != nullptr; }
  gpu::Effect* Effect() const { return effect.get(); }

  // Makes this the current material and gives the number of passes: with an effect, one.
  int Begin();
  // Closes the pass before. States that are set afterwards hold for this pass.
  void Pass(int index);
  void End();

 private:
  ~SHADER1() override;
  void ClosePass();

  bool passOpen = false;
  std::unique_ptr<gpu::Effect> effect;
  int passCount = 0;
  std::array<SetUp, kMaxPasses> setUps = {};
};

extern ResList<SHADER1> gMaterials;

// The material between its Begin and its End, and whether that has an effect.
extern SHADER1* D3dCurrentMaterial;
extern bool D3dEffectActive;

void D3dFxSetFolder(std::string_view folder);
// The file of an effect such as "Shaders\Textured".
std::string D3dFxPath(std::string_view name);

/*
 * Registers materials by name and drives them through Begin, Pass and End. Begin publishes the
 * material in a global, which is how the set-up that Pass calls reaches the right effect. The
 * current material and the device's effect are shared state, so finish one material before
 * beginning the next.
 */
#include "engine/render/material/material.h"

#include "engine/gpu/effect.h"
#include "engine/platform/convert.h"
#include "engine/platform/files/file.h"
#include "engine/platform/files/path_text.h"
#include "engine/platform/log.h"
#include "engine/render/kernel/device.h"
#include "engine/render/kernel/render_state.h"

constinit ResList<SHADER1> gMaterials;
SHADER1* D3dCurrentMaterial = nullptr;
bool D3dEffectActive = false;

namespace {

std::string effectFolder;

}  // namespace

void D3dFxSetFolder(std::string_view folder) { effectFolder = folder; }

std::string D3dFxPath(std::string_view name) { return effectFolder + std::string(name) + ".fx"; }

SHADER1::SHADER1(std::string_view name) {
  SetName(name);
  Link(gMaterials);
}

// Takes the effect off the device before the member that owns it is destroyed.
SHADER1::~SHADER1() { End(); }

ResRef<SHADER1> SHADER1::Create(std::string_view name, std::initializer_list<SetUp> passes,
                                std::string_view effectName) {
  ResRef<SHADER1> material = MakeRes<SHADER1>(name);
  int index = 0;
  for (const SetUp setUp : passes) material->SetPass(index++, setUp);
  if (!effectName.empty()) material->LoadEffect(D3dFxPath(effectName));
  return material;
}

ResRef<SHADER1> SHADER1::Find(std::string_view path) { return MANAGEDRES::Find(SlGetFileTitle(path), gMaterials); }

void SHADER1::LoadEffect(std::string_view path) {
  const std::optional<std::string> text = SlLoadTextFile(path);
  if (!text) return;
  std::string error;
  std::unique_ptr<gpu::Effect> loaded = gpu::Effect::Parse(*text, error);
  if (loaded && D3dDevice().Compile(*loaded, error))
    effect = std::move(loaded);
  else
    SlDebugPrintf("Shader Load Error: %s\n", error.c_str());
}

void SHADER1::SetPass(int index, SetUp setUp) {
  // An index out of range is ignored: of nine set-ups given to Create, the first eight stay.
  if (!IsIndexOf(index, setUps)) return;
  setUps[index] = setUp;
  passCount = index + 1;
}

int SHADER1::Begin() {
  D3dCurrentMaterial = this;
  if (effect) {
    D3dEffectActive = true;
    // With an effect only set-up 0 runs, even if more were given; without any, Pass skips the
    // empty entry and still binds the effect.
    passCount = 1;
  }
  return passCount;
}

void SHADER1::Pass(int index) {
  ClosePass();
  if (IsIndexOf(index, setUps) && setUps[index]) setUps[index]();
  D3dSetEffect(effect.get());
  passOpen = true;
}

void SHADER1::End() {
  D3dCurrentMaterial = nullptr;
  ClosePass();
  D3dSetEffect(nullptr);
  D3dEffectActive = false;
}

void SHADER1::ClosePass() {
  // The exchange lowers the flag as it tests it, so a repeated End finds nothing to close.
  if (std::exchange(passOpen, false) && effect) effect->ClearTextures();
}

/*
 * Gives the application the editor through the EditorHost interface, with DEVWIN only declared.
 */
#pragma once

#include <memory>

#include "engine/app/editor_host.h"

class DEVWIN;

// The level editor as the application sees it.
class DEVWINHOST : public EditorHost {
 public:
  DEVWINHOST();
  // Defined in the source file, because unique_ptr can delete a DEVWIN only where the class is
  // complete.
  ~DEVWINHOST() override;

  DEVWIN& Window() const { return *devWin; }

  void SetEditorFolder(std::string_view folder) override;
  void SetRenderCallback(std::function<void()> render) override;
  void SetRootEntity(ENTBASE* root) override;
  void Open(host::Window& gameWindow) override;
  bool IsOpen() const override;
  void Update(float dt) override;
  std::span<const EntRef<ENTBASE>> GetSelection() const override;
  bool GetHighlightHovered() const override;
  void Destroy() override;

 private:
  // Made in the constructor and never replaced.
  std::unique_ptr<DEVWIN> devWin;
};

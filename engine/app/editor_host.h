#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "engine/entity/ent_ref.h"

namespace host {
class Window;
}

// What the application asks of the level editor, which lives inside the running game.
class EditorHost {
 public:
  virtual ~EditorHost() = default;

  // Both once, at start-up. The callback draws one frame of the game.
  virtual void SetEditorFolder(std::string_view folder) = 0;
  virtual void SetRenderCallback(std::function<void()> render) = 0;

  virtual void SetRootEntity(ENTBASE* root) = 0;
  virtual void Open(host::Window& gameWindow) = 0;
  virtual bool IsOpen() const = 0;
  // Every frame, open or not, with the unscaled step in seconds.
  virtual void Update(float dt) = 0;
  virtual std::span<const EntRef<ENTBASE>> GetSelection() const = 0;
  virtual bool GetHighlightHovered() const = 0;
  // At shutdown, while the tree still stands. Closes the editor first, which takes its entity hooks away.
  virtual void Destroy() = 0;
};

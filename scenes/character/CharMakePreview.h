// The 3D pass of the creation window's class preview: a perspective pass
// through the scene camera over the preview's rectangle, the preview
// character drawn in it, and the 2D state put back afterwards. Character
// drawing is not part of the client yet, so the default pass draws through a
// drawer slot that stays empty until character drawing registers itself
// (the pass then shows nothing); tests register a recording pass.
#pragma once

namespace qx::world {
struct CHARACTER;
}

namespace qx::scenes {

// A rectangle in window pixels, origin top left.
struct PreviewViewport {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

class ICharMakePreviewPass {
 public:
  virtual ~ICharMakePreviewPass() = default;
  // Draws the placed character over the viewport through the scene camera.
  virtual void Render(world::CHARACTER& preview, const PreviewViewport& viewport) = 0;
};

// The registered pass, or the GL pass over the drawer slot.
ICharMakePreviewPass& GetCharMakePreviewPass();
// Registers a pass (not owned); null puts the GL pass back.
void SetCharMakePreviewPass(ICharMakePreviewPass* pass);

// What the GL pass calls to draw one character; null draws nothing.
using PreviewCharacterDrawer = void (*)(world::CHARACTER& character);
void SetPreviewCharacterDrawer(PreviewCharacterDrawer drawer);

}  // namespace qx::scenes

// The 3D character view that the character preview control adapts: a
// player model of its own (not one of the world's characters) dressed by a
// class and equipment values, or copied from the hero, turned and zoomed by
// the mouse and drawn with its own projection in its rectangle. Until the
// classic photo viewer registers its maker, previews get a view that draws
// nothing; tests register a recording one.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace qx::framework {

class ICharacterViewer {
 public:
  virtual ~ICharacterViewer() = default;
  // Builds the view's own player character (nothing for a negative kind).
  virtual void InitModel(int kind) = 0;
  // The caption the view shows; null for none.
  virtual void SetCaption(const char* caption) = 0;
  // On: mouse turning and zooming, with the view's control images and hints.
  virtual void SetInteractive(bool on) = 0;
  virtual void SetAnimation(int action) = 0;
  virtual void SetAngle(float angle) = 0;
  virtual void SetZoom(float zoom) = 0;
  // Copies the hero's appearance into the view's character.
  virtual void CopyHero() = 0;
  virtual void SetClass(uint8_t clientClass) = 0;
  // The appearance values, each an item type or -1 for an empty slot.
  virtual void SetEquipment(const std::vector<int>& values) = 0;
  // The view's rectangle in UI units.
  virtual void SetPosition(int x, int y) = 0;
  virtual void SetSize(int width, int height) = 0;
  // Draws the character at the current colour's alpha.
  virtual void Render() = 0;
  // The frame's mouse over the view: dragging turns, the wheel zooms.
  virtual void DoMouseAction() = 0;
};

using CharacterViewerMaker = std::function<std::unique_ptr<ICharacterViewer>()>;
// A new view from the registered maker, or one that draws nothing.
std::unique_ptr<ICharacterViewer> MakeCharacterViewer();
// Registers the maker; an empty one restores the view that draws nothing.
void SetCharacterViewerMaker(CharacterViewerMaker maker);

}  // namespace qx::framework

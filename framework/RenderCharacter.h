// Shows a 3D character inside a rectangle of a script window: a player model
// dressed by the class and equipment a provider supplies every frame, or,
// while the provider has nothing valid, a copy of the hero. The mouse turns
// and zooms it. The 3D work is the character view's; this control places
// the view on its rectangle, hands it the mouse and decides when the shown
// appearance must change, so the view's animation runs on while the data
// stays the same.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "framework/CharacterViewer.h"
#include "framework/InteractiveControl.h"

namespace qx::framework {

// How many appearance values a record needs before they are applied.
inline constexpr size_t kPreviewEquipmentValues = 13;

struct SFCharacterPreviewData {
  bool valid = false;
  uint8_t client_class = 0;
  std::vector<int> equipment;

  bool operator==(const SFCharacterPreviewData& other) const {
    return valid == other.valid && client_class == other.client_class && equipment == other.equipment;
  }
};

class SFRenderCharacter : public SFInteractiveControl {
 public:
  SFRenderCharacter();

  void SetPreviewProvider(std::function<SFCharacterPreviewData()> provider) {
    preview_provider_ = std::move(provider);
  }
  void SetInteractive(bool on);
  void SetCopyHeroOnInvalid(bool on) { copy_hero_on_invalid_ = on; }
  // Each sets the view up first, so it overrides the view's default.
  void SetAngle(float angle);
  void SetZoom(float zoom);
  void SetAnimation(int action);

  // Sets the view up once: its model, no caption, the interaction flag,
  // action 122, angle 90 and zoom 0.8.
  void EnsureViewer();
  // Applies what the provider reports when it differs from what was applied.
  void SyncPreview();
  // The values as the view may take them: each an item type or -1, any other
  // value (from a packet or a script) replaced by -1.
  static std::vector<int> CheckedEquipment(const std::vector<int>& values);

  bool IsViewerReady() const { return viewer_ready_; }
  bool IsShowingHero() const { return showing_hero; }
  bool IsInteractive() const { return interactive_; }
  const SFCharacterPreviewData& LastPreview() const { return last_preview_; }

  void Render() override;
  bool Update() override;

 private:
  void PlaceViewer();

  std::unique_ptr<ICharacterViewer> viewer_;
  bool viewer_ready_ = false;
  bool interactive_ = true;
  bool copy_hero_on_invalid_ = true;
  bool showing_hero = false;
  SFCharacterPreviewData last_preview_;
  std::function<SFCharacterPreviewData()> preview_provider_;
};

}  // namespace qx::framework

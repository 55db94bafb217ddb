/*
 * Keeps a 3D view matched to a control's rectangle and to the data a provider returns. Render and
 * Update both set the view up on first use, sync its appearance and then place it, so either may
 * run first in a frame. The last record taken is stored and compared, so an unchanged record does
 * not dress the model again.
 */
#include "framework/RenderCharacter.h"

#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KeyStates.h"
#include "world/character/ItemAttributes.h"

namespace qx::framework {

namespace {

constexpr int kDefaultAction = 122;
constexpr float kDefaultAngle = 90.0f;
constexpr float kDefaultZoom = 0.8f;

}  // namespace

SFRenderCharacter::SFRenderCharacter() : viewer_(MakeCharacterViewer()) {
  style_.showBackground = false;
  style_.showBorder = false;
}

void SFRenderCharacter::EnsureViewer() {
  if (viewer_ready_) return;
  viewer_->InitModel(0);
  viewer_->SetCaption(nullptr);
  viewer_->SetInteractive(interactive_);
  viewer_->SetAnimation(kDefaultAction);
  viewer_->SetAngle(kDefaultAngle);
  viewer_->SetZoom(kDefaultZoom);
  viewer_ready_ = true;
}

void SFRenderCharacter::SetInteractive(bool on) {
  // Before the view is set up the flag is just stored; EnsureViewer hands it over later.
  interactive_ = on;
  if (viewer_ready_) viewer_->SetInteractive(on);
}

void SFRenderCharacter::SetAngle(float angle) {
  EnsureViewer();
  viewer_->SetAngle(angle);
}

void SFRenderCharacter::SetZoom(float zoom) {
  EnsureViewer();
  viewer_->SetZoom(zoom);
}

void SFRenderCharacter::SetAnimation(int action) {
  EnsureViewer();
  viewer_->SetAnimation(action);
}

std::vector<int> SFRenderCharacter::CheckedEquipment(const std::vector<int>& values) {
  std::vector<int> checked = values;
  for (int& value : checked)
    if (value < -1 || value >= world::kItemTypes) value = -1;
  return checked;
}

void SFRenderCharacter::SyncPreview() {
  if (!preview_provider_) return;
  const SFCharacterPreviewData d = preview_provider_();
  const bool copyHero = !d.valid && copy_hero_on_invalid_ && !showing_hero;
  // The stored record starts out invalid and empty, so a first invalid record compares equal. The
  // hero is copied here too, or it would not appear until the data changed.
  if (d == last_preview_) {
    if (copyHero) {
      viewer_->CopyHero();
      showing_hero = true;
    }
    return;
  }
  EnsureViewer();
  if (d.valid) {
    viewer_->SetClass(d.client_class);
    // A valid record with fewer than 13 values changes the class alone. It is still stored below,
    // so it is not applied again until the data differs.
    if (d.equipment.size() >= kPreviewEquipmentValues) viewer_->SetEquipment(CheckedEquipment(d.equipment));
    showing_hero = false;
  } else if (copyHero) {
    viewer_->CopyHero();
    showing_hero = true;
  }
  last_preview_ = d;
}

void SFRenderCharacter::PlaceViewer() {
  int ax = 0;
  int ay = 0;
  GetAbsolutePosition(ax, ay);
  viewer_->SetPosition(ax, ay);
  viewer_->SetSize(width_, height_);
}

void SFRenderCharacter::Render() {
  ApplyBindings();
  const float opacity = GetEffectiveOpacity();
  if (!visible_ || !(opacity > 0.0f)) return;
  EnsureViewer();
  SyncPreview();
  PlaceViewer();
  ui::KitDraw().SetColor(1.0f, 1.0f, 1.0f, opacity);
  viewer_->Render();
  ui::KitDraw().SetColor(1.0f, 1.0f, 1.0f, 1.0f);
}

bool SFRenderCharacter::Update() {
  const bool inside = ProcessInput();
  if (!visible_ || !enabled_) {
    state_ = kStateDisabled;
    return false;
  }
  state_ = inside ? kStateHover : kStateNormal;
  EnsureViewer();
  SyncPreview();
  PlaceViewer();
  int ax = 0;
  int ay = 0;
  GetAbsolutePosition(ax, ay);
  // The mouse counts as handled anywhere over the rectangle, even when interaction is off and the
  // view is not given it.
  if (ui::CheckMouseIn(static_cast<float>(ax), static_cast<float>(ay), static_cast<float>(width_),
                       static_cast<float>(height_))) {
    if (interactive_) viewer_->DoMouseAction();
    return true;
  }
  return inside;
}

}  // namespace qx::framework

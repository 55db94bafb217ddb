/*
 * Adapts the photo viewer to the character view interface: nearly every call is forwarded to the
 * one viewer each object owns. The caption and the interactive flag are kept here, because the
 * adapter itself draws the caption and decides whether mouse actions get through.
 */
#include "framework/PhotoCharacterViewer.h"

#include <memory>
#include <string>
#include <vector>

#include "framework/CharacterViewer.h"
#include "ui/kit/KitText.h"
#include "ui/social/PhotoViewer.h"

namespace qx::framework {

namespace {

class PhotoCharacterViewer final : public ICharacterViewer {
 public:
  void InitModel(int kind) override { viewer_.Init(kind); }
  // The text is copied, so the caller's buffer may go away; null clears the caption.
  void SetCaption(const char* caption) override { caption_ = caption != nullptr ? caption : ""; }
  void SetInteractive(bool on) override {
    interactive_ = on;
    viewer_.SetHelpMarker(on ? 1 : 0);
  }
  void SetAnimation(int action) override { viewer_.SetPose(action); }
  void SetAngle(float angle) override { viewer_.SetAngle(angle); }
  void SetZoom(float zoom) override { viewer_.SetZoom(zoom); }
  void CopyHero() override { viewer_.CopyHeroAppearance(); }
  void SetClass(uint8_t clientClass) override { viewer_.SetClass(clientClass); }
  void SetEquipment(const std::vector<int>& values) override { viewer_.SetEquipmentItems(values); }
  void SetPosition(int x, int y) override { viewer_.SetPosition(x, y); }
  void SetSize(int width, int height) override { viewer_.SetSize(width, height); }
  void Render() override {
    viewer_.Render();
    if (caption_.empty()) return;
    ui::IKitTextRenderer& text = ui::KitText();
    // Drawn after the viewer so that it lies on top. The text colours set here are not put back,
    // so a caller that needs its own must save them.
    text.SetBgColor(0);
    text.SetTextColor(0xFFFFFFFFu);
    text.RenderText(viewer_.GetX(), viewer_.GetY() + 2, caption_.c_str(), viewer_.GetWidth(), 0, 3);
  }
  void DoMouseAction() override {
    // Views start non-interactive and ignore the mouse until SetInteractive(true).
    if (interactive_) viewer_.DoMouseAction();
  }

 private:
  ui::social::CUIPhotoViewer viewer_;
  std::string caption_;
  bool interactive_ = false;
};

}  // namespace

void RegisterPhotoCharacterViewer() {
  SetCharacterViewerMaker([] { return std::make_unique<PhotoCharacterViewer>(); });
}

}  // namespace qx::framework

/*
 * Turns mouse input into a choice from a drop-down list and draws it. UpdateMouseEvent reduces the
 * pointer to a zone number, passes it through arm_ and stores the chosen row in selected_ as an
 * index into items_, which Render and the getters then read. Items have to be added before
 * SelectValue can find one; an unknown value leaves the selection as it was.
 */
#include "ui/hud/HelperFollowChooser.h"

#include "app/InputState.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"

namespace qx::ui::hud {

void HelperFollowChooser::SelectValue(int value) {
  for (size_t i = 0; i < items_.size(); ++i)
    if (items_[i].first == value) {
      selected_ = static_cast<int>(i);
      return;
    }
}

bool HelperFollowChooser::UpdateMouseEvent() {
  const float x = static_cast<float>(x_), y = static_cast<float>(y_);
  int zone = CheckMouseIn(x, y, kWidth, kHeight) ? 0 : LeftClickZoneArm::kNoZone;
  // Row 2 starts at y + 18 + 2 * 16 and gives zone 3; a closed list has no rows to hit.
  for (size_t i = 0; open_ && zone == LeftClickZoneArm::kNoZone && i < items_.size(); ++i)
    if (CheckMouseIn(x, y + kHeight + static_cast<float>(i) * kLineHeight, kWidth, kLineHeight))
      zone = 1 + static_cast<int>(i);
  // Updated on every call, ahead of the release test, so the arm also sees the frames without a
  // release.
  const int hit = arm_.Update(zone);
  if (!IsKeyRelease(kKeyLeftButton)) return false;
  if (hit == 0) {
    open_ = !open_;
    return true;
  }
  if (!open_) return false;
  open_ = false;
  if (hit == LeftClickZoneArm::kNoZone) return false;
  // Zone 1 is item 0. The selection is stored before the callback runs, so the owner reads the new
  // value there.
  selected_ = hit - 1;
  if (onChanged_) onChanged_();
  return true;
}

void HelperFollowChooser::Render() const {
  IKitDrawLayer& draw = KitDraw();
  const float x = static_cast<float>(x_), y = static_cast<float>(y_);
  draw.SetColor(0.43f, 0.37f, 0.24f, 1);
  draw.ColorRect(x, y, kWidth, kHeight, 0, 0, true);
  draw.SetColor(0.05f, 0.05f, 0.05f, 1);
  draw.ColorRect(x + 1, y + 1, kWidth - 2, kHeight - 2, 0, 0, true);
  // The arrow box.
  draw.SetColor(0.43f, 0.37f, 0.24f, 1);
  draw.ColorRect(x + kWidth - 16, y + 4, 10, kHeight - 8, 0, 0, true);
  if (open_) {
    draw.SetColor(0.05f, 0.05f, 0.07f, 0.94f);
    draw.ColorRect(x, y + kHeight, kWidth, static_cast<float>(items_.size() * kLineHeight), 0, 0, true);
  }
  // The plain rectangles turned texturing off; the texts need it back.
  draw.EnableAlphaTestWhite();
  IKitTextRenderer& text = KitText();
  text.RenderText(x_ + 4, y_ + 4, SelectedText().c_str(), 0, 0, 1);
  if (!open_) return;
  for (size_t i = 0; i < items_.size(); ++i)
    text.RenderText(x_ + 4, y_ + kHeight + 2 + static_cast<int>(i) * kLineHeight, items_[i].second.c_str(), 0, 0, 1);
}

}  // namespace qx::ui::hud

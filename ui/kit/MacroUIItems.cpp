/*
 * Turns mouse input into state and draws that state for check boxes, one-of-many option groups and
 * slide bars. Each control is first given its textures and region, then UpdateMouseEvent changes
 * its state and Render draws from it. An option group owns its check boxes and polls their
 * IsClicked rather than their own toggle, so it can uncheck the others. The slide bar holds a
 * single number that dragging sets and the fill picture shows.
 */
#include "ui/kit/MacroUIItems.h"

#include <algorithm>

#include "app/InputState.h"
#include "app/UiFonts.h"
#include "ui/kit/ImageHelpers.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitText.h"

namespace qx::ui {
void CCheckBox::Initialize() {
  font_ = client::UiFontNormal;
  texture_ = 0;
  su_ = 0;
  sv_ = 0;
  checked_ = false;
}

void CCheckBox::SetRegion(int x, int y, int width, int height, float su, float sv) {
  x_ = x;
  y_ = y;
  width_ = width;
  height_ = height;
  su_ = su;
  sv_ = sv;
}

bool CCheckBox::Create(int texture, int x, int y, int width, int height, const std::string& caption) {
  texture_ = texture;
  SetRegion(x, y, width, height, 0, 0);
  caption_ = caption;
  return true;
}

// Passes the hover result to arm_ on every call, pointer inside or not, because the arm has to
// remember where a press began.
bool CCheckBox::IsClicked() {
  return arm_.Update(CheckMouseIn(static_cast<float>(x_), static_cast<float>(y_), static_cast<float>(width_),
                                  static_cast<float>(height_), true));
}

bool CCheckBox::UpdateMouseEvent() {
  if (!IsClicked()) return false;
  checked_ = !checked_;
  return true;
}

bool CCheckBox::Render() {
  // The unchecked picture lies one box height below the checked one.
  const float row = checked_ ? 0.0f : static_cast<float>(height_);
  RenderImageOffset(texture_, static_cast<float>(x_), static_cast<float>(y_), static_cast<float>(width_),
                    static_cast<float>(height_), su_, sv_ + row);
  KitText().RenderText(x_ + width_, y_ + 4, caption_.c_str(), 0, 0, 1);
  return true;
}

bool COptionButtonGroup::Create(int texture, int x, int y, int width, int height, int count, float su, float sv) {
  x_ = x;
  y_ = y;
  width_ = width;
  height_ = height;
  // Only the low byte of the count is used: 3 makes three boxes, 256 makes none.
  const int boxes = count & 0xFF;
  for (int i = 0; i < boxes; ++i) {
    auto box = std::make_unique<CCheckBox>();
    box->Initialize();
    box->SetImage(texture);
    // The boxes share size and picture but stay at 0,0 until SetOptionText places them.
    box->SetRegion(0, 0, width, height, su, sv);
    boxes_.push_back(std::move(box));
  }
  return true;
}

void COptionButtonGroup::SetOptionText(int index, int dx, int dy, const std::string& caption) {
  const size_t i = static_cast<size_t>(index & 0xFF);
  if (i >= boxes_.size()) return;
  // Reads the group's position now, so a later SetPos on the group moves a box only when its text
  // is set again.
  boxes_[i]->SetPos(x_ + dx, y_ + dy);
  boxes_[i]->SetText(caption);
}

void COptionButtonGroup::SetIndex(int index) {
  // An index outside the group falls back to 0: with four boxes, both -1 and 7 select the first.
  current_ = index >= 0 && static_cast<size_t>(index) < boxes_.size() ? index : 0;
  for (size_t i = 0; i < boxes_.size(); ++i) boxes_[i]->SetChecked(static_cast<int>(i) == current_);
}

bool COptionButtonGroup::UpdateMouseEvent() {
  for (size_t i = 0; i < boxes_.size(); ++i) {
    CCheckBox& box = *boxes_[i];
    if (!box.IsClicked()) continue;
    box.SetChecked(!box.IsChecked());
    if (box.IsChecked()) {
      SetIndex(static_cast<int>(i));
      return true;
    }
    // Clicking the checked option unchecks it; the later boxes still see the click.
  }
  return false;
}

bool COptionButtonGroup::Render() {
  for (auto& box : boxes_) box->Render();
  return true;
}

void CSlideBar::Create(int backTexture, int fillTexture, int x, int y, int16_t width, int16_t height,
                       int16_t maximum, int16_t minimum) {
  backTexture_ = backTexture;
  fillTexture_ = fillTexture;
  x_ = x;
  y_ = y;
  // Width and maximum are kept at 1 or more because UpdateMouseEvent divides by both.
  width_ = std::max<int16_t>(width, 1);
  height_ = height;
  maximum_ = std::max<int16_t>(maximum, 1);
  minimum_ = minimum;
}

bool CSlideBar::UpdateMouseEvent() {
  const int step = width_ / maximum_;
  // The grab area starts one step left of the bar so a drag can reach the minimum. Width 100 and
  // maximum 10 give a step of 10.
  const float left = static_cast<float>(x_ - step);
  const bool inside = CheckMouseIn(left, static_cast<float>(y_), static_cast<float>(width_ + step),
                                   static_cast<float>(height_), true);
  if (IsKeyRepeat(kKeyLeftButton) && inside) {
    const int offset = static_cast<int>(client::PointerX - static_cast<float>(x_));
    // Left of the bar gives the minimum, otherwise steps count from 1: at width 100 and maximum
    // 10, offset 37 gives 370 / 100 + 1 = 4.
    value_ = offset < minimum_ ? minimum_ : static_cast<int16_t>(offset * maximum_ / width_ + 1);
  }
  return true;
}

void CSlideBar::Render() {
  const float x = static_cast<float>(x_);
  const float y = static_cast<float>(y_);
  RenderImage(backTexture_, x, y, static_cast<float>(width_), static_cast<float>(height_));
  // Each unit of value fills a tenth of the width, so 4 on a bar of 100 draws 40; zero draws no
  // fill.
  if (value_ > 0)
    RenderImage(fillTexture_, x, y, static_cast<float>(width_) * 0.1f * static_cast<float>(value_),
                static_cast<float>(height_));
}

void stMacroUIText::Render() const { KitText().RenderText(x, y, text.c_str(), 0, 0, 1); }

}  // namespace qx::ui

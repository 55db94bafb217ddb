/*
 * Shows a few rows of a longer caption list, scrolled by a bar and the wheel, with at most one
 * caption selected. The bar's position is the only scroll state: FirstVisible turns it into a
 * caption index, and drawing and hit testing both start from that index, so they agree on which
 * caption a row holds. The selection is a caption index too, so it stays with its caption while
 * the list scrolls.
 */
#include "ui/kit/NewUIListGroupButton.h"

#include "app/InputState.h"
#include "ui/kit/ImageHelpers.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"

namespace qx::ui {

namespace {
constexpr int kListBarWidth = 24;
constexpr float kListWheelStep = 0.1f;
constexpr int kListAlignCentredInBox = 3;
constexpr uint32_t kListCaptionWhite = 0xFFFFFFFFu;
}  // namespace

void CNewUIListGroupButton::Create(int x, int y, int rowCount, int32_t texture, int buttonWidth, int buttonHeight,
                                   int gap) {
  x_ = x;
  y_ = y;
  rowCount_ = rowCount < 0 ? 0 : rowCount;
  texture_ = texture;
  buttonWidth_ = buttonWidth;
  buttonHeight_ = buttonHeight;
  gap_ = gap;
  // Rows are buttonHeight + 1 apart, so 5 rows of height 23 give a bar 120 long.
  scrollBar_.Create(x + buttonWidth + gap, y, rowCount_ * (buttonHeight + 1));
  scrollBar_.SetPercent(0.0f);
}

void CNewUIListGroupButton::SetPos(int x, int y) {
  x_ = x;
  y_ = y;
  scrollBar_.SetPos(x + gap_ + buttonWidth_, y);
}

void CNewUIListGroupButton::Clear() {
  selected_ = -1;
  captions_.clear();
}

int CNewUIListGroupButton::FirstVisible() const {
  const int count = CaptionCount();
  if (count <= rowCount_) return 0;
  // Rounds down: with 12 captions and 5 rows, position 0.5 gives 3.5 and so index 3, and only 1.0
  // reaches index 7, which puts the last caption in the last row.
  return static_cast<int>(static_cast<float>(count - rowCount_) * scrollBar_.GetPercent());
}

bool CNewUIListGroupButton::UpdateMouseEvent() {
  scrollBar_.Update();
  const float rowStep = static_cast<float>(buttonHeight_ + 1);
  if (CheckMouseIn(static_cast<float>(x_), static_cast<float>(y_),
                   static_cast<float>(buttonWidth_ + gap_ + kListBarWidth), rowStep * static_cast<float>(rowCount_))) {
    if (client::WheelSteps != 0) {
      // Only the sign of WheelSteps counts: one call moves the bar by a tenth of its range,
      // upwards for positive steps. Zeroing the counter afterwards keeps the same steps from
      // scrolling again.
      float position = scrollBar_.GetPercent() + (client::WheelSteps > 0 ? -kListWheelStep : kListWheelStep);
      position = position < 0.0f ? 0.0f : (position > 1.0f ? 1.0f : position);
      scrollBar_.SetPercent(position);
      client::WheelSteps = 0;
    }
  }
  // Looked up after the wheel has moved the bar, so the row matches the new position. A completed
  // click returns before the bar sees the mouse.
  const int row = CaptionUnderPointer();
  if (arm_.Update(row) != LeftClickZoneArm::kNoZone) {
    selected_ = row;
    return true;
  }
  scrollBar_.UpdateMouseEvent();
  return false;
}

int CNewUIListGroupButton::CaptionUnderPointer() const {
  const float rowStep = static_cast<float>(buttonHeight_ + 1);
  const int first = FirstVisible();
  for (int i = 0; i < rowCount_ && first + i < CaptionCount(); ++i) {
    const float top = static_cast<float>(y_) + rowStep * static_cast<float>(i);
    if (CheckMouseIn(static_cast<float>(x_), top, static_cast<float>(buttonWidth_), static_cast<float>(buttonHeight_)))
      return first + i;
  }
  return -1;
}

void CNewUIListGroupButton::RenderRow(float rowY, const std::string& caption, bool selected) {
  const float left = static_cast<float>(x_);
  const float w = static_cast<float>(buttonWidth_);
  const float h = static_cast<float>(buttonHeight_);
  // The texture stacks three pictures of height h; a selected row keeps the third whatever the
  // pointer does.
  float sv = 0.0f;
  if (selected)
    sv = 2.0f * h;
  else if (CheckMouseIn(left, rowY, w, h))
    sv = client::LeftButtonDown != 0 ? 2.0f * h : h;
  RenderImageOffset(texture_, left, rowY, w, h, 0.0f, sv);
  KitText().SetFont(kKitFontBold);
  RenderTextWithColors(caption.c_str(), x_, static_cast<int>(rowY), buttonWidth_, buttonHeight_, kListCaptionWhite, 0,
                       kListAlignCentredInBox);
}

void CNewUIListGroupButton::Render() {
  IKitDrawLayer& draw = KitDraw();
  draw.EnableAlphaTest(true);
  draw.SetColor(1.0f, 1.0f, 1.0f, 1.0f);
  const int first = FirstVisible();
  const float rowStep = static_cast<float>(buttonHeight_ + 1);
  for (int i = 0; i < rowCount_ && first + i < CaptionCount(); ++i)
    RenderRow(static_cast<float>(y_) + rowStep * static_cast<float>(i), captions_[static_cast<size_t>(first + i)],
              first + i == selected_);
  if (CaptionCount() > rowCount_) scrollBar_.Render();
}

}  // namespace qx::ui

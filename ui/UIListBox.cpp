/*
 * Keeps a capped list of distinct texts and shows a window of them that the scroll bar positions.
 * Render and Update both derive the first row from FirstVisible and the row size from LineHeight,
 * so the drawn rows and the clickable rows agree. Selection changes made by clicking or deleting
 * go through Select, which also tells the callback. The selection is an index into the texts, not
 * a text, so it has to be checked against the list size after the list shrinks.
 */
#include "ui/UIListBox.h"

#include <algorithm>
#include <cmath>

#include "app/ClientWindowContext.h"
#include "app/InputState.h"
#include "text/GlobalText.h"
#include "text/TextArgFormat.h"
#include "ui/kit/ImageHelpers.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"
#include "ui/kit/MessageBoxHelpers.h"

namespace qx::ui {

namespace {

constexpr uint32_t kListBoxMessageColour = 0xFFFFFFFF;
constexpr int kListBoxScrollBarInset = 10;

void RaiseListBoxText(int textId) {
  CreateCommonMessageBox(text::GetGlobalText(textId), kListBoxMessageColour);
}

}  // namespace

// Resets the selection and scroll position but keeps texts already in the list. A callback must be
// set beforehand to hear the initial -1.
bool CUIListBox::Create(int x, int y, int width, int height, int visibleLines, unsigned maxItems) {
  x_ = x;
  y_ = y;
  width_ = width;
  height_ = height;
  visibleLines_ = visibleLines;
  maxItems_ = maxItems;
  selected_ = -1;
  scrollBar_.Create(x + width - kListBoxScrollBarInset, y, height - 5);
  scrollBar_.SetPercent(0.0f);
  if (onSelect_) onSelect_(-1);
  return true;
}

bool CUIListBox::AddText(const std::string& text) {
  // Tested before the capacity, so a duplicate offered to a full list is refused without a
  // message.
  if (text.empty() || HasText(text)) return false;
  if (texts_.size() >= maxItems_) {
    CreateCommonMessageBox(
        text::FormatTextArgs(text::GetGlobalText(kListBoxFullText), {static_cast<int>(maxItems_)}),
        kListBoxMessageColour);
    return false;
  }
  texts_.push_back(text);
  return true;
}

bool CUIListBox::HasText(const std::string& text) const {
  return std::find(texts_.begin(), texts_.end(), text) != texts_.end();
}

void CUIListBox::Clear() { texts_.clear(); }

void CUIListBox::DeleteSelected() {
  // Clear leaves the index alone, so it may lie past the end here. An empty list is reported as
  // such even when nothing is selected, because this test comes first.
  if (texts_.empty() || selected_ >= static_cast<int>(texts_.size())) {
    RaiseListBoxText(kListBoxNothingToDeleteText);
    return;
  }
  if (selected_ < 0) {
    RaiseListBoxText(kListBoxNoSelectionText);
    return;
  }
  texts_.erase(texts_.begin() + selected_);
  // After the erase the old index would name the following text, so the selection is dropped.
  Select(-1);
}

const std::string* CUIListBox::GetText(int index) const {
  if (index < 0 || index >= static_cast<int>(texts_.size())) return nullptr;
  // Points into the vector: adding, deleting or clearing texts can invalidate it.
  return &texts_[static_cast<size_t>(index)];
}

void CUIListBox::SetPosition(int x, int y) {
  x_ = x;
  y_ = y;
  scrollBar_.SetPos(x + width_ - kListBoxScrollBarInset, y);
}

int CUIListBox::FirstVisible() const {
  const int count = static_cast<int>(texts_.size());
  if (count <= visibleLines_) return 0;
  // Scales the number of hidden texts by the bar position: 25 texts with 10 visible at 0.5 give
  // floor(7.5) = 7, and at 1.0 the first is 15, which shows the last full page.
  return static_cast<int>(std::floor(static_cast<float>(count - visibleLines_) * scrollBar_.GetPercent()));
}

void CUIListBox::Select(int index) {
  selected_ = index;
  if (onSelect_) onSelect_(index);
}

int CUIListBox::LineHeight() {
  // Zero means not measured yet. A font height of 16 pixels at a scale of 2 gives 16 * 1.5 / 2 =
  // 12 units; the minimum of 1 keeps rows from collapsing and the measurement from being repeated.
  if (lineHeight_ == 0) {
    const float scale = client::UiScaleY > 0.0f ? client::UiScaleY : 1.0f;
    lineHeight_ = static_cast<int>(static_cast<float>(KitText().GetTextExtentPoint("|").cy) * 1.5f / scale);
    if (lineHeight_ <= 0) lineHeight_ = 1;
  }
  return lineHeight_;
}

void CUIListBox::Render(bool withFrame) {
  const float x = static_cast<float>(x_), y = static_cast<float>(y_);
  if (withFrame) RenderBorderedBox(x, y, static_cast<float>(width_), static_cast<float>(height_));
  IKitTextRenderer& text = KitText();
  // The text renderer is shared, so its colours are put back after the rows are drawn.
  const uint32_t keptColour = text.GetTextColor();
  const uint32_t keptBackground = text.GetBgColor();
  text.SetFont(kKitFontNormal);
  text.SetTextColor(textColor_);
  text.SetBgColor(0);
  const int h = LineHeight();
  const int first = FirstVisible();
  const int count = static_cast<int>(texts_.size());
  IKitDrawLayer& draw = KitDraw();
  for (int i = 0; i < visibleLines_ && first + i < count; ++i) {
    const int top = y_ + i * h + 7;
    // The highlight is drawn before the text, otherwise it would tint the letters.
    if (first + i == selected_) {
      draw.SetColor(1, 1, 0, 0.5f);
      draw.ColorRect(x + 8, static_cast<float>(top), static_cast<float>(width_ - 16), static_cast<float>(h), 0, 0,
                     true);
      draw.EnableAlphaTestWhite();
    }
    text.RenderText(x_ + 10, top, texts_[static_cast<size_t>(first + i)].c_str(), 0, h, 1);
  }
  text.SetTextColor(keptColour);
  text.SetBgColor(keptBackground);
  if (count > visibleLines_) scrollBar_.Render();
}

bool CUIListBox::Update() {
  const int h = LineHeight();
  const int first = FirstVisible();
  const int count = static_cast<int>(texts_.size());
  // The click is resolved with the first row computed above, before the wheel or the bar moves the
  // list in this call. Clicking an empty row leaves the selection as it was.
  if (IsKeyPress(kKeyLeftButton)) {
    int hit = -1;
    for (int i = 0; i < visibleLines_; ++i)
      if (CheckMouseIn(static_cast<float>(x_ + 10), static_cast<float>(y_ + i * h + 7), static_cast<float>(width_),
                       static_cast<float>(h)))
        hit = i;
    // A line past the last text holds nothing to select.
    if (hit >= 0 && first + hit < count) Select(first + hit);
  }
  if (CheckMouseIn(static_cast<float>(x_), static_cast<float>(y_), static_cast<float>(width_),
                   static_cast<float>(height_)) &&
      client::WheelSteps != 0) {
    // Rolling with a positive count moves a tenth of the range towards the top, however many steps
    // have piled up. With 15 hidden texts that is 1.5 rows, rounded down by FirstVisible.
    const float step = client::WheelSteps > 0 ? -0.1f : 0.1f;
    scrollBar_.SetPercent(std::clamp(scrollBar_.GetPercent() + step, 0.0f, 1.0f));
    // Used up here, so code that runs later does not scroll on the same steps. Outside the box the
    // steps stay for others.
    client::WheelSteps = 0;
  }
  if (count > visibleLines_) scrollBar_.UpdateMouseEvent();
  return false;
}

}  // namespace qx::ui

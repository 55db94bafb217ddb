/*
 * Keeps a scrolling list of distinct names, with the top line and the selection both held as
 * indices into names_. Adding, deleting and the wheel all go through ScrollBy, which holds first_
 * in range, and Render draws from that state without changing it.
 */
#include "ui/hud/HelperItemNameList.h"

#include <algorithm>

#include "app/InputState.h"
#include "text/GlobalText.h"
#include "text/TextArgFormat.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"
#include "ui/kit/MessageBoxHelpers.h"

namespace qx::ui::hud {

namespace {

constexpr int kListFullText = 3570;
constexpr uint32_t kBoxColour = 0xFFFFFFFF;
constexpr uint32_t kNameColour = 0xFFE6E6E6, kSelectedColour = 0xFF78D2FF;

}  // namespace

bool HelperItemNameList::AddText(const std::string& name) {
  // The duplicate test comes before the capacity test, so a name already listed is refused without
  // a box even when the list is full.
  if (name.empty() || std::find(names_.begin(), names_.end(), name) != names_.end()) return false;
  if (static_cast<int>(names_.size()) >= kCapacity) {
    CreateCommonMessageBox(text::FormatTextArgs(text::GetGlobalText(kListFullText), {kCapacity}), kBoxColour);
    return false;
  }
  names_.push_back(name);
  ScrollBy(0);
  return true;
}

void HelperItemNameList::DeleteSelected() {
  if (selected_ < 0 || selected_ >= static_cast<int>(names_.size())) return;
  names_.erase(names_.begin() + selected_);
  selected_ = -1;
  // With 7 names and first_ at 2, deleting one lowers the last allowed top line to 1; scrolling by
  // zero pulls first_ back to it.
  ScrollBy(0);
}

void HelperItemNameList::Clear() {
  names_.clear();
  selected_ = -1;
  first_ = 0;
}

void HelperItemNameList::ScrollBy(int lines) {
  const int last = std::max(0, static_cast<int>(names_.size()) - kVisibleLines);
  first_ = std::clamp(first_ + lines, 0, last);
}

void HelperItemNameList::UpdateMouseEvent() {
  if (!CheckMouseIn(static_cast<float>(x_), static_cast<float>(y_), kWidth, kHeight)) return;
  if (client::WheelSteps != 0) {
    ScrollBy(-client::WheelSteps);
    // The steps are used up here, so code reading them later does not scroll by the same turn.
    client::WheelSteps = 0;
  }
  if (!IsKeyRelease(kKeyLeftButton)) return;
  const int line = static_cast<int>(client::PointerY - static_cast<float>(y_ + 2)) / kLineHeight;
  const int index = first_ + line;
  if (line >= 0 && line < kVisibleLines && index < static_cast<int>(names_.size())) selected_ = index;
}

void HelperItemNameList::Render() const {
  IKitDrawLayer& draw = KitDraw();
  const float x = static_cast<float>(x_), y = static_cast<float>(y_);
  draw.SetColor(0, 0, 0, 0.6f);
  draw.ColorRect(x, y, kWidth - 10, kHeight, 0, 0, true);
  // The scroll bar's track and thumb.
  draw.SetColor(0.15f, 0.13f, 0.1f, 1);
  draw.ColorRect(x + kWidth - 8, y + 2, 6, kScrollBarHeight, 0, 0, true);
  const int count = static_cast<int>(names_.size());
  // Twelve names make the thumb 73 * 5 / 12 = 30 high and leave 43 of travel over 7 scroll steps,
  // so first_ 7 puts it exactly at the track's end. The count test also keeps the divisor above
  // zero.
  const int thumb = count <= kVisibleLines ? kScrollBarHeight : kScrollBarHeight * kVisibleLines / count;
  const int thumbY = count <= kVisibleLines ? 0 : (kScrollBarHeight - thumb) * first_ / (count - kVisibleLines);
  draw.SetColor(0.55f, 0.45f, 0.25f, 1);
  draw.ColorRect(x + kWidth - 8, y + 2 + static_cast<float>(thumbY), 6, static_cast<float>(thumb), 0, 0, true);
  if (selected_ >= first_ && selected_ < first_ + kVisibleLines) {
    draw.SetColor(0.3f, 0.25f, 0.1f, 0.8f);
    draw.ColorRect(x + 2, y + 2 + static_cast<float>((selected_ - first_) * kLineHeight), kWidth - 14, kLineHeight, 0, 0,
                   true);
  }
  // The plain rectangles turned texturing off; the texts need it back.
  draw.EnableAlphaTestWhite();
  IKitTextRenderer& text = KitText();
  // The renderer holds one current colour, so the caller's is put back after the lines.
  const uint32_t kept = text.GetTextColor();
  for (int line = 0; line < kVisibleLines && first_ + line < count; ++line) {
    const int index = first_ + line;
    text.SetTextColor(index == selected_ ? kSelectedColour : kNameColour);
    text.RenderText(x_ + 4, y_ + 4 + line * kLineHeight, names_[static_cast<size_t>(index)].c_str(), 0, 0, 1);
  }
  text.SetTextColor(kept);
}

}  // namespace qx::ui::hud

/*
 * Keeps a zero-based page number and draws it between two arrow buttons. Both mouse methods turn a
 * hit arrow into -1 or +1 for Step, which wraps at the ends, while pages set by the owner go
 * through Clamp, which stops at them. The arrows are placed relative to the caption's centre, so
 * Create and SetPos have to move them along with it.
 */
#include "ui/kit/NewUIPageSelector.h"

#include "text/GlobalText.h"
#include "text/TextArgFormat.h"
#include "ui/kit/ImageHelpers.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitText.h"

namespace qx::ui {

namespace {
constexpr int kArrowWidth = 17;
constexpr int kArrowHeight = 18;
// The arrows touch the 60-wide caption picture: -47 + 17 = -30 is its left edge, +30 its right.
constexpr int kPreviousDx = -47;
constexpr int kNextDx = 30;
constexpr int kAlignCentred = 9;
constexpr uint32_t kCaptionWhite = 0xFFFFFFFFu;
}  // namespace

int CNewUIPageSelector::Clamp(int page) const {
  // The last page is pageCount - 1: a caption never reads past the count.
  const int last = pageCount_ > 0 ? pageCount_ - 1 : 0;
  if (page < 0) return 0;
  return page > last ? last : page;
}

void CNewUIPageSelector::Create(int x, int y, int current, int pageCount) {
  x_ = x;
  y_ = y;
  pageCount_ = pageCount < 0 ? 0 : pageCount;
  current_ = Clamp(current);
  previous_.SetInfo(kPageSelectorPreviousTexture, x + kPreviousDx, y, kArrowWidth, kArrowHeight, false, true, false);
  next_.SetInfo(kPageSelectorNextTexture, x + kNextDx, y, kArrowWidth, kArrowHeight, false, true, false);
}

void CNewUIPageSelector::SetPos(int x, int y) {
  x_ = x;
  y_ = y;
  previous_.SetPos(x + kPreviousDx, y);
  next_.SetPos(x + kNextDx, y);
}

int CNewUIPageSelector::SetCurrent(int page) {
  current_ = Clamp(page);
  return current_;
}

int CNewUIPageSelector::SetPageCount(int count) {
  pageCount_ = count < 0 ? 0 : count;
  // The count must be stored first, since Clamp reads it: going from 5 pages to 3 while on page 4
  // gives page 2.
  current_ = Clamp(current_);
  return current_;
}

bool CNewUIPageSelector::Step(int delta) {
  if (delta == 0) return false;
  if (pageCount_ > 0) {
    const int page = current_ + delta;
    // With 3 pages, 2 + 1 gives 0 and 0 - 1 gives 2.
    current_ = page < 0 ? pageCount_ - 1 : (page >= pageCount_ ? 0 : page);
  }
  return true;
}

bool CNewUIPageSelector::UpdateMouseEvent() {
  int delta = 0;
  if (previous_.IsClicked())
    delta = -1;
  else if (next_.IsClicked())
    delta = 1;
  return Step(delta);
}

// Steps on each call while the pointer is over an arrow, so the owner has to call it once per
// press.
bool CNewUIPageSelector::UpdateMouseRect() {
  const auto inside = [](const CNewUIButtonBasic& b) {
    return CheckMouseIn(static_cast<float>(b.x), static_cast<float>(b.y), static_cast<float>(b.width),
                        static_cast<float>(b.height));
  };
  int delta = 0;
  if (inside(previous_))
    delta = -1;
  else if (inside(next_))
    delta = 1;
  return Step(delta);
}

void CNewUIPageSelector::Render() {
  RenderImageStretched(kPageSelectorCaptionTexture, static_cast<float>(x_ - 30), static_cast<float>(y_ - 2), 60, 22);
  previous_.Render();
  next_.Render();
  const std::string caption =
      text::FormatTextArgs(text::GetGlobalText(kPageSelectorCaptionText), {current_ + 1, pageCount_});
  KitText().SetFont(kKitFontBold);
  RenderTextWithColors(caption.c_str(), x_, y_ + 9, 0, 0, kCaptionWhite, 0, kAlignCentred);
}

}  // namespace qx::ui

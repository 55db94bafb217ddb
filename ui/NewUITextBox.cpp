/*
 * Keeps a list of wrapped text rows and draws the part of it that fits the box. Placing the box
 * fixes the wrap width and row step that later adding and drawing rely on, so place it before
 * adding text. Rows already stored aren't wrapped again when the box changes size.
 */
#include "ui/NewUITextBox.h"

#include <vector>

#include "ui/TextRowWrap.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"

namespace qx::ui {

namespace {
constexpr int kMaxCopy = 511;
constexpr int kWorkRows = 512;
constexpr int kWorkRowSize = 512;
constexpr int kMinWrapWidth = 16;
constexpr int kRowGap = 2;
constexpr int kAlignLeft = 1;
constexpr uint32_t kWhite = 0xFFFFFFFFu;
}  // namespace

void CNewUITextBox::Place(int x, int y, int width, int height) {
  x_ = x;
  y_ = y;
  width_ = width;
  height_ = height;
  IKitTextRenderer& text = KitText();
  text.SetFont(kKitFontNormal);
  lineHeight_ = text.GetTextExtentPoint("A").cy;
  firstLine_ = 0;
  // A line height of 12 gives a step of 14, so a box 100 high shows 7 rows.
  rowStep_ = lineHeight_ + kRowGap;
  visibleRows_ = rowStep_ > 0 ? height_ / rowStep_ : 0;
}

bool CNewUITextBox::Create(int x, int y, int width, int height) {
  Place(x, y, width, height);
  Show(true);
  return true;
}

void CNewUITextBox::SetPos(int x, int y, int width, int height) { Place(x, y, width, height); }

void CNewUITextBox::AddText(const char* text) {
  std::string copy;
  if (text != nullptr) {
    // The limit counts copied characters, so a "%%" pair uses up one of the 511.
    for (const char* p = text; *p != '\0' && static_cast<int>(copy.size()) < kMaxCopy; ++p) {
      copy.push_back(*p);
      if (p[0] == '%' && p[1] == '%') ++p;
    }
  }
  AddWrappedText(copy.c_str());
}

void CNewUITextBox::AddWrappedText(const char* text) {
  // Text added while the box is narrower than 16, as before its first placing, is dropped.
  if (width_ < kMinWrapWidth) return;
  std::vector<char> rows(static_cast<size_t>(kWorkRows) * kWorkRowSize, '\0');
  const int count = WrapTextToRows(text, rows.data(), kWorkRows, kWorkRowSize, width_, true, '#');
  for (int i = 0; i < count; ++i) lines_.emplace_back(rows.data() + static_cast<size_t>(i) * kWorkRowSize);
}

int CNewUITextBox::GetScrollLineCount() const {
  const int extra = static_cast<int>(lines_.size()) - visibleRows_;
  return extra > 0 ? extra : 0;
}

bool CNewUITextBox::Render() {
  KitDraw().SetColor(1.0f, 1.0f, 1.0f, 1.0f);
  IKitTextRenderer& text = KitText();
  for (int r = 0; r < visibleRows_; ++r) {
    const int index = r + firstLine_;
    // SetFirstLine doesn't clamp, so the index is checked at both ends; an empty row still keeps
    // its height.
    if (index < 0 || index >= static_cast<int>(lines_.size()) || lines_[index].empty()) continue;
    text.SetFont(kKitFontNormal);
    text.SetTextColor(kWhite);
    text.RenderText(x_, y_ + rowStep_ * r, lines_[index].c_str(), width_, 0, kAlignLeft);
  }
  return true;
}

}  // namespace qx::ui

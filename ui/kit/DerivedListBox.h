// What the concrete lists built on the text list box do alike: the replaced
// line-count change, the 13-unit line positions, the row hit rectangle and
// click, the highlight bar, the two ways of appending a row and the removal
// of a row by key.
#pragma once

#include <cstdint>
#include <cstring>

#include "ui/kit/ListBoxDrawing.h"
#include "ui/kit/TextListBox.h"

namespace qx::ui {

// Copies at most size - 1 bytes of the text and always terminates.
inline void CopyListText(char* out, size_t size, const char* text) {
  if (size == 0) return;
  size_t n = 0;
  if (text != nullptr)
    while (n + 1 < size && text[n] != '\0') ++n;
  if (n > 0) std::memcpy(out, text, n);
  out[n] = '\0';
}

template <typename T>
class CUIDerivedListBox : public CUITextListBox<T> {
  using Base = CUITextListBox<T>;

 public:
  CUIDerivedListBox() {
    this->maxRows_ = 150;
    this->renderStart_ = 0;
    this->thumbWidth_ = 13;
  }

  // Shrinking hides one more line below; growing past the store shows it all.
  void ChangeVisibleLines(int n) override {
    if (n < this->visibleLines_ && n < this->GetLineCount()) {
      ++this->renderStart_;
      this->visibleLines_ = n;
      return;
    }
    if (n > this->GetLineCount()) this->renderStart_ = 0;
    this->visibleLines_ = n;
  }

  virtual int LinePosY(int line) { return (this->y_ - this->height_) + 13 * (ShownLines() - line) - 10; }

 protected:
  int ShownLines() const {
    const int count = this->GetLineCount();
    return count > this->visibleLines_ ? this->visibleLines_ : count;
  }
  int HitWidth() const { return static_cast<int>(static_cast<float>(this->width_) - this->thumbWidth_ + 1.0f); }
  // The mouse lies on the display line (rowHeight units from 3 above its text).
  bool MouseOnLine(int line, int rowHeight = 13) {
    const float mx = listinput::MouseX();
    const float my = listinput::MouseY();
    const int top = LinePosY(line) - 3;
    return static_cast<float>(this->x_) <= mx && mx < static_cast<float>(this->x_ + HitWidth()) &&
           static_cast<float>(top) <= my && my < static_cast<float>(top + rowHeight);
  }
  int LineNumber(int line) const { return this->renderStart_ + line + 1; }
  bool IsSelectedLine(int line) const { return this->GetSelectedLine() == LineNumber(line); }
  // The common click: consume it, select the line, toggle the row's flag.
  void ClickRow(int line) {
    listinput::ClearLeftPress();
    this->SetSelectedLine(LineNumber(line));
    if (T* row = this->CursorRow()) row->selected = row->selected == 1 ? 0 : 1;
  }
  // The shop lists' click: a click on the selected line is consumed only.
  void ClickRowUnlessSelected(int line, int rowHeight = 13) {
    if (!MouseOnLine(line, rowHeight) || !listinput::LeftPress()) return;
    if (IsSelectedLine(line)) {
      listinput::ClearLeftPress();
      return;
    }
    ClickRow(line);
  }
  void HighlightLine(int line, float r, float g, float b, float a, float extraWidth = 0) {
    RenderListHighlightBar(static_cast<float>(this->x_), static_cast<float>(LinePosY(line) - 3),
                           static_cast<float>(this->width_) - this->thumbWidth_ + 1.0f + extraWidth, 13, r, g, b, a);
  }
  ListScrollBarView ScrollBarView() const {
    ListScrollBarView bar;
    bar.x = this->x_;
    bar.y = this->y_;
    bar.width = this->width_;
    bar.height = this->height_;
    bar.trackTop = this->trackTop_;
    bar.trackBottom = this->trackBottom_;
    bar.thumbTop = this->thumbTop_;
    bar.thumbHeight = this->thumbHeight_;
    bar.thumbWidth = this->thumbWidth_;
    bar.lineCount = this->GetLineCount();
    bar.visibleLines = this->visibleLines_;
    bar.dragging = this->state_ == kListStateThumbDrag;
    return bar;
  }
  // The thumb-only bar, drawn only while there are more lines than the box
  // shows; true when it was drawn.
  bool DrawThumbOnlyScrollBar() {
    if (this->state_ != kListStateThumbDrag) this->UpdateScrollBar();
    if (this->GetLineCount() <= this->visibleLines_) return false;
    RenderThumbOnlyScrollBar(ScrollBarView());
    return true;
  }
  void DrawClassicScrollBar(bool alphaTestBeforeTrack = false) {
    this->UpdateScrollBar();
    RenderClassicScrollBar(ScrollBarView(), alphaTestBeforeTrack);
  }
  // The thumb-only bar whether or not every line fits.
  void DrawThumbOnlyScrollBarAlways() {
    if (this->state_ != kListStateThumbDrag) this->UpdateScrollBar();
    RenderThumbOnlyScrollBar(ScrollBarView());
  }

  // Append and show the top: the first row added stays the highest line,
  // selected, with the view on the top of the list.
  void AppendShowTop(const T& row) {
    this->rows_.push_front(row);
    this->TrimToMaxRows();
    this->SetSelectedLine(0);
    const int count = this->GetLineCount();
    if (count > this->visibleLines_) ++this->renderStart_;
    this->BringStartIntoView();
    if (this->rows_.size() == 1) this->SetSelectedLine(1);
    if (!this->rows_.empty()) {
      this->SetSelectedLine(this->GetLineCount());
      this->Scroll(-10000);
    }
  }
  // Append and show the newest: line 0, selected and in view.
  void AppendShowNewest(const T& row) {
    this->rows_.push_front(row);
    this->SetSelectedLine(0);
    if (this->renderStart_ != 0) ++this->renderStart_;
    this->BringStartIntoView();
    if (this->rows_.size() == 1) this->SetSelectedLine(1);
    if (!this->rows_.empty()) {
      this->SetSelectedLine(1);
      this->renderStart_ = 0;
    }
  }
  // Removes the row nearest the front whose key matches; the caller follows
  // with Scroll(0) to bring the view back into range.
  template <typename KeyOf, typename Key>
  void RemoveRowByKey(KeyOf keyOf, const Key& key) {
    this->WalkRows();
    for (; this->cursor_ < this->rows_.size(); ++this->cursor_)
      if (keyOf(this->rows_[this->cursor_]) == key) break;
    if (this->cursor_ >= this->rows_.size()) return;
    const size_t at = this->cursor_;
    if (this->rows_.size() == 1) {
      this->rows_.erase(this->rows_.begin());
      this->SetSelectedLine(0);
      return;
    }
    if (this->GetSelectedLine() != 1) this->SelectPrevious(1);
    this->rows_.erase(this->rows_.begin() + static_cast<std::ptrdiff_t>(at));
  }
};

}  // namespace qx::ui

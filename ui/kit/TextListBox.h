// The list control of the classic windows: a box showing consecutive display
// lines of a row store, with a scroll bar, one selected line, a selection
// flag per row, wheel, arrow, track and thumb scrolling and Up/Down keys. A
// concrete list supplies the frame, one row's drawing and one row's mouse.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>

#include "platform/VirtualKeys.h"
#include "ui/kit/UIControl.h"

namespace qx::ui {

inline constexpr int kListMessageGoToEnd = 14;
// Next means one line further up the box: line numbers grow upward from the bottom, which is why
// KeyboardPass sends this message for the Up key.
inline constexpr int kListMessageSelectNext = 15;
inline constexpr int kListMessageSelectPrevious = 16;
inline constexpr int kListArrowSound = 25;
inline constexpr unsigned kListKeyUp = client::platform::VK_UP;
inline constexpr unsigned kListKeyDown = client::platform::VK_DOWN;

inline constexpr int kListStateIdle = 0;
inline constexpr int kListStateResizing = 1;
inline constexpr int kListStateThumbDrag = 2;

// What a list reads and changes of the shared input (TextListBoxInput.cpp).
namespace listinput {
float MouseX();
float MouseY();
// The left button is held.
bool LeftPress();
void ClearLeftPress();
bool LeftDoubleClick();
void ClearLeftDoubleClick();
int WheelNotches();
void ClearWheel();
bool KeyDown(unsigned virtualKey);
void PlaySound(int id);
// drawnSinceUpdate of the old windows' manager; 0 while it does not exist.
int OldWindowsDrawnSinceUpdate();
// Whole-unit rectangle taken downward from top; right and bottom exclusive.
bool MouseInRect(int left, int top, int width, int height);
// Opaque white and the normal interface font before the rows are drawn.
void BeginRowPass();
}  // namespace listinput

// Entry 0 of the store is the lowest line of the box, and y_ is the bottom edge. A larger
// renderStart_ therefore shows entries nearer the back of the store and moves the thumb up. T
// needs an integer member named selected, because the selection helpers write and test it
// directly.
template <typename T>
class CUITextListBox : public CUIControl {
 public:
  using Store = std::deque<T>;

  CUITextListBox() { rectMode_ = 2; }
  ~CUITextListBox() override {
    rows_.clear();
    selectedLine_ = 0;
    renderStart_ = 0;
  }

  void Render() override {
    RenderBoxFrame();
    SeekFirstVisibleRow();
    listinput::BeginRowPass();
    // The row index and the screen line advance separately: cursor_ moves by one entry, while line
    // moves by what RenderRow reports. A code of -2 uses three lines, and 0 skips the entry
    // without leaving a gap.
    for (int line = 0; line < visibleLines_ && !CursorAtEnd();) {
      const int code = RenderRow(line);
      ++cursor_;
      line += Advance(code);
    }
    RenderAfterRows();
  }

  int DoMouseAction() override {
    KeyboardPass();
    int result = 0;
    if (IsMouseOverBox() != 0) {
      if (listinput::WheelNotches() != 0) {
        // A positive notch count raises renderStart_ by three lines a notch. The wheel is then
        // cleared so the same notches are not applied twice.
        Scroll(-3 * listinput::WheelNotches());
        listinput::ClearWheel();
      }
      // Repeat counters restart when the button is up or a drag is running, so the next press on
      // an arrow or the track steps at once instead of continuing an old delay.
      if (!listinput::LeftPress() || state_ != kListStateIdle) {
        arrowRepeat_ = 0;
        trackRepeat_ = 0;
      } else {
        FocusedControlId = id_;
        HoldClassicInput();
        OnBoxPressed();
        ScrollBarPress();
      }
      MouseOverInterface = 1;
      result = 1;
    }
    // Runs outside the box test so that a drag goes on, and its release is noticed, after the
    // mouse has left the box.
    DragPass();
    // The scrolling above may have changed renderStart_, so the cursor is placed again before the
    // rows get the mouse. An open modal stops only this row pass; wheel, scroll bar and drag have
    // already been handled.
    SeekFirstVisibleRow();
    if (SocialModalOpen()) return result;
    for (int line = 0; line < visibleLines_ && !CursorAtEnd();) {
      const int code = HandleRowMouse(line);
      ++cursor_;
      line += Advance(code);
    }
    return result;
  }

  int HandleMessage() override {
    switch (current_.id) {
      case kUIMessageResize:
        OnResizeMessage();
        break;
      case kListMessageGoToEnd:
        // Negative amounts scroll toward the back of the store. The 1000 relies on the clamp in
        // Scroll, and the one below on the clamp in SetSelectedLine, so either may fall short in a
        // list much longer than that.
        Scroll(-1000);
        if (keyboardSelect_ == 1 && !rows_.empty()) SetSelectedLine(1000);
        break;
      case kListMessageSelectNext:
      case kListMessageSelectPrevious:
        if (keyboardSelect_ == 1 && !rows_.empty()) {
          if (current_.id == kListMessageSelectNext)
            SelectNext(1);
          else
            SelectPrevious(1);
          KeepSelectionInView();
        }
        break;
      default:
        break;
    }
    return 0;
  }

  virtual void Clear() {
    rows_.clear();
    // A wrapping list would otherwise keep drawing the lines of rows it no
    // longer has.
    displayLines.clear();
    SelectAll(0);
    SetSelectedLine(0);
    renderStart_ = 0;
  }

  // Positive lines move toward entry 0. With 40 lines, 10 visible and a start of 29, Scroll(-3)
  // gives 32, clamped to 30. Scroll(0) only clamps. A list shorter than the page returns early and
  // keeps its start unchanged.
  virtual void Scroll(int lines) {
    const int count = GetLineCount();
    if (count < visibleLines_) return;
    int start = renderStart_ - lines;
    if (start < 0) start = 0;
    if (start > count - visibleLines_) start = count - visibleLines_;
    renderStart_ = start;
  }

  virtual int GetVisibleLines() const { return visibleLines_; }
  virtual void SetVisibleLines(int n) { visibleLines_ = n; }
  virtual void ChangeVisibleLines(int n) { visibleLines_ = n; }
  virtual void StepVisibleLines(int step) {
    visibleLines_ += 3 * step;
    if (visibleLines_ < 3) visibleLines_ = 3;
  }

  // Moves the cursor shared with Render and DoMouseAction, as do the two methods below. Calling
  // one of them from a row hook disturbs the pass in progress.
  virtual void SelectAll(int flag) {
    WalkRows();
    for (; cursor_ < rows_.size(); ++cursor_) rows_[cursor_].selected = flag;
  }
  virtual int HasSelectedRow() {
    WalkRows();
    for (; cursor_ < rows_.size(); ++cursor_)
      if (rows_[cursor_].selected == 1) return 1;
    return 0;
  }
  // Appends to out without clearing it. The pointers refer into rows_, so use them before rows are
  // erased or the list is cleared.
  virtual int CollectSelectedRows(std::deque<T*>& out) {
    int added = 0;
    WalkRows();
    for (; cursor_ < rows_.size(); ++cursor_) {
      if (rows_[cursor_].selected != 1) continue;
      out.push_back(&rows_[cursor_]);
      ++added;
    }
    return added;
  }

  virtual int GetLineCount() const { return static_cast<int>(Counted().size()); }

  // Lines are 1-based and 0 means no selection. Only the upper end is clamped, so an empty list
  // turns a positive n into 0.
  virtual void SetSelectedLine(int n) {
    const int count = GetLineCount();
    selectedLine_ = n > count ? count : n;
  }
  virtual void SelectNext(int n) {
    if (rows_.empty()) {
      selectedLine_ = 0;
      return;
    }
    // Without a selection the step does nothing; the arrow keys move an existing selection but do
    // not start one.
    if (selectedLine_ == 0) return;
    selectedLine_ += n;
    if (selectedLine_ > GetLineCount()) selectedLine_ = GetLineCount();
  }
  virtual void SelectPrevious(int n) {
    if (rows_.empty()) {
      selectedLine_ = 0;
      return;
    }
    if (selectedLine_ == 0) return;
    selectedLine_ -= n;
    if (selectedLine_ < 1) selectedLine_ = 1;
  }
  // The selected row of rows, or null (the end) when there is none; every
  // selected line below 1 reads as none.
  virtual T* GetSelectedRow() {
    if (rows_.empty()) {
      selectedLine_ = 0;
      return nullptr;
    }
    if (selectedLine_ < 1 || static_cast<size_t>(selectedLine_) > rows_.size()) return nullptr;
    return &rows_[static_cast<size_t>(selectedLine_ - 1)];
  }
  virtual int GetSelectedLine() const { return selectedLine_; }

  // Drops rows from the back of the store, so new rows must enter at the front if the oldest are
  // to leave. Reaching the limit clears the selection, even when no row had to go.
  virtual void TrimToMaxRows() {
    if (static_cast<int>(rows_.size()) < maxRows_) return;
    while (static_cast<int>(rows_.size()) > maxRows_ && !rows_.empty()) rows_.pop_back();
    SetSelectedLine(0);
  }

  virtual void UpdateScrollBar() {
    const float count = static_cast<float>(GetLineCount());
    const float y = static_cast<float>(y_);
    const float height = static_cast<float>(height_);
    // The thumb has a fixed height here, and its position depends on the share of hidden lines
    // scrolled past. With a track from 100 to 200 its top runs from 170 at start 0 to 100 at the
    // last start; a list with nothing hidden also puts it at 100.
    if (thumbOnlyScrollBar_ == 1) {
      thumbHeight_ = 20.0f;
      trackTop_ = y - height;
      trackBottom_ = y;
      const int hidden = GetLineCount() - GetVisibleLines();
      const float p = hidden > 0 && GetLineCount() > 0 ? static_cast<float>(renderStart_) / static_cast<float>(hidden)
                                                         : 1.0f;
      thumbTop_ = (trackBottom_ - 1.5f * thumbHeight_) - (trackBottom_ - trackTop_ - 1.5f * thumbHeight_) * p;
      return;
    }
    trackTop_ = y - height + (flushScrollBar_ == 1 ? 12.0f : 21.0f);
    trackBottom_ = y - (flushScrollBar_ == 1 ? 12.0f : 17.0f);
    // Thumb height is the visible share of the track. With a track from 88 to 188, 40 lines and 10
    // visible, the thumb is 25 high; start 0 puts its top at 163 and start 30 at 88, the top of
    // the track.
    float r = count > 0 ? static_cast<float>(visibleLines_) / count : 1.0f;
    if (r > 1.0f) r = 1.0f;
    thumbHeight_ = (trackBottom_ - trackTop_) * r;
    if (thumbHeight_ < 2.0f) thumbHeight_ = 2.0f;
    const float p = count > 0 ? static_cast<float>(renderStart_) / count : 0.0f;
    // A proportional thumb needs no correction, since the largest p already leaves room for it.
    // One held at the minimum of 2 is taller than its share, so its travel is shortened by its
    // height.
    const float m = thumbHeight_ > 2.0f ? 0.0f : thumbHeight_;
    thumbTop_ = trackBottom_ - (trackBottom_ - trackTop_ - m) * p - thumbHeight_;
  }

  // The cursor goes to the first visible entry, or to the end when the scroll
  // position lies beyond the store (as right after a removal).
  virtual void SeekFirstVisibleRow() {
    cursorOnDisplay_ = countDisplayLines_ == 1;
    const size_t size = Counted().size();
    const size_t start = renderStart_ > 0 ? static_cast<size_t>(renderStart_) : 0;
    cursor_ = start < size ? start : size;
  }

  virtual int IsMouseOverBox() {
    const float mx = listinput::MouseX();
    const float my = listinput::MouseY();
    return static_cast<float>(x_) <= mx && mx < static_cast<float>(x_ + width_) &&
                   static_cast<float>(y_ - height_) <= my && my < static_cast<float>(y_)
               ? 1
               : 0;
  }

  virtual void RenderBoxFrame() = 0;
  virtual int RenderRow(int line) = 0;
  virtual void RenderAfterRows() {}
  virtual int HandleRowMouse(int line) = 0;
  virtual int OnBoxPressed() { return 1; }
  virtual void RelayoutRows() {}

  // Read access for owners and tests.
  const Store& Rows() const { return rows_; }
  const Store& DisplayLines() const { return displayLines; }
  int RenderStart() const { return renderStart_; }
  void SetRenderStart(int start) { renderStart_ = start; }
  float TrackTop() const { return trackTop_; }
  float TrackBottom() const { return trackBottom_; }
  float ThumbTop() const { return thumbTop_; }
  float ThumbHeight() const { return thumbHeight_; }
  float ThumbWidth() const { return thumbWidth_; }
  int MaxRows() const { return maxRows_; }
  int KeyboardSelect() const { return keyboardSelect_; }
  int ThumbOnlyScrollBar() const { return thumbOnlyScrollBar_; }
  int KeepLastLineOnResize() const { return keepLastLineOnResize_; }
  // The entry the cursor stands on, or null at the end of its store.
  T* CursorRow() {
    Store& store = cursorOnDisplay_ ? displayLines : rows_;
    return cursor_ < store.size() ? &store[cursor_] : nullptr;
  }

 protected:
  // The store that line counts and scrolling refer to. SeekFirstVisibleRow chooses by the same
  // flag, so the cursor and renderStart_ index the same entries.
  const Store& Counted() const { return countDisplayLines_ == 1 ? displayLines : rows_; }
  bool CursorAtEnd() const {
    const Store& store = cursorOnDisplay_ ? displayLines : rows_;
    return cursor_ >= store.size();
  }
  void WalkRows() {
    cursorOnDisplay_ = false;
    cursor_ = 0;
  }
  // Lines a row took by its advance code: 1, none, or k + 1 for -k.
  static int Advance(int code) { return code > 0 ? 1 : (code == 0 ? 0 : 1 - code); }
  bool BelongsToOldWindow() const { return parentId_ != 0; }
  bool SocialModalOpen() const;
  // A held button steps only once the old windows have been drawn.
  bool RepeatAllowed() const { return !BelongsToOldWindow() || listinput::OldWindowsDrawnSinceUpdate() == 1; }

  void KeyboardPass() {
    if (keyboardSelect_ != 1 || FocusedControlId != id_) return;
    const bool up = listinput::KeyDown(kListKeyUp);
    const bool down = listinput::KeyDown(kListKeyDown);
    if (up) KeyRepeatStep(kListMessageSelectNext);
    if (down) KeyRepeatStep(kListMessageSelectPrevious);
    if (!up && !down) keyRepeat_ = 0;
  }
  // The first pass sends at once, the next five only count, and from the seventh on each pass
  // sends. Up and Down share the counter, which restarts only when both are released.
  void KeyRepeatStep(int message) {
    if (keyRepeat_ == 0) {
      SendUIMessage(message, 0, 0);
      keyRepeat_ = 1;
    } else if (keyRepeat_ > 5) {
      SendUIMessage(message, 0, 0);
    } else {
      ++keyRepeat_;
    }
  }

  void ScrollBarPress() {
    const int count = GetLineCount();
    int thumbX = 0;
    if (thumbOnlyScrollBar_ != 1) {
      const int f = flushScrollBar_ == 1 ? 8 : 0;
      const int arrowX = x_ + width_ + f - 21;
      // The arrows are handled before the line-count check, so they still sound when the list is
      // too short to scroll. The upper arrow passes -1, which moves toward the back of the store.
      if (listinput::MouseInRect(arrowX, y_ - height_ + (8 - f), 13, 13)) ArrowStep(-1);
      if (listinput::MouseInRect(arrowX, flushScrollBar_ == 1 ? y_ - 13 : y_ - 21, 13, 13)) ArrowStep(+1);
      thumbX = x_ + width_ + f - 19;
    } else {
      thumbX = static_cast<int>(static_cast<float>(x_ + width_) - thumbWidth_);
    }
    if (count < visibleLines_) return;
    const int tw = static_cast<int>(thumbWidth_);
    if (listinput::MouseInRect(thumbX, static_cast<int>(thumbTop_), tw, static_cast<int>(thumbHeight_))) {
      // A drag starts only while no control holds the capture. The grab offset keeps the thumb
      // from jumping: pressed at 170 with its top at 163, it stays 7 units above the mouse.
      if (state_ == kListStateIdle && CapturedControlId == 0) {
        CapturedControlId = id_;
        SetState(kListStateThumbDrag);
        grabOffset_ = listinput::MouseY() - thumbTop_;
      }
    } else if (listinput::MouseInRect(thumbX, static_cast<int>(trackTop_), tw,
                                      static_cast<int>(thumbTop_ - trackTop_))) {
      TrackStep(-visibleLines_);
    } else if (listinput::MouseInRect(thumbX, static_cast<int>(thumbTop_ + thumbHeight_), tw,
                                      static_cast<int>(trackBottom_ - thumbTop_ - thumbHeight_))) {
      TrackStep(+visibleLines_);
    }
  }
  void ArrowStep(int lines) {
    if (arrowRepeat_ == 0) {
      Scroll(lines);
      listinput::PlaySound(kListArrowSound);
      arrowRepeat_ = 1;
    } else if (arrowRepeat_ > 15) {
      // Past the delay, a held arrow scrolls on every pass. RepeatAllowed slows only the counting
      // here, whereas TrackStep asks it before any step at all.
      Scroll(lines);
    } else if (RepeatAllowed()) {
      ++arrowRepeat_;
    }
  }
  void TrackStep(int lines) {
    if (!RepeatAllowed()) return;
    if (trackRepeat_ == 0) {
      Scroll(lines);
      trackRepeat_ = 1;
    } else if (trackRepeat_ > 15) {
      Scroll(lines);
    } else {
      ++trackRepeat_;
    }
  }

  void DragPass() {
    if (state_ != kListStateResizing && state_ != kListStateThumbDrag) return;
    if (!listinput::LeftPress()) {
      SetState(kListStateIdle);
      // The capture is given up only if this list holds it, so another control's drag is left
      // alone.
      if (CapturedControlId == id_) CapturedControlId = 0;
      return;
    }
    MouseOverInterface = 1;
    if (state_ == kListStateThumbDrag) {
      ThumbDrag();
      return;
    }
    // Forty units of height stand for three lines. With the mouse 115 above the bottom edge, (115
    // + 5) / 40 * 3 gives 9 lines; the result is kept between 3 and 30.
    int lines = static_cast<int>((static_cast<float>(y_) - listinput::MouseY() + 5.0f) / 40.0f * 3.0f);
    if (lines < 3) lines = 3;
    if (lines > 30) lines = 30;
    visibleLines_ = lines;
    BringStartIntoView();
  }
  void ThumbDrag() {
    float top = listinput::MouseY() - grabOffset_;
    thumbTop_ = top;
    const float count = static_cast<float>(GetLineCount());
    if (thumbOnlyScrollBar_ == 1) {
      const float low = trackBottom_ - 1.5f * thumbHeight_;
      if (top > low) top = low;
      if (top < trackTop_) top = trackTop_;
      thumbTop_ = top;
      const float span = trackBottom_ - trackTop_ - 1.5f * thumbHeight_;
      if (span <= 0.0f) return;
      // Inverts the thumb-only formula of UpdateScrollBar, rounding to the nearest line. On a
      // track from 100 to 200, 30 lines with 10 visible and a top at 135 give 20 * 35 / 70 + 0.5,
      // so start 10.
      renderStart_ = static_cast<int>((count - static_cast<float>(GetVisibleLines())) * (low - top) / span + 0.5f);
      return;
    }
    if (top < trackTop_) {
      renderStart_ = GetLineCount() - visibleLines_;
    } else if (top > trackBottom_ - thumbHeight_) {
      renderStart_ = 0;
    } else {
      const float k = thumbHeight_ > 2.0f ? 0.0f : 1.0f;
      const float span = trackBottom_ - trackTop_ - k;
      if (span <= 0.0f) return;
      // Turns the thumb's distance from the bottom back into a line. With a track from 88 to 188,
      // a 25-high thumb at 113 and 40 lines, 50.5 / 100 * 40 truncates to start 20.
      renderStart_ = static_cast<int>((trackBottom_ - top - thumbHeight_ + 0.5f) / span * count);
    }
  }
  // The box shows a full page when the store has one.
  void BringStartIntoView() {
    const int count = GetLineCount();
    if (count >= visibleLines_ && count - renderStart_ < visibleLines_) renderStart_ = count - visibleLines_;
  }
  void OnResizeMessage() {
    // Rows are wrapped again first, because the checks below depend on the new number of display
    // lines.
    RelayoutRows();
    if (!BelongsToOldWindow()) return;
    const int old = visibleLines_;
    // Subtracting half a line before truncation means a line counts only with half a line to
    // spare: a height of 100 gives 7 lines, and 136 gives 9 rather than 10.
    ChangeVisibleLines(static_cast<int>(static_cast<float>(height_) / 13.0f - 0.5f));
    // Shifting the start by the change in page size keeps the uppermost visible line in place.
    // Going from 10 to 8 lines at start 5 gives start 7, and the page still ends at index 14.
    // Scroll(0) then clamps the result.
    if (keepLastLineOnResize_ == 1 && static_cast<int>(displayLines.size()) >= visibleLines_)
      renderStart_ += old - visibleLines_;
    Scroll(0);
  }
  // Scroll subtracts its argument, so passing renderStart_ minus a target lands on that target.
  // With 10 visible lines from start 0, selecting index 10 calls Scroll(-1) and gives start 1.
  void KeepSelectionInView() {
    if (static_cast<int>(rows_.size()) <= visibleLines_) return;
    const int s = GetSelectedLine() - 1;
    if (s >= renderStart_ + visibleLines_)
      Scroll(renderStart_ - (s - visibleLines_ + 1));
    else if (s < renderStart_)
      Scroll(renderStart_ - s);
  }

  Store rows_;
  size_t cursor_ = 0;
  bool cursorOnDisplay_ = false;
  int32_t keyboardSelect_ = 0;
  int32_t keyRepeat_ = 0;
  int32_t selectedLine_ = 0;
  // Set to 1 by a list that draws wrapped lines: counting, scrolling and the cursor then use
  // displayLines, while GetSelectedRow and the selection flags still work on rows_.
  int32_t countDisplayLines_ = 0;
  Store displayLines;
  int32_t maxRows_ = 150;
  int32_t renderStart_ = 0;
  int32_t visibleLines_ = 0;
  float trackTop_ = 0, trackBottom_ = 0;
  float thumbTop_ = 0, thumbWidth_ = 13, thumbHeight_ = 0;
  float grabOffset_ = 0;
  int32_t arrowRepeat_ = 0;
  int32_t trackRepeat_ = 0;
  int32_t keepLastLineOnResize_ = 0;
  int32_t flushScrollBar_ = 1;
  int32_t thumbOnlyScrollBar_ = 0;
};

bool SocialModalIsOpen();

// Defined down here because the call does not depend on T, so SocialModalIsOpen must be declared
// before the template body that uses it.
template <typename T>
bool CUITextListBox<T>::SocialModalOpen() const {
  return SocialModalIsOpen();
}

}  // namespace qx::ui

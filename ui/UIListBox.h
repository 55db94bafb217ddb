// A framed list of unique, non-empty texts: a fixed number of visible lines,
// a selection highlight, a scroll bar along the right edge when the texts do
// not fit, and a callback told about every selection change. The helper's
// pick-up names and the chat's blocked names are such lists.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/NewUIScrollBar.h"

namespace qx::ui {

inline constexpr int kListBoxFullText = 3570;
inline constexpr int kListBoxNothingToDeleteText = 3571;
inline constexpr int kListBoxNoSelectionText = 3572;

class CUIListBox {
 public:
  using SelectionCallback = std::function<void(int)>;

  CUIListBox() = default;
  virtual ~CUIListBox() = default;
  CUIListBox(const CUIListBox&) = delete;
  CUIListBox& operator=(const CUIListBox&) = delete;

  // Stores the box, clears the selection and puts the scroll bar at the top
  // of the right edge; true once the box is set up.
  bool Create(int x, int y, int width, int height, int visibleLines, unsigned maxItems);
  // False for an empty or listed text; a full list first shows its capacity.
  bool AddText(const std::string& text);
  bool HasText(const std::string& text) const;
  // The selected index stays as it was.
  void Clear();
  // Removes the selected text, or says why nothing can be removed.
  void DeleteSelected();
  const std::vector<std::string>& GetTexts() const { return texts_; }
  const std::string* GetText(int index) const;
  // Moves the box and its scroll bar, which keeps its place along the right edge.
  void SetPosition(int x, int y);
  void SetSelectionCallback(SelectionCallback callback) { onSelect_ = std::move(callback); }
  void SetTextColor(uint32_t abgr) { textColor_ = abgr; }

  void Render(bool withFrame);
  // Selection, wheel and scroll bar; never claims the event.
  bool Update();

  int Selected() const { return selected_; }
  int X() const { return x_; }
  int Y() const { return y_; }
  int VisibleLines() const { return visibleLines_; }
  // The first text shown, from the scroll bar's position.
  int FirstVisible() const;
  const CNewUIScrollBar& ScrollBar() const { return scrollBar_; }
  CNewUIScrollBar& ScrollBar() { return scrollBar_; }
  // One and a half times the font's height, measured once.
  int LineHeight();

 private:
  void Select(int index);

  CNewUIScrollBar scrollBar_;
  std::vector<std::string> texts_;
  int visibleLines_ = 0;
  unsigned maxItems_ = 0;
  int x_ = 0, y_ = 0, width_ = 0, height_ = 0;
  int selected_ = -1;
  int lineHeight_ = 0;
  uint32_t textColor_ = 0xFFFFFFFF;
  SelectionCallback onSelect_;
};

}  // namespace qx::ui

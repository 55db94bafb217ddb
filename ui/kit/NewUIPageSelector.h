// The previous-page / caption / next-page control of the newer windows: two
// arrow buttons beside a centred "page n of m" caption. The owner keeps it by
// value, places it, forwards its mouse handling and draws it; it is no window.
#pragma once

#include <cstdint>

#include "ui/kit/NewUIButtonBasic.h"

namespace qx::ui {

inline constexpr int32_t kPageSelectorPreviousTexture = 31682;  // "Interface\Quest_bt_L.tga"
inline constexpr int32_t kPageSelectorNextTexture = 31683;      // "Interface\Quest_bt_R.tga"
inline constexpr int32_t kPageSelectorCaptionTexture = 32344;   // "Interface\InGameShop\IGS_Storage_Page.tga"
inline constexpr int kPageSelectorCaptionText = 1181;

class CNewUIPageSelector {
 public:
  // (x, y): the caption's centre and the buttons' top, UI units.
  void Create(int x, int y, int current, int pageCount);
  void SetPos(int x, int y);
  // Both keep the current page on a page that exists (0..pageCount - 1, 0
  // without pages) and return it.
  int SetCurrent(int page);
  int SetPageCount(int count);
  int GetCurrent() const { return current_; }
  int GetPageCount() const { return pageCount_; }
  // A click on an arrow steps the page with wrap-around; true when either
  // arrow was clicked (also without pages, which changes nothing).
  bool UpdateMouseEvent();
  // The same step for an owner that handles the press itself: the arrows are
  // tested by their rectangles alone.
  bool UpdateMouseRect();
  void Render();

  const CNewUIButtonBasic& Previous() const { return previous_; }
  const CNewUIButtonBasic& Next() const { return next_; }

 private:
  int Clamp(int page) const;
  bool Step(int delta);

  int x_ = 0, y_ = 0;
  int pageCount_ = 0;
  int current_ = 0;
  CNewUIButtonBasic previous_;
  CNewUIButtonBasic next_;
};

}  // namespace qx::ui

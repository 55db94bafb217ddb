// A vertical list of text buttons with a slim scroll bar: a fixed number of
// rows show a window into a longer list of captions, one caption can be
// selected, and the wheel or the bar scrolls. The owner keeps it, places it,
// forwards the mouse and draws it; it is no window.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/NewUIScrollBar.h"
#include "ui/kit/LeftClickZoneArm.h"

namespace qx::ui {

inline constexpr int32_t kListGroupButtonTexture = 31812;  // "Interface\HUD\newui_btn_empty_very_small.tga"

class CNewUIListGroupButton {
 public:
  virtual ~CNewUIListGroupButton() = default;

  void Create(int x, int y, int rowCount, int32_t texture, int buttonWidth, int buttonHeight, int gap);
  void SetPos(int x, int y);
  void AddCaption(const std::string& text) { captions_.push_back(text); }
  // No captions and no selection; the bar keeps its position.
  void Clear();
  void SetSelected(int index) { selected_ = index; }
  int GetSelected() const { return selected_; }
  int CaptionCount() const { return static_cast<int>(captions_.size()); }
  // The caption index the first row shows for the bar's position.
  int FirstVisible() const;
  float ScrollPosition() const { return scrollBar_.GetPercent(); }
  void SetScrollPosition(float f) { scrollBar_.SetPercent(f); }
  // True when a caption was clicked this frame (GetSelected then holds it):
  // the left button released over the row its press began on.
  bool UpdateMouseEvent();
  void Render();

 private:
  void RenderRow(float rowY, const std::string& caption, bool selected);
  // The caption index of the row under the pointer, -1 over no row.
  int CaptionUnderPointer() const;

  int x_ = 0, y_ = 0;
  int buttonWidth_ = 54;
  int buttonHeight_ = 23;
  int gap_ = 2;
  int32_t texture_ = kListGroupButtonTexture;
  int rowCount_ = 0;
  int selected_ = -1;
  CNewUIScrollBarHTML scrollBar_;
  std::vector<std::string> captions_;
  LeftClickZoneArm arm_;  // the row the left press began on
};

}  // namespace qx::ui

// The options window's "Configurações" panel: the settings catalogue drawn
// natively in a 1010 x 850 design scaled to the screen, with a category
// sidebar, a scrolling content area of sections, rows and items, a hint
// line and the buttons "OK", "Cancelar", "Aplicar" and "Restaurar padrão".
// Every change goes straight to the item's functions.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/kit/LeftClickArm.h"

namespace qx::ui {

class CNewUIOptionWindow;
struct SettingsItem;

struct OptionPanelRect {
  float x = 0, y = 0, w = 0, h = 0;
  bool Contains(float px, float py) const { return px >= x && px < x + w && py >= y && py < y + h; }
};

// Where an item of the content is drawn, relative to the screen (scroll applied).
struct OptionPanelItemPlace {
  OptionPanelRect area;     // the whole item, for the hover and the tip
  OptionPanelRect control;  // switch box, slider track, choice box, first choice button
  float columnWidth = 0;
  float rowWidth = 0;
};

class OptionPanelLook {
 public:
  OptionPanelLook() = default;
  // Lets go of the pictures it loaded.
  ~OptionPanelLook();
  OptionPanelLook(const OptionPanelLook&) = delete;
  OptionPanelLook& operator=(const OptionPanelLook&) = delete;
  // Loads the six pictures on the first call; false when one of the first five is missing.
  bool IsAvailable();
  // Panel rectangle, derived rectangles and content positions; places the window.
  void Layout(CNewUIOptionWindow& window);
  void Render(CNewUIOptionWindow& window);
  // True when the mouse is outside the panel.
  bool HandleMouse(CNewUIOptionWindow& window);
  // The section shown as current (-1 with an empty catalogue).
  int CurrentSection() const;
  // What showing the window resets: scroll, current section, drop-down, slider, scrollbar drag.
  void Reset();
  // Logs where the panel is on the screen, in pixels.
  void LogPlace() const;
  // Closes an open drop-down; false when none was open.
  bool CloseDropDown();
  bool SliderActive() const { return activeSlider_ >= 0; }
  int OpenDropDown() const { return dropDown_; }
  int DropDownFirstRow() const { return dropDownFirst_; }
  // The open drop-down's list (empty with none open).
  OptionPanelRect DropDownList() const;
  float Scroll() const { return scroll_; }
  float ScrollTarget() const { return scrollTarget_; }
  float ContentHeight() const { return contentHeight_; }
  const OptionPanelRect& PanelBox() const { return panel_; }
  const OptionPanelRect& ContentBox() const { return content_; }
  const OptionPanelRect& SidebarBox() const { return sidebar_; }
  float ButtonRowY() const { return buttonRowY_; }
  const std::string& Tip() const { return tip_; }
  // A tip longer than the hint line's three lines: its lines and the box
  // with its own back they are drawn in, by the hovered item and inside the view.
  std::vector<std::string> HintBoxLines() const;
  OptionPanelRect HintBox(size_t lineCount) const;
  // The place of item (section, row, item) at the current scroll; false when there is none.
  bool ItemPlace(int section, int row, int item, OptionPanelItemPlace& out) const;
  // The four buttons: 0 "OK", 1 "Cancelar", 2 "Aplicar", 3 "Restaurar padrão"; the close box is 4.
  static constexpr int kPanelButtonCount = 5;
  OptionPanelRect ButtonBox(int which) const;
  // The sidebar button of a category.
  OptionPanelRect CategoryBox(int category) const;
  // The value a slider takes at the fraction of its track, snapped to its step.
  static int32_t SnapSliderValue(const SettingsItem& item, float fraction);
  // The first row a drop-down of `count` choices shows with the current one at `current`.
  static int DropDownStart(int count, int current);
  // The hint's lines: its words, cut at spaces into lines that fit `width`
  // units in the current font (a word wider than that stands alone).
  static std::vector<std::string> WrapHint(const std::string& tip, float width);

 private:
  float ViewWidth() const;
  float ViewHeight() const;
  float MaxScroll() const;
  float RowHeight(int section, int row) const;
  // The width of one of a row's three columns.
  float ColumnWidth() const;
  // A choice list's label cut at its spaces into lines that fit its column.
  std::vector<std::string> ChoiceLabelLines(const SettingsItem& item) const;
  // The height the row's wrapped choice labels add above its boxes.
  float ExtraLabelHeight(int section, int row) const;
  int SelectedCategory() const;
  bool HandleDropDown(CNewUIOptionWindow& window);
  bool HandleSlider();
  // The button (ButtonBox's number) clicked this frame.
  bool HandleButtons(CNewUIOptionWindow& window, int button);
  bool HandleSidebar();
  bool HandleContent();
  // The id of the slider whose row holds the point (UI units), or -1.
  int SliderAt(float x, float y) const;
  // Follows the pointer onto and off the sliders (see enteredSlider_).
  void FollowPointerOverSliders();
  void RenderSidebar();
  void RenderContent();
  void RenderItem(const SettingsItem& item, const OptionPanelItemPlace& place, int id, float rowTop);
  void RenderScrollbar();
  void RenderDropDown();
  void RenderButtons(CNewUIOptionWindow& window);
  void RenderButton(const OptionPanelRect& box, const char* text, bool disabled, bool selected);
  void RenderHint();
  void RenderHintBox();
  OptionPanelRect ScrollTrack() const;
  OptionPanelRect ScrollThumb() const;
  const SettingsItem* ItemOfId(int id) const;

  bool imagesTried_ = false;
  bool available_ = false;
  int32_t settingsImage_ = 0, gmImage_ = 0, gwImage_ = 0, tabsImage_ = 0, comboImage_ = 0, buttonsImage_ = 0;
  OptionPanelRect panel_, sidebar_, content_;
  float scale_ = 1.0f;  // H / 850
  float headerHeight_ = 0;
  float buttonRowY_ = 0;
  float dragX_ = 0, dragY_ = 0;
  bool titleDrag_ = false;
  float lastMouseX_ = 0, lastMouseY_ = 0;
  float scroll_ = 0, scrollTarget_ = 0;
  float contentHeight_ = 0;
  float categoryTop_[3] = {0, 0, 0};
  int currentSection_ = -1;
  int dropDown_ = -1;
  OptionPanelRect dropDownBox_;
  int dropDownFirst_ = 0;
  int activeSlider_ = -1;
  bool scrollDrag_ = false;
  bool scrollLogPending_ = false;
  float scrollGrab_ = 0;
  // The page took the last wheel turn with the pointer here: further turns
  // scroll it too, even over a slider that came under the pointer, until the
  // pointer moves or a button is pressed.
  bool wheelOnPage_ = false;
  float wheelPageX_ = 0, wheelPageY_ = 0;
  // A slider takes the wheel only once the pointer has moved onto it while
  // the page stood still: one the page's scroll brought under the pointer
  // (however the hand trembles on it) stays the page's. The slider entered
  // so, and where the pointer stood when last followed.
  int enteredSlider_ = -1;
  float sliderPointerX_ = 0, sliderPointerY_ = 0;
  std::string tip_;
  OptionPanelRect tipArea_;
  std::array<LeftClickArm, kPanelButtonCount> buttonArms_{};
};

}  // namespace qx::ui

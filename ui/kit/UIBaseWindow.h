// The base of the older social windows: a classic control with a frame, a
// title bar with its close, minimise and maximise buttons, dragging by the
// title, resizing from two corner grips, and the client area its child
// controls arrange against. The social window manager routes its messages.
#pragma once

#include <cstdint>
#include <string>

#include "ui/kit/UIControl.h"

namespace qx::ui {

// Option flags of an old window.
inline constexpr uint32_t kWindowTitleBar = 0x01;
inline constexpr uint32_t kWindowDarkPanel = 0x02;
inline constexpr uint32_t kWindowResizeGrips = 0x04;
inline constexpr uint32_t kWindowDragByTitle = 0x08;
inline constexpr uint32_t kWindowMinimiseButton = 0x10;
inline constexpr uint32_t kWindowMaximiseButton = 0x20;
inline constexpr uint32_t kWindowAllOptions = 0x3F;

// Window states (the control state of an old window).
inline constexpr int kWindowStateNormal = 0;
inline constexpr int kWindowStateResizing = 1;
inline constexpr int kWindowStateMinimised = 3;
inline constexpr int kWindowStateMoving = 4;
inline constexpr int kWindowStateHidden = 5;

// Resize corners, as compass angles.
inline constexpr int kResizeCornerBottomRight = 135;
inline constexpr int kResizeCornerTopLeft = 315;

// Title buttons under the mouse.
inline constexpr int kTitleButtonNone = 0;
inline constexpr int kTitleButtonMinimise = 1;
inline constexpr int kTitleButtonMaximise = 2;
inline constexpr int kTitleButtonClose = 3;

// Messages of the social window manager; parameter 1 is the window id.
inline constexpr int kManagerMessageActivate = 1;
inline constexpr int kManagerMessageMinimise = 2;
inline constexpr int kManagerMessageMaximise = 3;
inline constexpr int kManagerMessageClose = 4;
inline constexpr int kManagerMessageSendToBack = 5;

// Messages of the old windows beyond the kit's.
inline constexpr int kWindowMessageFocus = 6;
inline constexpr int kWindowMessageTextEntered = 11;
inline constexpr int kWindowMessageQuestionAnswered = 12;

inline constexpr int kWindowTitleBarHeight = 20;
inline constexpr int kWindowSound = 25;

class CUIBaseWindow : public CUIControl {
 public:
  CUIBaseWindow();
  ~CUIBaseWindow() override = default;

  // Frame, title and buttons, then RenderSub and RenderOver.
  void Render() override;
  // Title buttons, grips, dragging and resizing, then DoMouseActionSub.
  int DoMouseAction() override;

  // Title and parent id; the window sits at (50, 50), 213 x 170.
  virtual void Init(const char* title, uint32_t parentId);
  // Lays the child controls out again.
  virtual void Relayout() {}
  // Keeps a copy; an unchanged text leaves it alone.
  virtual void SetTitle(const char* title);
  // Maximised: the whole height above the HUD (y 0, H - 48); again: back.
  virtual void ToggleMaximise();
  virtual int GetClientLeft(int offset) const { return x_ + 1 + offset; }
  virtual int GetClientTop(int offset) const { return y_ + 21 + offset; }
  virtual int GetClientWidth() const { return width_ - 10; }
  virtual int GetClientHeight() const { return height_ - 26; }
  // False keeps the window open when its close button is clicked.
  virtual bool CanClose() { return true; }
  // True while a text input box of this window holds the keyboard focus.
  virtual bool TextInputHasFocus() const { return false; }
  virtual void RenderSub() {}
  virtual void RenderOver() {}
  virtual void DoMouseActionSub() {}

  const std::string& GetTitle() const { return title_; }
  bool HasTitle() const { return hasTitle_; }
  void SetOptionFlags(uint32_t flags) { options_ = flags; }
  uint32_t GetOptionFlags() const { return options_; }
  void SetLimitSize(int minWidth, int minHeight, int maxWidth, int maxHeight);
  int MinWidth() const { return minWidth_; }
  int MinHeight() const { return minHeight_; }
  bool HasTextInput() const { return hasTextInput_; }
  int HoveredTitleButton() const { return hoveredButton_; }
  bool IsMaximised() const { return maximised_; }
  int SavedY() const { return savedY_; }
  int SavedHeight() const { return savedHeight_; }
  // The maximised state as a saved geometry gives it back.
  void RestoreMaximised(bool maximised, int savedY, int savedHeight);
  // The player dragged it by its title: it stands where he put it, and the
  // notice board's band showing or moving later does not move it.
  bool MovedByPlayer() const { return movedByPlayer_; }

 protected:
  bool hasTextInput_ = false;

 private:
  // A click on a title button; queues the manager message for this window.
  void PostToManager(int message);
  void ResizeFromBottomRight(int screenWidth, int screenHeight);
  void ResizeFromTopLeft();

  std::string title_;
  bool hasTitle_ = false;
  uint32_t options_ = kWindowAllOptions;
  int dragX_ = 0;
  int dragY_ = 0;
  int resizeCorner_ = kResizeCornerBottomRight;
  int minWidth_ = 100;
  int minHeight_ = 100;
  int maxWidth_ = 0;
  int maxHeight_ = 0;
  int hoveredButton_ = kTitleButtonNone;
  int pressedButton_ = kTitleButtonNone;
  bool maximised_ = false;
  bool movedByPlayer_ = false;
  int savedY_ = 0;
  int savedHeight_ = 0;
};

// A frameless old window: its client area is its whole rectangle (the friend
// window's tabs).
class CUITabWindow : public CUIBaseWindow {
 public:
  int GetClientLeft(int offset) const override { return x_ + offset; }
  int GetClientTop(int offset) const override { return y_ + offset; }
  int GetClientWidth() const override { return width_; }
  int GetClientHeight() const override { return height_; }
};

// An untextured box in the colour, the drawing colour white afterwards.
void RenderFilledBox(float x, float y, float w, float h, int r, int g, int b, int alpha);

}  // namespace qx::ui

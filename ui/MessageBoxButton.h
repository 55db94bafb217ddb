// The push button of the classic message boxes: three states drawn from a
// vertical strip of frames, a centred caption, and a hit test the owning box
// runs from its mouse-release callback.
#pragma once

#include <cstdint>
#include <string>

namespace qx::ui {

inline constexpr int kMsgBoxButtonNormal = 0;
inline constexpr int kMsgBoxButtonOver = 1;
inline constexpr int kMsgBoxButtonPressed = 2;

// The compact skin's button atlases.
inline constexpr int32_t kCompactWideButtonAtlas = 31919;
inline constexpr int32_t kCompactButtonAtlas = 31920;

// UI styles 1 and 2 are the compact skin.
bool IsCompactBoxSkin();

class CNewUIMessageBoxButton {
 public:
  CNewUIMessageBoxButton();
  virtual ~CNewUIMessageBoxButton() = default;
  CNewUIMessageBoxButton(const CNewUIMessageBoxButton&) = default;
  CNewUIMessageBoxButton& operator=(const CNewUIMessageBoxButton&) = default;

  // Kinds 1..4 fix the frame size; other kinds use width and height.
  void SetInfo(int32_t image, float x, float y, float width, float height, int kind, bool pressShift);
  // An empty text leaves the caption as it is.
  void SetCaption(const std::string& text);
  void SetTextOffset(int x, int y) {
    textOffsetX_ = x;
    textOffsetY_ = y;
  }
  void SetPos(float x, float y) {
    x_ = x;
    y_ = y;
  }
  void SetEnable(bool enabled) { enabled_ = enabled; }
  bool IsEnabled() const { return enabled_; }
  // Enabled and the mouse in the rectangle, and the left press under way,
  // where the box manager saw it, began in it: a release dragged here from
  // another button is not this button's click.
  bool IsMouseIn() const;

  // Follows the left button over the rectangle (nothing while disabled).
  virtual void Update();
  virtual void Render();

  int32_t Image() const { return image_; }
  int Kind() const { return kind_; }
  const std::string& Caption() const { return caption_; }
  float X() const { return x_; }
  float Y() const { return y_; }
  float Width() const { return width_; }
  float Height() const { return height_; }
  float CellWidth() const { return cellWidth_; }
  float CellHeight() const { return cellHeight_; }
  bool PressShift() const { return pressShift_; }
  int State() const { return state_; }
  void SetState(int state) { state_ = state; }

 private:
  bool enabled_ = true;
  int32_t image_ = 0;
  int kind_ = 1;
  std::string caption_;
  float x_ = 0, y_ = 0, width_ = 0, height_ = 0;
  float cellWidth_ = 0, cellHeight_ = 0;
  int textOffsetX_ = 0, textOffsetY_ = 0;
  bool pressShift_ = false;
  int state_ = kMsgBoxButtonNormal;
};

}  // namespace qx::ui

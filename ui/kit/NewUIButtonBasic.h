// The small image button of the newer windows: a rectangle of the 640 x 480
// screen with one picture per state (normal, mouse over, pressed and a
// fourth slot), an optional caption, and a click reported when the left
// button is released over it after a press over it (the click sound plays on the press). Windows
// own their buttons by value and drive them from their Render and mouse
// slots; a button is no window.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/kit/LeftClickArm.h"

namespace qx::ui {

inline constexpr int kButtonBasicNormal = 0;
inline constexpr int kButtonBasicOver = 1;
inline constexpr int kButtonBasicPressed = 2;
inline constexpr int kButtonBasicStateSlots = 4;

// A state's picture: a texel rectangle of a texture.
struct ButtonStateImage {
  int32_t texture = 0;
  float su = 0, sv = 0, uw = 0, vh = 0;
};

class CNewUIButtonBasic {
 public:
  CNewUIButtonBasic() = default;
  virtual ~CNewUIButtonBasic() = default;
  CNewUIButtonBasic(const CNewUIButtonBasic&) = default;
  CNewUIButtonBasic& operator=(const CNewUIButtonBasic&) = default;

  // The rectangle and four pictures of one texture whose states are stacked
  // downwards, each width x height texels: a state without its own picture
  // shows the one before.
  void SetInfo(int32_t texture, int x, int y, int width, int height, bool hasOver, bool hasPressed,
               bool hasDisabled);
  // Points a state at a texel rectangle; the list grows (zero pictures) to reach it.
  void SetStateImage(int state, int32_t texture, float su, float sv, float uw, float vh);
  void SetPos(int x, int y);
  void SetCaption(const std::string& text);
  // The caption is drawn only while this is on.
  void ShowCaption(bool show) { showCaption = show ? 1 : 0; }
  // Over the button: a press plays the click sound; true on the frame the
  // left button is released over it after a press that began over it.
  bool IsClicked();
  // Picks the state from the mouse and draws its picture and the caption.
  void Render();

  int32_t state = kButtonBasicNormal;
  int32_t x = 0, y = 0, width = 0, height = 0;
  std::string caption;
  int32_t showCaption = 0;
  std::vector<ButtonStateImage> images;

 private:
  LeftClickArm arm_;
};

}  // namespace qx::ui

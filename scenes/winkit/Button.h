// A button of the login-flow window kit: a sprite with state frames, an
// optional check state and a centred text, pressed by the CInput mouse.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "scenes/winkit/Sprite.h"

namespace qx::scenes {

// Indices of the frame and colour tables.
enum ButtonState {
  kButtonNormal = 0,
  kButtonPressed = 1,
  kButtonHover = 2,
  kButtonDisabled = 3,
  kButtonChecked = 4,
  kButtonCheckedPressed = 5,
  kButtonCheckedHover = 6,
  kButtonCheckedDisabled = 7,
};

class CButton;
// The button that holds the press capture: the one under the cursor when the
// left button went down, until the next release. Null when none.
extern CButton* PressedButton;

class CButton : public CSprite {
 public:
  ~CButton() override;

  // Frames stack vertically in the texture; negative pressed or hover frames
  // mean frame 0, negative checked ones the checked frame, and a checked
  // frame that is not negative makes a check button.
  void Create(int width, int height, int textureIndex, int frameCount = 1, int pressed = -1, int hover = -1,
              int disabled = -1, int checkedFrame = -1, int checkedPressed = -1, int checkedHover = -1,
              int checkedDisabled = -1);
  // Copies the text and 4 colours (8 for a check button), packed 0xAABBGGRR.
  void SetText(const char* text, const uint32_t* colors);
  void ReleaseText();
  // Hiding also clears clicked.
  void Show(bool show);
  // Active and under the cursor.
  bool CursorInButton() const;
  void Update();
  void Render();

  bool IsCheckButton() const { return frames_[kButtonChecked] >= 0; }
  const std::string* Text() const { return hasText_ ? &text_ : nullptr; }
  uint32_t TextColor() const { return textColor_; }
  float TextOffsetY() const { return textOffsetY_; }
  int StateFrame(int state) const { return frames_[state]; }

  // How many times any button was made (Create): a window that set all its
  // buttons alike knows they still are while the count stands.
  static uint32_t MadeCount() { return madeCount_; }

  // Read and written by the owning window.
  uint8_t enabled = 1;
  uint8_t active = 1;
  uint8_t clicked = 0;
  uint8_t checked = 0;
  // Draw the text through the glyph-atlas renderer as UTF-8.
  uint8_t useGlobalText = 0;
  float globalTextScale = 1.0f;

 private:
  void RenderText() const;

  static inline uint32_t madeCount_ = 0;
  int frames_[8] = {0, 0, 0, -1, -1, -1, -1, -1};
  bool hasText_ = false;
  std::string text_;
  std::vector<uint32_t> colors_;
  uint32_t textColor_ = 0;
  float textOffsetY_ = 0.5f;
};

}  // namespace qx::scenes

// The classic push button, which posts UI message 10 with its button id to
// its old window when clicked, and the 9 x 9 classic check box drawer.
#pragma once

#include <cstdint>
#include <string>

#include "ui/kit/UIControl.h"

namespace qx::ui {

inline constexpr int kButtonStateDisabled = 6;
inline constexpr int32_t ClassicButtonTexture = 31218;
inline constexpr int32_t CheckMarkTexture = 31222;
inline constexpr int kButtonClickSound = 25;

// Id of the button that took the current press; 0 = none.
extern uint32_t ButtonPressOwnerId;

class CUIButton : public CUIControl {
 public:
  CUIButton();
  ~CUIButton() override;
  CUIButton(const CUIButton&) = delete;
  CUIButton& operator=(const CUIButton&) = delete;

  void Render() override;
  int DoMouseAction() override;
  virtual void SetInfo(int buttonId, const char* caption);
  // Null or the current caption keep the stored copy.
  virtual void SetName(const char* caption);

  int GetButtonID() const { return buttonId_; }
  // The stored caption, null when none was set.
  const char* GetCaption() const { return hasCaption_ ? caption_.c_str() : nullptr; }
  bool IsPressed() const { return pressed_ != 0; }

 private:
  void RenderAtlasLook();
  void RenderClassicLook();

  int32_t buttonId_ = 0;
  std::string caption_;
  bool hasCaption_ = false;
  int32_t pressed_ = 0;
};

// The 9 x 9 check box frame at (x, y) in UI units, with its mark when checked is 1.
void RenderCheckBox(int x, int y, int checked);

}  // namespace qx::ui

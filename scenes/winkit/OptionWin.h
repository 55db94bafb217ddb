// The login and character scenes' option window: a modal veil with a framed
// panel of three check buttons (automatic attack, whisper sound, on-screen
// help tips), a volume slider and a render level slider that change the
// game's options at once, and a close button.
#pragma once

#include <array>

#include "scenes/winkit/Button.h"
#include "scenes/winkit/Slider.h"
#include "scenes/winkit/WinEx.h"

namespace qx::scenes {

enum OptionCheck { kOptionAutoAttack = 0, kOptionWhisperSound = 1, kOptionHelpTips = 2 };
inline constexpr int kOptionChecks = 3;
enum OptionSlider { kOptionVolume = 0, kOptionRenderLevel = 1 };
inline constexpr int kOptionSliders = 2;
inline constexpr int kOptionVolumeRange = 9;
inline constexpr int kOptionRenderLevelRange = 4;
inline constexpr int kOptionFrameLines = 30;

class COptionWin final : public CWin {
 public:
  ~COptionWin() override;
  void Create();
  void SetPosition(int x, int y) override;
  bool CursorInWin(int area) override;
  void Show(bool show) override;
  void PreRelease() override;
  void UpdateWhileActive(double dt) override;
  void RenderControls() override;

  CWinEx& Frame() { return frame_; }
  CButton& Check(int i) { return checks_[static_cast<size_t>(i)]; }
  CButton& CloseButton() { return close_; }
  CSlider& Slider(int i) { return sliders_[static_cast<size_t>(i)]; }

 private:
  void Hide();

  CWinEx frame_;
  std::array<CButton, kOptionChecks> checks_;
  CButton close_;
  std::array<CSlider, kOptionSliders> sliders_;
};

}  // namespace qx::scenes

// The framework's push button: a rectangle drawn from per-state images or
// per-state style colours, a highlight pass for states without a frame of
// their own, a centred caption, a click sound on press and a click callback.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "app/UiFonts.h"
#include "framework/InteractiveControl.h"

namespace qx::framework {

// The sound every interface click plays.
inline constexpr int kInterfaceClickSound = 25;

class SFButton : public SFInteractiveControl {
 public:
  struct StateImage {
    int32_t texture = 0;
    float u = 0, v = 0, width = 0, height = 0;
  };
  struct StateSlice {
    float left = 0, top = 0, right = 0, bottom = 0;
  };

  SFButton();

  void SetOnClick(std::function<void()> callback) { onClick_ = std::move(callback); }
  // Null selects the normal interface font (looked up when drawing, so a
  // re-created font set is followed).
  void SetFont(const client::UiFont* font) { font_ = font; }
  void SetDisabledTextColor(uint32_t color);
  void SetTextOffset(int x, int y) {
    textOffsetX = x;
    textOffsetY_ = y;
  }
  void SetClickSound(bool on) { clickSound_ = on; }
  void SetStateImage(int state, int32_t texture, float u, float v, float width, float height);
  void SetStateImageEx(int state, int32_t texture, float u, float v, float width, float height,
                       const StateSlice& slices);
  // One image holding the states as frames stacked downwards; a false flag
  // repeats the previous frame.
  void SetupImageStrip(int32_t texture, int x, int y, int width, int height, bool hoverFrame, bool pressedFrame,
                       bool disabledFrame);
  void ClearStateImages();

  const std::vector<StateImage>& StateImages() const { return stateImages; }

  void Render() override;
  bool Update() override;

 private:
  std::function<void()> onClick_;
  const client::UiFont* font_ = nullptr;  // null: the normal interface font
  uint32_t disabledTextColor = 0xFF808080u;
  int textOffsetX = 0;
  int textOffsetY_ = 0;
  bool clickSound_ = true;
  std::vector<StateImage> stateImages;
  std::vector<StateSlice> stateSlices;
};

}  // namespace qx::framework

// The push button of the newer in-game windows, its two-state radio sibling
// and the radio group. Each maps its state to an image record (texture,
// frame or source rectangle, tint), so buttons cut from sprite sheets and
// buttons drawn from stacked strips share one drawing path.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ui/kit/LeftClickArm.h"

namespace qx::client {
struct UiFont;
}

namespace qx::ui {

inline constexpr int kNewButtonNormal = 0;
inline constexpr int kNewButtonPressed = 1;
inline constexpr int kNewButtonOver = 2;
inline constexpr uint32_t kDisabledButtonColor = 0xFF646464u;
inline constexpr uint32_t kRadioCaptionColor = 0xFFB5B5B5u;

struct ButtonImageState {
  int texture = -1;
  int frame = 0;
  uint32_t color = 0xFFFFFFFFu;
  float su = 0, sv = 0, sw = 0, sh = 0;  // sw or sh 0: the strip form
};

// The kit's font code of a UI font handle: normal 1, bold 2, big 3, other 1.
int FontCodeOf(const client::UiFont* font);

class CNewUIBaseButton {
 public:
  virtual ~CNewUIBaseButton() = default;
  int GetState() const { return state_; }
  float GetX() const { return x_; }
  float GetY() const { return y_; }
  float GetWidth() const { return width_; }
  float GetHeight() const { return height_; }
  void Lock(bool locked) { locked_ = locked ? 1 : 0; }
  bool IsLocked() const { return locked_ != 0; }
  void SetPos(float x, float y);
  void SetSize(float w, float h);
  void SetRect(float x, float y, float w, float h) {
    SetPos(x, y);
    SetSize(w, h);
  }

 protected:
  float x_ = 0, y_ = 0, width_ = 0, height_ = 0;
  int state_ = 0;
  int locked_ = 0;
};

struct ButtonRenderInfo {
  float x = 0, y = 0, width = 0, height = 0;
  int texture = -1;
  float su = 0, sv = 0, sw = 0, sh = 0;
  uint32_t color = 0;
};

class CNewUIButton : public CNewUIBaseButton {
 public:
  void ChangeButtonImgState(bool useImage, int texture, bool withOverFrame, bool horizontal,
                            bool pressShiftsCaption, float su, float sv, float sw, float sh);
  void RegisterImgState(int state, int texture, int frame, float su = 0, float sv = 0, float sw = 0, float sh = 0);
  void ClearImgStates();
  void ChangeFrame(int state);
  void SetImage(int texture, int frame);
  void SetStateColor(int state, uint32_t color);
  void SetStateFrame(int state, int frame);
  void SetAlpha(float alpha, bool alsoCaption);
  void SetName(const std::string& text) { caption_ = text; }
  const std::string& GetName() const { return caption_; }
  void SetNameColor(uint32_t color) { captionColor_ = color; }
  void SetNameBgColor(uint32_t color) { captionBg_ = color; }
  void SetNameOffset(int dx, int dy) {
    captionDx_ = dx;
    captionDy_ = dy;
  }
  void SetToolTipText(const std::string& text, bool above) {
    tooltip_ = text;
    tooltipAbove_ = above;
    tooltipGiven_ = true;
  }
  const std::string& GetToolTipText() const { return tooltip_; }
  void SetToolTipOffset(int dx, int dy) {
    tooltipDx_ = dx;
    tooltipDy_ = dy;
  }
  void SetToolTipColor(uint32_t color) { tooltipColor_ = color; }
  void SetFont(const client::UiFont* font) { captionFont_ = FontCodeOf(font); }
  void SetFontCode(int code) { captionFont_ = code; }
  // True exactly on the frame of a click: the release over the button of a
  // press that began over it.
  bool UpdateMouseEvent();
  bool Render();
  void RenderToolTip();
  bool GetRenderInfo(ButtonRenderInfo& out) const;
  // Whether the button shows a picture: an image state whose texture is
  // loaded, or, without image states, its caption.
  bool HasPicture() const;
  // Tells the layout check what the button shows; Render does it, and a
  // window that draws the button's face itself calls it beside.
  void ReportFace() const;

  uint32_t GetImageColor() const { return imageColor_; }
  uint32_t GetNameColor() const { return captionColor_; }
  int GetTexture() const { return texture_; }
  int GetFrame() const { return frame_; }
  const std::map<int, ButtonImageState>& ImageStates() const { return states_; }

 private:
  void CacheTextureSize(int texture);

  std::map<int, ButtonImageState> states_;
  std::string caption_;
  std::string tooltip_;
  int captionFont_ = 1;
  int tooltipFont_ = 1;
  uint32_t captionColor_ = 0xFFFFFFFFu;
  uint32_t captionBg_ = 0;
  uint32_t tooltipColor_ = 0xFFFFFFFFu;
  int texture_ = 0;
  int frame_ = 0;
  int16_t textureWidth_ = 0;
  int16_t textureHeight_ = 0;
  uint32_t imageColor_ = 0xFFFFFFFFu;
  bool tooltipAbove_ = false;
  bool tooltipGiven_ = false;
  bool pressShift_ = false;
  int captionDx_ = 0, captionDy_ = 0;
  int tooltipDx_ = 0, tooltipDy_ = 0;
  const ButtonImageState* current_ = nullptr;
  LeftClickArm arm_;
};

class CNewUIRadioButton : public CNewUIBaseButton {
 public:
  void RegisterImgState(int state, int texture, int frame);
  void ChangeState(bool selected);
  bool Render();
  // True when a press selected the button in this frame.
  bool UpdateMouseEvent(bool keepSelected);
  // Step 2 of the mouse handling: the press toggles the selection.
  bool TogglePress();
  void SetName(const std::string& text) { caption_ = text; }
  const std::string& GetName() const { return caption_; }
  uint32_t GetNameColor() const { return captionColor_; }
  void SetFontCode(int code) { captionFont_ = code; }
  void SetPressShift(bool shift) { pressShift_ = shift; }
  void SetStateImage(int state, int texture, int frame);
  void SetStateFrame(int state, int frame);
  bool IsSelected() const { return state_ == 1; }
  bool IsLocked() const { return locked_ != 0; }

 private:
  void ApplyRecord();

  std::map<int, ButtonImageState> states_;
  std::string caption_;
  uint32_t captionColor_ = kRadioCaptionColor;
  uint32_t captionBg_ = 0;
  int texture_ = 0;
  int frame_ = 0;
  int16_t textureWidth_ = 0;
  int16_t textureHeight_ = 0;
  uint32_t imageColor_ = 0xFFFFFFFFu;
  int captionFont_ = 1;
  bool pressShift_ = false;
};

class CNewUIRadioGroupButton {
 public:
  void CreateButtons(int count, int texture, bool pressShiftsCaption);
  void SetPos(bool horizontal, float x, float y, float w, float h, int gap);
  void SetButtonNames(const std::vector<std::string>& names);
  void SetCurButton(int index);
  int GetCurButton() const { return current_; }
  void SetFont(const client::UiFont* font);
  void GetButtonPos(int index, float& x, float& y) const;
  void SetButtonStateImage(int index, int texture, int state, int frame);
  void SetStateFrame(int state, int frame);
  bool Render();
  // The index a click selected in this frame, -1 otherwise.
  int UpdateMouseEvent();
  void Clear();
  size_t Count() const { return buttons_.size(); }
  CNewUIRadioButton* Button(size_t index) { return index < buttons_.size() ? buttons_[index].get() : nullptr; }

 private:
  std::vector<std::unique_ptr<CNewUIRadioButton>> buttons_;
  int current_ = 0;
  int gap_ = 1;
};

}  // namespace qx::ui

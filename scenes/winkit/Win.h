// The base window of the login flow: a rectangle in window pixels with an
// optional background sprite, a button list, shown and active flags and a
// drag by its 26-pixel title bar. CUIMng owns and schedules the windows.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "scenes/winkit/Button.h"
#include "world/character/NodeList.h"

namespace qx::scenes {

enum WINDOW_STATE : int32_t {
  kWinIdle = 0,
  kWinTitleDrag = 2,
  kWinResizeBottom = 3,
  kWinResizeTop = 4,
};

// Areas of CursorInWin.
inline constexpr int kWinAreaWhole = 0;
inline constexpr int kWinAreaTitle = 2;
inline constexpr int kWinAreaButtons = 3;
inline constexpr int kWinAreaBottomBand = 4;
inline constexpr int kWinAreaTopBand = 5;

// Background texture numbers of CWin::Create that are not textures.
inline constexpr int kWinVeil = -1;       // half-transparent black
inline constexpr int kWinNoBackground = -2;

class CWin {
 public:
  CWin() = default;
  virtual ~CWin();
  CWin(const CWin&) = delete;
  CWin& operator=(const CWin&) = delete;

  virtual void Release();
  virtual void SetPosition(int x, int y);
  virtual bool CursorInWin(int area);
  virtual void Show(bool show);
  virtual void Active(bool active);
  virtual void Render();
  // The previous line count (0 for a plain window).
  virtual int SetLine(int lines);
  virtual void PreRelease() {}
  virtual bool CursorInExtra() { return false; }
  virtual void UpdateWhileShow(double /*dt*/) {}
  virtual void CheckAdditionalState() {}
  virtual void UpdateWhileActive(double /*dt*/) {}
  virtual void RenderControls() {}

  // backgroundTexture -1 or more builds the background sprite (-1 a veil),
  // -2 or less none.
  void Create(int width, int height, int backgroundTexture, bool tile = false);
  // One frame; dt in milliseconds.
  void Update(double dt);
  // flags 1 the width, 2 the height, of the window and its background.
  void SetSize(int width, int height, int flags = 3);
  void AddButton(CButton* button);
  void SetButtonsActive(bool active);
  void RenderButtons();

  int X() const { return x_; }
  int Y() const { return y_; }
  int GetWidth() const { return width_; }
  int GetHeight() const { return height_; }
  bool IsShown() const { return shown_ != 0; }
  bool IsActive() const { return active_ != 0; }
  WINDOW_STATE State() const { return state_; }
  int DragX() const { return dragX_; }
  int DragY() const { return dragY_; }
  bool IsLocked() const { return locked_ != 0; }
  void SetLocked(bool locked) { locked_ = locked ? 1 : 0; }
  const CSprite* BackgroundSprite(size_t i = 0) const { return i < background_.size() ? background_[i].get() : nullptr; }
  int ButtonCount() const { return buttons_.GetCount(); }

 protected:
  // Shows or hides the window; one that shows after its buttons were
  // cleared while hidden has them all inactive.
  void SetShown(bool show);
  // The background sprites (one in CWin, five in CWinEx); empty for none.
  std::vector<std::unique_ptr<CSprite>> background_;
  int32_t lastCursorX_ = 0;
  int32_t lastCursorY_ = 0;
  uint8_t shown_ = 0;
  uint8_t active_ = 0;
  uint8_t locked_ = 0;
  WINDOW_STATE state_ = kWinIdle;
  int32_t x_ = 0;
  int32_t y_ = 0;
  int32_t width_ = 0;
  int32_t height_ = 0;
  int32_t dragX_ = 0;
  int32_t dragY_ = 0;
  world::CNodeList buttons_;

  // Clears position, drag and flags after a create step.
  void ResetPlacement();
  // The base operations, for derived windows that override them.
  void ReleaseWin();
  bool CursorInWinBase(int area);

 private:
  void MarkButtons(bool active);
  // Whether every button was last set inactive, or active (and none added
  // since), and the count of buttons made when they were.
  bool buttonsCleared_ = false;
  bool buttonsSet_ = false;
  uint32_t markedAtMade_ = 0;
};

}  // namespace qx::scenes

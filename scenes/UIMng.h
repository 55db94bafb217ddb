// The one manager of the login flow's windows: creates the window set a
// scene needs, keeps the shown windows front to back, activates the front
// one, routes clicks, snaps dragged windows, draws them back to front and
// opens the message window's numbered popups. It also owns the pictures of
// the classic loading screen.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Timer.h"
#include "scenes/winkit/GaugeBar.h"
#include "scenes/winkit/LoginFlowWindows.h"
#include "scenes/winkit/MsgWin.h"
#include "scenes/winkit/Sprite.h"
#include "world/character/NodeList.h"

namespace qx::scenes {

enum UIMngMode : int {
  kUIModeNone = 0,
  kUIModeTitle = 1,
  kUIModeLogin = 2,
  kUIModeCharacter = 4,
  kUIModeMainGame = 5,
};

inline constexpr int kLoadingImageCount = 13;
inline constexpr int kSnapThreshold = 10;

class CUIMng {
 public:
  static CUIMng& GetInstance();
  virtual ~CUIMng();

  // Mode 0, nothing pending (the boot's step).
  void ResetState();
  void CreateTitleImages();
  void ReleaseTitleImages();
  void CreateLoginWindows();
  void CreateCharacterWindows();
  // The client area took a new size: the mouse is bounded by it and the
  // message window's veil covers it again, its dialog at the new centre.
  void ResizeClientArea(int width, int height);
  void ReleaseForMainScene();
  void ReleaseAll();

  void ShowWin(CWin* window);
  // Non-zero when the window was listed.
  int HideWin(CWin* window);
  // The window that lost its active flag, or null; the window becomes active at the next update.
  CWin* BringToFront(CWin* window);
  // One frame of the login and character scenes; dt in milliseconds.
  void Update(double dt);
  void Render();
  // Refused (returning the mode) outside the login and character modes; else 0.
  int PopUpMsgWin(int code, const char* text = nullptr);
  void ShowServerMsg(const std::string& text);
  bool IsDialogShown();
  // A message, the system menu or the options: a window over the whole
  // screen whose presses are its own, whatever HTML panel lies under it.
  bool IsVeilShown();
  bool CanOpenSysMenu();

  // Milliseconds of the frame timer since its last reset; resets it.
  double TakeFrameTimerMs();
  void ClearEscapeParity() { escapeParity_ = 0; }
  void SetEscapeParity(bool on) { escapeParity_ = on ? 1 : 0; }

  // ---- Read by the scenes and tests ----
  int Mode() const { return mode_; }
  // The pointer was on a listed window (or dragging one) or on a shown HTML
  // panel at the last update: the scene's 3D view does not hear it then.
  bool CursorOnWindow() const { return cursorOnWindow_ != 0; }
  bool ActivationPending() const { return activationPending_ != 0; }
  bool EscapeParity() const { return escapeParity_ != 0; }
  CMsgWin& MsgWin() { return msgWin_; }
  // The listed windows, front first.
  std::vector<CWin*> ListedWindows() const;
  // The same into out, whose storage is kept.
  void ListWindowsInto(std::vector<CWin*>& out) const;
  const CSprite* LoadingImage(int i) const {
    return loadingImages_ && i >= 0 && i < kLoadingImageCount ? &(*loadingImages_)[static_cast<size_t>(i)] : nullptr;
  }
  const CGaugeBar* LoadingGauge() const { return loadingGauge_.get(); }

  // The loading screen (scenes/LoadingScreen): step of count, and one frame
  // (finish: the completion animation first).
  void SetLoadingStep(int step, int count);
  void RenderLoadingScreen(bool finish);
  // The loading screen's progress: its step and its step count.
  int LoadingStep() const;
  int LoadingTotal() const;

 private:
  CUIMng() = default;
  void ReleaseListedWindows();
  // The message window, centred, then one window of the scene's set placed by place.
  void ListMessageWindow(int screenWidth, int screenHeight);
  void ListFlowWindow(LoginFlowWindow which, const std::function<void(CWin&)>& place);
  void DrawClassicLoadingScreen(int permille);
  void SnapFrontWindow();
  bool TrySnapWindow(CWin* window, int x, int y);

  CMsgWin msgWin_;
  std::unique_ptr<std::array<CSprite, kLoadingImageCount>> loadingImages_;
  std::unique_ptr<CGaugeBar> loadingGauge_;
  world::CNodeList windows_;
  // The windows Update walks, refilled every frame in the same storage.
  std::vector<CWin*> updateSnapshot_;
  uint8_t cursorOnWindow_ = 0;
  int mode_ = kUIModeNone;
  uint8_t activationPending_ = 0;
  uint8_t escapeParity_ = 0;
  client::CTimer frameTimer_;
};

}  // namespace qx::scenes

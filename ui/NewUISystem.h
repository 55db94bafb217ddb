// The owner of every in-game window; other code reaches windows through it.
#pragma once

#include "ui/NewUIManager.h"
#include "ui/kit/NewUIWindow.h"
#include "ui/kit/UI3DRenderMng.h"

namespace qx::ui {

// The options window; holds the sound volume level 0..9 and the scrolling
// tips option ("Dicas na tela").
class CNewUIOptionWindow {
 public:
  void SetVolumeLevel(int level) { volumeLevel_ = level; }
  int GetVolumeLevel() const { return volumeLevel_; }
  void SetHelpSlideOn(bool on) { helpSlideOn_ = on; }
  bool IsHelpSlideOn() const { return helpSlideOn_; }

 private:
  int volumeLevel_ = 5;
  bool helpSlideOn_ = true;
};

// A window whose drawing is not built yet: only its visibility.
class CNewUIPlainWindow {
 public:
  void Show(bool visible) { visible_ = visible; }
  bool IsVisible() const { return visible_; }

 private:
  bool visible_ = false;
};

class CNewUISystem {
 public:
  // The singleton; null before Create ran once.
  static CNewUISystem* GetInstance();
  // First-stage set-up: window manager, the first windows and the
  // message-box manager.
  static void Create();
  // Null before the options window exists.
  CNewUIOptionWindow* GetOptionWindow() { return &optionWindow_; }
  // The own personal-shop window and another player's shop window.
  CNewUIPlainWindow* GetMyShopInventory() { return &myShop_; }
  CNewUIPlainWindow* GetPurchaseShopInventory() { return &purchaseShop_; }
  // The window registration and the 3D item cameras registered with it.
  CNewUIObjManager* GetWindowManager() { return &windowManager_; }
  CNewUI3DRenderMng* Get3DRenderMng() { return &renderMng_; }
  CNewUISystem() { renderMng_.Create(&windowManager_); }
  // Destroys the singleton (shutdown and tests).
  static void Destroy();

 private:
  CNewUIOptionWindow optionWindow_;
  CNewUIPlainWindow myShop_;
  CNewUIPlainWindow purchaseShop_;
  CNewUIObjManager windowManager_;
  CNewUI3DRenderMng renderMng_;
};

}  // namespace qx::ui

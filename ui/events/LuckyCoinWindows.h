// The lucky-coin NPC's two windows, opened from its menu: the registration
// window (60), which hands in one coin per click and shows how many the
// player registered, and the exchange window (61), which trades 10, 20 or 30
// coins for what the server decides. Both lock the inventory's grids while
// open, send the mix exit on closing, and keep a button that sent a request
// locked until the answer unlocks it.
#pragma once

#include <cstdint>

#include "ui/StubWindows.h"
#include "ui/kit/NewUIButton.h"
#include "ui/kit/NewUIWindow.h"

namespace qx::ui {
class CNewUIObjManager;
class CNewUI3DRenderMng;
}  // namespace qx::ui

namespace qx::ui::events {

inline constexpr unsigned kLuckyCoinRegistrationWindowId = 60;
inline constexpr unsigned kLuckyCoinExchangeWindowId = 61;
inline constexpr unsigned kLuckyCoinInventoryWindowId = 13;
inline constexpr int kLuckyCoinType = 7268;  // group 14, index 100
inline constexpr int kLuckyCoinWindowWidth = 190;
inline constexpr int kLuckyCoinWindowHeight = 429;
// Both are placed left of the inventory.
inline constexpr int kLuckyCoinWindowRightGap = 380;
inline constexpr uint32_t kLuckyCoinLockedCaption = 0xFF808080u;  // 128, 128, 128
inline constexpr uint32_t kLuckyCoinCaption = 0xFFFFFFFFu;

// The button height of the lucky-coin windows: 26 with HUD look 1 or 2, else 29.
int LuckyCoinButtonHeight();

class CNewUIRegistrationLuckyCoin final : public CNewUIObj, public INewUIWindowSteps, public INewUI3DRenderObj {
 public:
  CNewUIRegistrationLuckyCoin() = default;
  ~CNewUIRegistrationLuckyCoin() override;
  CNewUIRegistrationLuckyCoin(const CNewUIRegistrationLuckyCoin&) = delete;
  CNewUIRegistrationLuckyCoin& operator=(const CNewUIRegistrationLuckyCoin&) = delete;

  bool Create(CNewUIObjManager* manager, CNewUI3DRenderMng* renderManager, int x, int y);
  void SetPos(int x, int y);

  bool Render() override;
  bool Update() override { return true; }
  bool UpdateMouseEvent() override;
  bool UpdateKeyEvent() override;
  float GetLayerDepth() override { return 4.2f; }
  void OpeningProcess() override;
  bool ClosingProcess() override;
  void Render3D() override;
  bool IsVisible3D() override { return IsVisible(); }

  // The count answer: a negative count changes nothing.
  void SetRegisteredCount(int count);
  // The register button's click: the hanging item back, one coin asked to
  // be registered, the button locked.
  void Register();
  // The register answer unlocks the register button.
  void EnableRegister();
  int RegisteredCount() const { return count_; }
  bool RegisterLocked() const { return register_.IsLocked(); }
  // The coin model is shown while the window is open.
  bool HoldsCoin() const { return holdsCoin_; }
  int X() const { return x_; }
  int Y() const { return y_; }

 private:
  CNewUIObjManager* manager_ = nullptr;
  CNewUI3DRenderMng* renderManager_ = nullptr;
  int x_ = 0, y_ = 0;
  int count_ = 0;
  bool holdsCoin_ = false;
  CNewUIButton register_;
  CNewUIButton close_;
};

class CNewUIExchangeLuckyCoin final : public CNewUIObj, public INewUIWindowSteps {
 public:
  CNewUIExchangeLuckyCoin() = default;
  ~CNewUIExchangeLuckyCoin() override;
  CNewUIExchangeLuckyCoin(const CNewUIExchangeLuckyCoin&) = delete;
  CNewUIExchangeLuckyCoin& operator=(const CNewUIExchangeLuckyCoin&) = delete;

  bool Create(CNewUIObjManager* manager, int x, int y);
  void SetPos(int x, int y);

  bool Render() override;
  bool Update() override { return true; }
  bool UpdateMouseEvent() override;
  bool UpdateKeyEvent() override;
  float GetLayerDepth() override { return 4.2f; }
  void OpeningProcess() override;
  bool ClosingProcess() override;

  // Exchange button i's click: all three locked, 10 × (i + 1) coins asked for.
  void Exchange(int i);
  // The exchange answer unlocks the three exchange buttons.
  void EnableExchange();
  bool ExchangeLocked(int i) const { return exchange_[static_cast<std::size_t>(i)].IsLocked(); }
  CNewUIButton& ExchangeButton(int i) { return exchange_[static_cast<std::size_t>(i)]; }
  int X() const { return x_; }
  int Y() const { return y_; }

 private:
  void LockExchange(bool locked);

  CNewUIObjManager* manager_ = nullptr;
  int x_ = 0, y_ = 0;
  int textY_ = 0;
  int buttonX_ = 0, buttonTop_ = 0;
  CNewUIButton exchange_[3];
  CNewUIButton close_;
};

// The windows as the answers reach them; null before the main scene made them.
CNewUIRegistrationLuckyCoin* GetLuckyCoinRegistrationWindow();
CNewUIExchangeLuckyCoin* GetLuckyCoinExchangeWindow();

}  // namespace qx::ui::events

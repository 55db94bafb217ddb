// The castle lord's window (window 23): the castle-owning guild's six gates
// and four statues on the castle map with their health, defence and
// regeneration bars (buy, repair and upgrades), the tax rates with the
// castle's money (change the rates, withdraw), and a fourth tab that opens
// the mix window in its castle mode. The data and the requests are
// `CSenatusInfo`'s; the window keeps the chosen rows there and raises the
// confirmation boxes whose OK sends the requests.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/StubWindows.h"
#include "ui/kit/NewUIButton.h"
#include "ui/kit/NewUIWindow.h"
#include "ui/siege/SenatusInfo.h"

namespace qx::ui {

class CNewUIObjManager;

inline constexpr unsigned kCastleWindowId = 23;
inline constexpr int kCastleWindowWidth = 190;
inline constexpr int kCastleWindowHeight = 429;

// The window's tabs.
enum class CastleTab { kGates = 0, kStatues = 1, kTaxes = 2, kMix = 3 };

// The caption buttons and the tax arrows.
enum class CastleButton {
  kBuy,
  kRepair,
  kHpUpgrade,
  kDefenceUpgrade,
  kRegenUpgrade,
  kApplyTax,
  kWithdraw,
  kRate1Up,
  kRate1Down,
  kRate2Up,
  kRate2Down,
  kCount
};

// The text with the first occurrence of the value's digits replaced by
// their grouped form (at most 256 characters are looked at); unchanged when
// the digits do not occur.
std::string GroupNumberInText(const std::string& text, int64_t value);

class CNewUICastleWindow : public CNewUIObj, public INewUIWindowSteps {
 public:
  CNewUICastleWindow();
  ~CNewUICastleWindow() override;

  // Registers window 23 at (x, y), hidden, loads its pictures and lays out
  // its tabs and buttons; false without a manager.
  bool Create(CNewUIObjManager* manager, int x, int y);
  void SetPos(int x, int y);
  int X() const { return x_; }
  int Y() const { return y_; }

  CastleTab CurrentTab() const { return tab_; }
  void SelectTab(CastleTab tab);
  CNewUIButton& Button(CastleButton which) { return buttons_[static_cast<size_t>(which)]; }
  // The buttons of the current page the player can press now (drawn and unlocked).
  std::vector<CastleButton> ActiveButtons() const;
  // Presses one of them, as a click on it does; false when it is not active.
  bool Press(CastleButton which);
  // The gate (statue) icon's top-left corner of a 1-based number, in screen units.
  void IconCorner(CastleTab tab, int number, int& ix, int& iy) const;
  // The lines of the current page's status text (empty when the chosen row
  // does not exist or the page shows none).
  std::vector<std::string> StatusLines() const;

  void OpeningProcess() override;
  bool ClosingProcess() override;

  bool Render() override;
  bool Update() override;
  bool UpdateMouseEvent() override;
  bool UpdateKeyEvent() override;
  float GetLayerDepth() override { return 5.0f; }
  void Rescale(double oldWidth, double oldHeight) override;

 private:
  void PlaceButtons();
  void UpdateLocks();
  bool IsDrawn(CastleButton which) const;
  bool PageMouse();
  void RenderFrame() const;
  void RenderSection(int top, int height, int title) const;
  void RenderNpcIcon(const CastleNpcRecord& record, int ix, int iy) const;
  void RenderNpcPage() const;
  void RenderTaxPage();
  void Hide();

  CNewUIObjManager* manager_ = nullptr;
  int x_ = 0, y_ = 0;
  CastleTab tab_ = CastleTab::kGates;
  CNewUIRadioGroupButton tabs_;
  CNewUIButton close_;
  std::array<CNewUIButton, static_cast<size_t>(CastleButton::kCount)> buttons_;
};

// Makes the castle window 23 of the window system.
void RegisterCastleWindow();

}  // namespace qx::ui

// The soul points window (id 124): the server's soul point tree in four tabs
// of up to four nodes, the player's plan drawn over the applied levels, the
// points left, the redistribution price and the Redistribuir, Cancelar, OK
// and Fechar buttons. Laid out on a design canvas of 1204 × 880 scaled by
// 0.46; without its two pictures it draws nothing but still holds the mouse
// inside its rectangle.
#pragma once

#include <cstdint>
#include <string>

#include "ui/StubWindows.h"
#include "ui/kit/LeftPressOrigin.h"
#include "ui/kit/NewUIWindow.h"
#include "ui/soul/SoulPointsPlan.h"

namespace qx::ui {
class CNewUIObjManager;
}

namespace qx::ui::soul {

inline constexpr const char* kSoulWindowPicture = "Interface\\SoulSystem\\soul_ui.tga";
inline constexpr const char* kSoulIconPicture = "Interface\\SoulSystem\\soul_icons.tga";
inline constexpr float kSoulScale = 0.46f;
inline constexpr int kSoulWidth = 553;
inline constexpr int kSoulHeight = 404;

class CNewUISoulPoints : public CNewUIObj, public INewUIWindowSteps {
 public:
  CNewUISoulPoints() = default;
  ~CNewUISoulPoints() override;
  CNewUISoulPoints(const CNewUISoulPoints&) = delete;
  CNewUISoulPoints& operator=(const CNewUISoulPoints&) = delete;

  bool Create(CNewUIObjManager* manager);
  // Centred across the screen and in the space above the bottom HUD.
  void Place();

  bool Render() override;
  bool Update() override;
  bool UpdateMouseEvent() override;
  bool UpdateKeyEvent() override;
  float GetLayerDepth() override { return 4.35f; }
  void Rescale(double, double) override { Place(); }
  // Placed, the confirmation dropped, the plan resynchronised and "/soul" sent.
  void OpeningProcess() override;
  bool ClosingProcess() override { return true; }

  // The character list came: the queue and the confirmation are dropped.
  void OnCharacterList() { plan_.Restart(); }

  int X() const { return x_; }
  int Y() const { return y_; }
  int Tab() const { return tab_; }
  SoulPointsPlan& Plan() { return plan_; }
  const SoulPointsPlan& Plan() const { return plan_; }
  // Both pictures can be drawn.
  bool PicturesUsable() const;
  // The node of column i on the current tab, -1 for an empty column.
  int ColumnNode(int column) const;
  // The redistribution button's label.
  std::string RedistributionLabel() const;
  // The tooltip of the last Render, empty when none.
  const std::string& Tooltip() const { return tooltip_; }

 private:
  // Where the left press began: a tab, step button or foot button clicks on a
  // release over the button the press began on.
  LeftPressOrigin press_;
  void Hide();
  void RenderColumn(int column, int node);
  void RenderTexts();
  void RenderColumnTexts(int column, int node);
  void RenderBottomButtons();
  void FindTooltip();
  // The tab, node or bottom button under a released left button; true when one took it.
  bool ClickButton();
  // The design rectangle's mouse test (origin + truncated scaled offset).
  bool InUi(float ux, float uy, int w, int h) const;
  // InUi for the pointer now and where the left press began.
  bool ClickedIn(float ux, float uy, int w, int h) const;

  CNewUIObjManager* manager_ = nullptr;
  int x_ = 0, y_ = 0;
  int tab_ = 0;
  SoulPointsPlan plan_;
  std::string tooltip_;
  bool shownLogged_ = false;
};

// The registered window; null while none exists.
CNewUISoulPoints* GetSoulPointsWindow();
// Lets the window system make window 124 with the main-scene windows.
void RegisterSoulPointsWindow();

}  // namespace qx::ui::soul

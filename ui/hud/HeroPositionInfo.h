// The hero position box (window 47): the current map's name and the hero's
// grid coordinates in the top-left corner, with the auto-hunt helper's
// settings, start and stop buttons and, in the extended layout, a button
// that opens the utility menu.
#pragma once

#include <cstdint>

#include "ui/kit/NewUIButton.h"
#include "ui/kit/NewUIWindow.h"

namespace qx::ui {
class CNewUIObjManager;
}

namespace qx::ui::hud {

inline constexpr unsigned kHeroPositionWindowId = 47;

class CNewUIHeroPositionInfo : public CNewUIObj {
 public:
  CNewUIHeroPositionInfo();
  ~CNewUIHeroPositionInfo() override;

  bool Create(CNewUIObjManager* manager, int x, int y);
  void Release();

  bool Render() override;
  bool Update() override;
  bool UpdateMouseEvent() override;
  bool UpdateKeyEvent() override { return true; }
  float GetLayerDepth() override { return 4.3f; }
  virtual void SetButtonInfo();
  virtual void RenderFrame();
  virtual void LoadImages();

  int Width() const { return width_; }
  int HeroX() const { return heroX_; }
  int HeroY() const { return heroY_; }
  CNewUIButton& SetupButton() { return setup_; }
  CNewUIButton& StartButton() { return start_; }
  CNewUIButton& StopButton() { return stop_; }
  CNewUIButton& MenuButton() { return menu_; }
  // The menu switch (feature byte 56) on and the layout byte (57) 2.
  static bool ExtendedLayout();

 private:
  int width_ = 0;
  CNewUIObjManager* manager_ = nullptr;
  int x_ = 0, y_ = 0;
  int heroX_ = 0, heroY_ = 0;
  CNewUIButton setup_, start_, stop_, menu_;
  bool imagesLoaded_ = false;
  bool menuLoaded_ = false;
};

}  // namespace qx::ui::hud

// The season pass window (id 125): the season's title, level, XP bar and
// countdown on top; in the middle the rewards view (free and premium track,
// five levels a page) or the missions view (category tabs over a scrolling
// grid of three columns); at the bottom the view tabs, claim-all, the web
// site and the two-click premium button. It reads the season pass state
// every frame and sends the claim and premium requests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/StubWindows.h"
#include "ui/kit/ItemIconPass.h"
#include "ui/kit/LeftPressOrigin.h"
#include "ui/kit/NewUIWindow.h"

namespace qx::ui {
class CNewUIObjManager;
}

namespace qx::ui::seasonpass {

struct SeasonMission;

inline constexpr unsigned kSeasonPassWindowId = 125;
inline constexpr int kSeasonPassWidth = 687;
inline constexpr int kSeasonPassHeight = 470;
inline constexpr uint32_t kSeasonPremiumArmMs = 5000;
inline constexpr int kSeasonViewRewards = 0;
inline constexpr int kSeasonViewMissions = 1;

class CNewUISeasonPass : public CNewUIObj, public INewUIWindowSteps {
 public:
  CNewUISeasonPass() = default;
  ~CNewUISeasonPass() override;
  CNewUISeasonPass(const CNewUISeasonPass&) = delete;
  CNewUISeasonPass& operator=(const CNewUISeasonPass&) = delete;

  bool Create(CNewUIObjManager* manager);
  void Open();

  bool Render() override;
  bool Update() override;
  bool UpdateMouseEvent() override;
  bool UpdateKeyEvent() override;
  float GetLayerDepth() override { return 5.3f; }
  void Rescale(double, double) override { Place(); }
  void OpeningProcess() override { Open(); }
  bool ClosingProcess() override;

  int X() const { return x_; }
  int Y() const { return y_; }
  int View() const { return view_; }
  int Category() const { return category_; }
  int ScrollRow() const { return scrollRow_; }
  int RewardPage() const { return rewardPage_; }
  bool PremiumArmed() const { return premiumArmedTick_ != 0; }
  const std::vector<int>& Filtered() const { return filtered_; }
  const ItemIconPass& Icons() const { return icons_; }
  // Grid rows beyond the four shown, and the scroll thumb's height.
  int Rows() const;
  int ThumbHeight() const;

 private:
  void Place();
  void RebuildFilter();
  void Hide();
  void RenderHeader();
  void RenderBottomBar();
  void RenderMissionsView();
  void RenderMissionCell(const SeasonMission& mission, int cx, int cy);
  void RenderRewardsView();
  void RenderRewardCell(int level, uint8_t track, int cx, int cy);
  // The click of a released left button on the bottom bar or a view; false
  // when nothing took it.
  bool ClickBottomBar();
  bool ClickMissionsView();
  bool ClickRewardsView();

  CNewUIObjManager* manager_ = nullptr;
  int x_ = 0, y_ = 0;
  int category_ = 0;
  int scrollRow_ = 0;
  int rewardPage_ = 0;
  int view_ = kSeasonViewRewards;
  std::vector<int> filtered_;
  int seenVersion_ = -1, seenCategory_ = -1;
  bool dragging_ = false;
  // Where the left press began: a cell, tab, arrow or button clicks on a
  // release over the one the press began on.
  LeftPressOrigin press_;
  int grabOffset_ = 0;
  uint32_t premiumArmedTick_ = 0;
  std::string webSite_;
  ItemIconPass icons_;  // QueueSeasonItemIcon fills it while the pages draw, RenderSeasonItemIcons empties it
};

// The registered window; null while none exists.
CNewUISeasonPass* GetSeasonPass();
// Lets the window system make window 125 with the main-scene windows.
void RegisterSeasonPassWindow();

}  // namespace qx::ui::seasonpass

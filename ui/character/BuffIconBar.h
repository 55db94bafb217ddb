// The buff icon bar (window 56): the hero's active buffs as a row of small
// icons near the top of the screen (above the HUD in the wide layout),
// their tooltips, the right-click cancel of four self-buffs, the group
// toggle, the wide layout's four special icons and the auto-hunt banner.
#pragma once

#include <cstdint>
#include <vector>

#include "ui/kit/LeftPressOrigin.h"
#include "ui/kit/NewUIWindow.h"

namespace qx::world {
class Buff;
}

namespace qx::ui {
class CNewUIObjManager;
}

namespace qx::ui::character {

inline constexpr unsigned kBuffBarWindowId = 56;
inline constexpr int kBuffBarDefaultRow = 28;
inline constexpr int kCollectionsWindowId = 122;

// The ids the bar shows of a buff set: ids 0, 83, 84, 85 and 120 never;
// category 0 in front (descending ids), category 1 behind (ascending),
// any other category (not in the table) not at all.
std::vector<int> CollectBuffIds(const world::Buff& buffs);
// The atlas cell of a buff id (1..205) stretched over the rectangle with its
// golden frame; nothing outside that range.
void RenderBuffIcon(int id, float x, float y, float w, float h);
// The auto-hunt banner's alpha t ms after the helper started; 0 from 3500 on.
float AutoHuntBannerAlpha(uint32_t elapsedMs);

struct IconPos {
  float x = 0;
  float y = 0;
};

class CNewUIBuffList : public CNewUIObj {
 public:
  CNewUIBuffList();
  ~CNewUIBuffList() override;

  bool Create(CNewUIObjManager* manager, int x, int y);
  // The anchor of the row (x unused): the classic row under the top edge, or
  // above the wide HUD.
  void SetPos(int x, int y);
  int PosX() const { return x0_; }
  int PosY() const { return y0_; }
  // SetPos(x, 28) unless a duel places the bar.
  void ResetPosition(int x);
  // Rebuilds the list when the changed set is the hero's.
  void RefreshBuffList(const void* object);
  // Below the bar: the row, the gap when not empty, one icon more from 9 ids.
  int GetBottom() const;
  // Another object's buffs as a row (party and duel windows); the count drawn.
  int RenderObjectBuffsRow(const world::Buff& buffs, bool live, int x, int y, int size, int maxCount);
  int RenderObjectBuffsRightAligned(const world::Buff& buffs, bool live, int right, int y, int size, int maxCount);

  bool Render() override;
  bool Update() override { return true; }
  bool UpdateMouseEvent() override;
  bool UpdateKeyEvent() override { return true; }
  float GetLayerDepth() override { return 1.95f; }

  const std::vector<int>& BuffIds() const { return m_BuffIds; }
  IconPos GetIconPos(int i) const;
  // 0 outside the wide layout, else 2 + Soul System shown + VIP shown.
  int GetSpecialIconCount();
  bool IsGrouped() const { return m_bGrouped; }
  bool IsExpanded() const { return m_bExpanded; }
  int ToggleX() const { return tx_; }
  int ToggleY() const { return ty_; }

 private:
  struct SpecialIcon {
    int slot;
    IconPos pos;
  };
  void LoadSpecialTextures();
  bool SpecialShown(int slot);
  std::vector<SpecialIcon> ShownSpecials();
  void RecomputeGrouped();
  void RenderGroupToggle();
  void RenderAutoHuntBanner();
  void RenderSpecial(const SpecialIcon& icon);

  CNewUIObjManager* manager_ = nullptr;  // m_pNewUIMng: the registering manager
  int x0_ = 0;  // the icon row's anchor (x0_, y0_)
  int y0_ = 0;
  int tx_ = 0;  // m_TogglePos: the group toggle's anchor (tx_, ty_)
  int ty_ = 0;
  bool m_bGrouped = true;
  bool m_bExpanded = true;
  LeftPressOrigin press_;  // where the left press began, for the toggle and the icons
  std::vector<int> m_BuffIds;
  bool specialsLoaded_ = false;
  int32_t iconsTexture_ = 30000;
  int32_t colStarTexture_ = 30000;
  int32_t colStar2Texture_ = 30000;
  int32_t setBonusTexture_ = -1;
  int32_t vipTexture_ = -1;
  int32_t collectionTexture_ = -1;
  int32_t bannerTexture_ = -1;
};

// The bar of the running window system, null when there is none.
CNewUIBuffList* GetBuffIconBar();
// The buff sets' refresh hook: the bar rebuilds for the hero's set.
void RefreshBuffBarFor(const void* owner);

}  // namespace qx::ui::character

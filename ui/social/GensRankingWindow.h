// The faction ranking window (window 74) at the right edge: the hero's
// faction mark for its rank level, the level's title, the ranking place, the
// contribution points, the next-rank value and a scrolling explanation. It
// also draws the faction marks beside the names over characters.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "ui/NewUIScrollBar.h"
#include "ui/NewUITextBox.h"
#include "ui/StubWindows.h"
#include "ui/kit/NewUIButton.h"
#include "ui/kit/NewUIWindow.h"

namespace qx::ui {
class CNewUIObjManager;
}

namespace qx::ui::social {

inline constexpr unsigned kGensRankingWindowId = 74;
inline constexpr int kGensRankingWidth = 190;
inline constexpr int kGensRankingHeight = 429;
inline constexpr int kGensRankTitles = 14;
inline constexpr int kGensRankTitleBytes = 32;
inline constexpr int32_t kGensMarkAtlasFirst = 31775, kGensMarkAtlasSecond = 31776;

// The texture rectangle of a rank level's cell in an atlas of tw x th
// texels (5 columns of 50 x 69, level 14 first; levels outside 1..14 count as 14).
struct GensMarkCell {
  float u, v, uw, vh;
};
GensMarkCell GensMarkCellOf(int level, float tw, float th);

// Where a mark drawn at the mark scale stands, in UI units.
struct GensMarkPlace {
  float left, top, width, height;
};

class CNewUIGensRanking : public CNewUIObj, public INewUIWindowSteps {
 public:
  CNewUIGensRanking();
  ~CNewUIGensRanking() override;

  bool Create(CNewUIObjManager* manager, int x, int y);
  void SetPos(int x, int y);

  bool Render() override;
  bool Update() override;
  bool UpdateMouseEvent() override;
  bool UpdateKeyEvent() override;
  float GetLayerDepth() override { return 4.2f; }
  void Rescale(double oldWidth, double oldHeight) override;
  // Opening takes the faction from the hero and asks for the figures.
  void OpeningProcess() override;
  bool ClosingProcess() override;

  void SetContribution(int32_t points);
  bool SetRanking(int32_t place);
  void SetNextRankValue(int32_t value);
  // The window's faction and its name from the hero; false (and the chat
  // log's system line) for a hero without a faction.
  bool SetFactionFromHero();
  // Mode 1 draws at the mark scale, right-aligned to x + 1 and centred
  // between y and bottom; other modes draw 50 x 69 at (x, y).
  void RenderGensMark(float x, float y, int faction, int level, int mode, float bottom) const;
  // The place mode 1 draws a mark at for the same x, y and bottom.
  GensMarkPlace ScaledGensMarkPlace(float x, float y, float bottom) const;

  int32_t Contribution() const { return contribution_; }
  const char* RankingText() const { return ranking_; }
  int32_t NextRankValue() const { return nextRankValue_; }
  uint8_t Faction() const { return faction_; }
  const char* FactionName() const { return factionName_; }
  const char* RankTitle(int row) const { return titles_[static_cast<size_t>(row)].data(); }
  int RankTitleCount() const { return titleCount_; }

 private:
  void RenderFrame();
  void RenderTexts();
  void Release();

  CNewUIObjManager* manager_ = nullptr;
  int x_ = 0, y_ = 0;
  float markScale_ = 0.5f;
  int32_t contribution_ = 0;
  char ranking_[10] = {};
  char factionName_[10] = {};
  uint8_t faction_ = 0;
  CNewUIButton close_;
  // GensRankTitles: the titles of the 14 rank levels, from global text 3104.
  std::array<std::array<char, kGensRankTitleBytes>, kGensRankTitles> titles_{};
  int titleCount_ = 0;
  int32_t nextRankValue_ = 0;
  CNewUIScrollBar scrollBar_;
  CNewUITextBox textBox_;
  bool imageLoaded_ = false;
};

CNewUIGensRanking* GetGensRankingWindow();

}  // namespace qx::ui::social

// The ranking panel (window 89): the server's rankings one tab at a time,
// a ten-row list of rank, name, class and score, a page selector over the
// tabs the server offers and a 3D preview of the selected character dressed
// in the equipment the server reports. Everything comes from the ranking
// provider; the panel reads it, follows its version counters and asks it for
// a refresh, a tab or a row's preview.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/CharacterViewer.h"
#include "ui/StubWindows.h"
#include "ui/kit/NewUIPageSelector.h"
#include "ui/kit/NewUIWindow.h"

namespace qx::ui {
class CNewUIObjManager;
}

namespace qx::framework {

class SFDataRanking;
struct RankingRow;

inline constexpr unsigned kRankingPanelWindowId = 89;
inline constexpr int kRankingPanelWidth = 360;
inline constexpr int kRankingPanelHeight = 230;
inline constexpr int32_t kRankingBackTexture = 31820;  // "Engine\HUD\panel_back08.tga"
inline constexpr int32_t kRankingTopTexture = 31821;   // "Interface\HUD\top_back_2.tga"
inline constexpr int32_t kRankingVipTexture = 31823;   // VipLevel1..3, 31823..31825
inline constexpr int kRankingTitleText = 27;            // global text
inline constexpr int kRankingNameText = 1389;
inline constexpr int kRankingClassText = 1973;
inline constexpr int kRankingVisibleRows = 10;
inline constexpr int kRankingListHeight = 160;
inline constexpr int kRankingLineHeight = 13;
inline constexpr int kRankingPreviewAction = 122;

struct RankingColumn {
  int offset;
  int width;
};
// Offsets from the list's left edge and widths, in UI units.
inline constexpr RankingColumn kRankingColumns[4] = {{8, 16}, {28, 60}, {92, 78}, {174, 54}};

// The list part of the panel: which rows show, the selection and the scroll
// thumb (hit-tested, never drawn).
struct RankingList {
  int visible = kRankingVisibleRows;
  int first = 0;
  int selected = -1;
  std::vector<const RankingRow*> rows;
  int x = 0, y = 0, width = 210, height = kRankingListHeight;
  float scroll = 0.0f;
  float ratio = 1.0f;
  int dragOffset = 0;
  float thumbHeight = kRankingListHeight + 10.0f;
  bool dragging = false;
  bool newLook = false;

  int RowCount() const { return static_cast<int>(rows.size()); }
  void Recalculate();
  // The line rectangle's left edge and width for the look.
  int LineX() const { return x + (newLook ? 4 : 10); }
  int LineWidth() const { return newLook ? 228 : 170; }
  // True when the mouse did something to the list this frame.
  bool UpdateMouse();
  bool UpdateThumbDrag();
};

// A cell's text as drawn: the font height it takes and the text, shortened
// with "..." (whole UTF-8 characters removed) when even the smallest height
// is too wide. measure(text, height) gives the width in window pixels at a
// height (height 0: the font in use); fontHeight 0 means no font of another
// height can be made, so only the ellipsis applies.
struct RankingCellFit {
  int height = 0;
  std::string text;
};
RankingCellFit FitRankingCellText(const std::string& text, int fitWidth, int fontHeight,
                                  const std::function<int(const std::string&, int)>& measure);

class CNewUIRankingPanel : public ui::CNewUIObj, public ui::INewUIWindowSteps {
 public:
  explicit CNewUIRankingPanel(SFDataRanking& provider);
  ~CNewUIRankingPanel() override;
  CNewUIRankingPanel(const CNewUIRankingPanel&) = delete;
  CNewUIRankingPanel& operator=(const CNewUIRankingPanel&) = delete;

  bool Create(ui::CNewUIObjManager* manager, int x, int y);
  void SetPos(int x, int y);
  // Picks up the provider's list and preview changes.
  void SyncFromProvider();

  void OpeningProcess() override;
  bool ClosingProcess() override { return true; }

  bool Render() override;
  bool Update() override;
  bool UpdateMouseEvent() override;
  bool UpdateKeyEvent() override;
  float GetLayerDepth() override { return 10.0f; }
  void Rescale(double previousWidth, double previousHeight) override;

  int X() const { return x_; }
  int Y() const { return y_; }
  int SelectedRow() const { return selected_; }
  const RankingList& List() const { return list_; }
  const ui::CNewUIPageSelector& Pages() const { return pages_; }
  bool NewLook() const { return list_.newLook; }

 private:
  void ResetViewer();
  void RenderList();
  void RenderRow(const RankingRow& row, bool selected, int index, int line);
  void RenderCell(int x, int y, const std::string& text, int column, bool header);

  SFDataRanking& provider_;
  ui::CNewUIObjManager* manager_ = nullptr;
  int x_ = 0;
  int y_ = 0;
  int selected_ = -1;
  ui::CNewUIPageSelector pages_;
  std::unique_ptr<ICharacterViewer> viewer_;
  RankingList list_;
  int64_t listVersion_ = -1;
  int64_t detailVersion_ = -1;
  bool texturesLoaded_ = false;
};

// Registers the panel's maker with the window system.
void RegisterRankingPanel();

}  // namespace qx::framework

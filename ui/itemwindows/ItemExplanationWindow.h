// The item explanation (window 37): at the top left of the screen, the
// values of one item type for each item level 0 to 15 (level, required
// level, damage, magic power, defence, magic defence and the stat
// requirements), one column per value the item has, under the item's name;
// a row the hero does not meet is drawn in the warning colour. The "/<item name>" chat
// command chooses the item and opens it; Escape or F1 closes it.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "ui/StubWindows.h"
#include "ui/kit/NewUIWindow.h"
#include "world/items/ItemLevelTable.h"

namespace qx::ui {

class CNewUIObjManager;

inline constexpr unsigned kItemExplanationWindowId = 37;

// The item type the window explains (written before it is shown).
extern int ExplainedItemType;

// Column unit b, header offset c and value offset d for a window width: the
// layout of 640, 800, 1024 or 1280 pixels, and for any other width that of
// the nearest of them.
struct ExplanationLayout {
  int width = 640;
  int unit = 90, headerOffset = 38, valueOffset = 52;
};
ExplanationLayout ExplanationLayoutFor(int windowWidth);

// The kind of table an item type gets (0: the type is not explained and the
// window closes) and the x of its first column.
struct ExplanationKind {
  int kind = 0;
  int firstX = 0;
};
ExplanationKind ExplanationKindOf(int type, const ExplanationLayout& layout);

// The count n of the columns the table shows (damage and the plain columns
// 1 each, the requirement and defence columns 1.1 each) and the width of
// the window's box from it: max(b, m n rounded) with m = 17 b / 90.
double ExplanationColumnCount(const world::ItemLevelRows& rows, int type);
int ExplanationBoxWidth(const world::ItemLevelRows& rows, int type, const ExplanationLayout& layout);

class CNewUIItemExplanationWindow : public CNewUIObj, public INewUIWindowSteps {
 public:
  CNewUIItemExplanationWindow() = default;
  ~CNewUIItemExplanationWindow() override;
  CNewUIItemExplanationWindow(const CNewUIItemExplanationWindow&) = delete;
  CNewUIItemExplanationWindow& operator=(const CNewUIItemExplanationWindow&) = delete;

  bool Create(CNewUIObjManager* manager);
  bool Render() override;
  bool Update() override { return true; }
  bool UpdateMouseEvent() override { return true; }
  bool UpdateKeyEvent() override;
  float GetLayerDepth() override { return 6.5f; }
  float GetKeyEventOrder() override { return 10.0f; }
  void OpeningProcess() override { RecordWindowStep(kItemExplanationWindowId, true); }
  bool ClosingProcess() override {
    RecordWindowStep(kItemExplanationWindowId, false);
    loggedArea_ = {};
    return true;
  }

  // The per-level values of the explained type (recomputed when it changes).
  const world::ItemLevelTable& Table() const { return table_; }
  // The next draw computes the table anew (each "/<item name>" asks it, so
  // the rows' colours follow the hero's statistics of now even for the type
  // shown last time).
  void ForgetTable() { table_ = world::ItemLevelTable{}; }
  // The columns the last draw showed, left to right.
  const std::vector<int>& ShownColumns() const { return shown_; }
  // The headings' boxes the last draw placed (UI units: left edge, width),
  // the width of the window's box and the rows of the headings and values.
  struct CaptionBox {
    int column, left, width;
  };
  const std::vector<CaptionBox>& CaptionBoxes() const { return captions_; }
  int BoxWidth() const { return boxWidth_; }
  int HeadingY() const { return headerY_; }
  int ValueY() const { return valueY_; }

 private:
  // Tells the log the area the window stands in (its box as the last draw
  // left it) when it changes.
  void LogStandingArea();

  CNewUIObjManager* manager_ = nullptr;
  world::ItemLevelTable table_;
  std::vector<int> shown_;
  std::vector<CaptionBox> captions_;
  int boxWidth_ = 0, headerY_ = 0, valueY_ = 0;
  // The area the window stands in as the log last told it (window pixels:
  // left, top, right, bottom), told again when it changes.
  std::array<int, 4> loggedArea_{};
};

// "/" and the name of an item (any case, the first type with that name and
// a width): the type is explained, window 37 opens and sound 25 plays;
// false (nothing changes) for any other line.
bool OpenItemExplanationByName(const std::string& line);

}  // namespace qx::ui

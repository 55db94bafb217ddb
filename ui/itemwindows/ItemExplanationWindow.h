// The item explanation (window 37): at the top left of the screen, the
// values of one item type for each item level 0 to 15 (level, required
// level, damage, magic power, defence, rates and requirements), one column
// per value the item has, under the item's name. The "/<item name>" chat
// command chooses the item and opens it; Escape or F1 closes it.
#pragma once

#include <array>
#include <string>

#include "ui/StubWindows.h"
#include "ui/kit/NewUIWindow.h"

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

// The per-level values of one item type: 16 rows of 17 columns (0 level,
// 1 requirements met, 2 and 3 damage, 4 magic power, 5 defence, 6 blocking
// rate, 7 magic defence, 8 durability, 9 strength, 10 dexterity, 11 energy,
// 14 vitality, 15 command, 16 required level), and which columns have a
// value in some row. Rebuilt only when the type changes.
class ItemExplanationTable {
 public:
  static constexpr int kRows = 16, kColumns = 17;
  void Build(int type);
  int Value(int row, int column) const { return values_[static_cast<size_t>(row)][static_cast<size_t>(column)]; }
  bool HasValues(int column) const { return has_[static_cast<size_t>(column)]; }
  int Type() const { return type_; }

 private:
  int type_ = -1;
  std::array<std::array<int, kColumns>, kRows> values_{};
  std::array<bool, kColumns> has_{};
};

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
    return true;
  }

  const ItemExplanationTable& Table() const { return table_; }
  // The columns the last draw showed, left to right.
  const std::vector<int>& ShownColumns() const { return shown_; }

 private:
  CNewUIObjManager* manager_ = nullptr;
  ItemExplanationTable table_;
  std::vector<int> shown_;
};

// "/" and the name of an item (any case, the first type with that name and
// a width): the type is explained, window 37 opens and sound 25 plays;
// false (nothing changes) for any other line.
bool OpenItemExplanationByName(const std::string& line);

}  // namespace qx::ui

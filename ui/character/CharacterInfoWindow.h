// The character sheet (window 16): the hero's name, server and class, level,
// resets, Gear Score, PK state and guild, free points, the stat boxes with
// their derived values, the "+" buttons that raise the add-points box, the
// bottom buttons and the advanced statistics panel beside it. Every value is
// read from the hero's records each frame; the window keeps no copy.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/NewUIScrollBar.h"
#include "ui/StubWindows.h"
#include "ui/character/AdvancedStats.h"
#include "ui/kit/LeftClickArm.h"
#include "ui/kit/NewUIButton.h"
#include "ui/kit/NewUIWindow.h"

namespace qx::ui {
class CNewUIObjManager;
}

namespace qx::ui::character {

inline constexpr unsigned kCharacterInfoWindowId = 16;
inline constexpr int kCharacterInfoWidth = 190;
inline constexpr int kCharacterInfoHeight = 429;

// One text the stat pass gave while it was captured, offsets from the window.
struct CapturedStatText {
  int dx = 0;
  int dy = 0;
  std::string text;
  uint32_t color = 0;
};

// While set, the stat pass appends here instead of drawing.
extern std::vector<CapturedStatText>* g_pStatTextCapture;
// The advanced panel is open; kept when the window closes.
extern bool g_bAdvancedOpen;

class CNewUICharacterInfoWindow : public CNewUIObj, public INewUIWindowSteps {
 public:
  struct RelayoutLine {
    std::string text;
    uint32_t color = 0;
  };

  CNewUICharacterInfoWindow();
  ~CNewUICharacterInfoWindow() override;

  bool Create(CNewUIObjManager* manager, int x, int y);
  void SetPos(int x, int y);
  int X() const { return x_; }
  int Y() const { return y_; }
  // Keeps the distance to the right screen edge.
  void Rescale(int oldWidth, int oldHeight);

  bool Render() override;
  bool Update() override;
  bool UpdateMouseEvent() override;
  bool UpdateKeyEvent() override;
  float GetLayerDepth() override { return 5.1f; }
  float GetKeyEventOrder() override { return 3.0f; }

  // The window opens: part levels, the master button, the set options and
  // the quest tutorial step.
  void PrepareOpen();
  void OpeningProcess() override;
  bool ClosingProcess() override;

  // The stat (0..4) the add-points box is for.
  uint32_t GetSelectedStat() const { return selectedStat_; }

  // The detailed statistics answer: rebuilds the advanced rows (short
  // frames are ignored).
  void SetAdvancedStats(const uint8_t* packet, size_t size);
  const std::vector<AdvancedStatRow>& AdvancedRows() const { return advRows_; }
  CNewUIScrollBar& ScrollBar() { return scrollBar_; }

  // Every text of the stat boxes, through DrawStatText.
  void RenderStatTexts();
  // The one text sink of the stat pass (draw, capture or collect).
  void DrawStatText(int x, int y, const std::string& text, int width, int height, int alignment);
  // The classic pass: the collected detail lines laid out under their headers.
  void RenderRelayout();
  const std::vector<RelayoutLine>& RelayoutLines() const { return relayoutLines_; }
  const std::vector<int32_t>& RelayoutLineY() const { return relayoutLineY_; }

  const CNewUIButton& StatButton(int i) const { return btnStat_[static_cast<size_t>(i)]; }
  const CNewUIButton& ExitButton() const { return btnExit_; }
  const CNewUIButton& QuestButton() const { return btnQuest_; }
  const CNewUIButton& PetButton() const { return btnPet_; }
  const CNewUIButton& MasterButton() const { return btnMaster_; }

  // The advanced panel's x: right of the window when it is left of 190.
  int AdvancedPanelX() const { return x_ < 190 ? x_ + 190 : x_ - 190; }
  // Opens or closes the advanced list beside the sheet.
  void SetAdvancedOpen(bool open);
  // The classic toggle and panel.
  bool HandleAdvancedToggle();
  void RenderAdvancedToggle();
  void RenderAdvancedPanel();
  // Rows in front of the last row that still fits the 308-unit list.
  int GetStatRowsScrollMax() const;

 private:
  void LoadImages();
  void InitButtons();
  void RenderWindow();
  // The sheet through its HTML form; false when the classic sheet must draw.
  bool RenderHtmlSheet();
  // The advanced statistics' HTML document; false when it did not draw.
  bool UpdateAdvancedDocument();
  void RenderHeader();
  void RenderHoverLabels();
  void RenderStatRows(int lx, int ly);
  void HideSelf();
  int StatButtonCount() const;

  CNewUIObjManager* manager_ = nullptr;
  int x_ = 0;
  int y_ = 0;
  std::array<CNewUIButton, 5> btnStat_;
  CNewUIButton btnExit_, btnQuest_, btnPet_, btnMaster_;
  CNewUIScrollBar scrollBar_;
  LeftClickArm advancedArm_;  // the classic sheet's "advanced" toggle
  uint32_t selectedStat_ = 0;
  std::vector<AdvancedStatRow> advRows_;
  uint32_t lastSecond_ = 0;
  // The strength and free points the last "[SHEET]" line named (none yet).
  void LogShownPoints(uint32_t strength, int32_t points);
  uint32_t shownStrength_ = UINT32_MAX;
  int32_t shownPoints_ = -1;
  // The damage range and defence the sheet last showed, logged when they change.
  void LogShownFigures(int32_t damageMin, int32_t damageMax, int32_t defense);
  int32_t shownFigures_[3] = {-1, -1, -1};
  // The same for a caster's mana and magic line ("[SHEET] mana 614/614, magic 25~57").
  void LogShownMagic(uint32_t mana, uint32_t manaMax, int32_t magicMin, int32_t magicMax);
  std::array<int64_t, 4> shownMagic_{-1, -1, -1, -1};
  // The level the sheet's header last showed ("[SHEET] level 200").
  void LogShownLevel(uint16_t level);
  int32_t shownLevel_ = -1;
  std::vector<RelayoutLine> relayoutLines_;
  std::vector<int32_t> relayoutLineY_;
  bool relayout_ = false;
  std::string hoverTip_;
};

// The classic re-layout of the collected detail lines (their offsets from
// the window's top): each box lists its lines 13 units apart from its top +
// 25, as many as end above the next box; -1 for a line left out.
std::vector<int> RelayoutLineOffsets(const std::vector<int32_t>& lineY, bool commandBox);

// The sheet of the running window system, null when there is none.
CNewUICharacterInfoWindow* GetCharacterInfoWindow();

}  // namespace qx::ui::character

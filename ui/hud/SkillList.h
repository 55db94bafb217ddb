// The skill list window (window 54): the hero's ten skill hot-key slots, the
// skill bar beside the main frame in every HUD look, the expanded list of
// the classic looks and the icon of every skill, with its usability, hot-key
// digit and cooldown.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <jsoncpp/json/json.h>

#include "ui/kit/LeftPressOrigin.h"
#include "ui/kit/NewUIWindow.h"

namespace qx::ui {
class CNewUIObjManager;
class CNewUI3DRenderMng;
}  // namespace qx::ui

namespace qx::ui::hud {

inline constexpr unsigned kSkillListWindowId = 54;
inline constexpr int kListedSkillPositions = 150;
inline constexpr int kTooltipSkillPosition = 649;
// The skill tooltip draws in the turn of this depth, above the windows' item models.
inline constexpr float kSkillTooltipDepth = 5.5f;

// The icon sheets by texture index.
inline constexpr int32_t kSkillSheet = 31312, kSkillSheet2 = 31313, kCommandSheet = 31314, kSkillSheet3 = 31315;
inline constexpr int32_t kSkillBox = 31316, kSkillBox2 = 31317;
inline constexpr int32_t kNonSkillSheet = 31318, kNonSkillSheet2 = 31319, kNonCommandSheet = 31320,
                         kNonSkillSheet3 = 31321;
inline constexpr int32_t kMasterSheet = 31552, kNonMasterSheet = 31553;
inline constexpr int32_t kSkillBoxLook34 = 31322, kSkillBox2Look34 = 31323;
inline constexpr int32_t kCurrentSlotFrame = 31295;

// Where a skill's icon lies: the sheet's texture and the cell in 0..1.
struct SkillIconCell {
  bool found = false;
  int32_t texture = 0;
  float u = 0, v = 0, width = 0, height = 0;
  bool disabled = false;
};

// Sheet number (1..5, 0 none) and cell of a skill id by the icon table; the
// master-skill icon number is used for use-type-4 skills.
struct SkillSheetCell {
  int sheet = 0;
  int column = 0, row = 0;
};
SkillSheetCell SkillSheetCellOf(int skillId, int useType, int iconNumber);

class CNewUISkillList : public CNewUIObj, public INewUI3DRenderObj {
 public:
  CNewUISkillList();
  ~CNewUISkillList() override;

  bool Create(CNewUIObjManager* manager, CNewUI3DRenderMng* renderMng);
  void LoadImages();
  void ResetState();

  bool Render() override;
  bool Update() override;
  bool UpdateMouseEvent() override;
  bool UpdateKeyEvent() override;
  float GetLayerDepth() override { return 5.2f; }
  // No model of its own: the list only queues its tooltip in a camera's turn.
  void Render3D() override {}
  bool IsVisible3D() override { return false; }
  // The due tooltip of the hovered skill, right of and above the place it was asked at.
  void RenderTooltipCallback();

  void RenderSkillBar();
  void RenderSkillIcon(int position, float x, float y, float width, float height, bool showDigit = true,
                       float digitDX = 20, float digitDY = 20, bool drawBox = false);
  bool GetSkillIconTexture(int position, bool forceEnabled, SkillIconCell& out);
  // False (dimmed) when a rule forbids the skill now.
  bool IsSkillUsable(int skillId) const;

  void AssignHotKey(int slot, int position);
  int GetHotKey(int slot) const { return slot >= 0 && slot < 10 ? hotKeys_[slot] : -1; }
  void UseHotKey(int slot);
  // Key 0-9: its skill becomes current (nothing for an empty key, a pet
  // command without the pet or an empty skill entry).
  void SelectHotKey(int key);
  // The skill slot whose tooltip is due, with the hover state of the list.
  void SetHoveredSkill(int slot, int hoverState) {
    tooltipSkill_ = slot;
    hoverState_ = hoverState;
  }
  // The first slot holding the position; -1 when none.
  int FindHotKeySlot(int position) const;

  int GetPreviousSkill() const { return previousSkill_; }
  void SetPreviousSkill(int value) { previousSkill_ = static_cast<int16_t>(value); }

  // A cell of the look-6 skill panel: the skill slot and its corner (24 x 30).
  struct PanelCell {
    int slot = -1;
    float x = 0, y = 0;
  };
  // The panel's corner for the screen and HUD scale.
  static void PanelOrigin(float& px, float& py);
  // The positions a panel tab lists: tab 1 the pet commands (120..123 with
  // a skill, only with a dark spirit); tab 0 every position 0..149 but skill
  // ids 0, 67..72 and 120..123 and skills of use type 1 or 3.
  std::vector<int> PanelPositions(int tab) const;
  // The cells of the shown page of the tab and the page count (at least 1);
  // the page is clamped into 0..pageCount - 1.
  void CollectPanelPage(std::vector<PanelCell>& cells, int& pageCount);
  void SetPanelTab(int tab) { panelTab_ = tab; }
  void SetPanelPage(int page) { panelPage_ = page; }
  void SetPanelKeyRow(int row) { panelKeyRow_ = row; }
  // The look-6 skill panel takes the mouse: drags to the hot-key row, the
  // close box, tabs, page arrows, window buttons, hot-key cells and skill
  // cells. False while it holds the mouse.
  bool UpdatePanelMouse();
  // The shown "SkillPanel" document under the mouse: the skill whose element
  // (attribute "skill") is hovered asks for its tooltip and takes Ctrl+digit;
  // false while a skill is hovered.
  bool UpdatePanelDocumentMouse();
  // Draws the look-6 panel: its window frame, inset boxes, cells and hot-key
  // row in their state colours, the texts, arrows, icons, shortcut buttons and tooltips.
  void RenderPanel();
  // The "SkillPanel" document's events: "skill_panel_close" asks the panel
  // to shut; a click (kind 0) on any other element with a value names the
  // chosen skill slot, taken only as a whole number within 0..149.
  void OnSkillPanelEvent(const std::string& elementId, const std::string& value, int kind);
  // Takes the document's close request and chosen skill (once a frame, from Update).
  void UpdateSkillPanelDocument();
  // The "SkillPanel" document over "SkillPanelData" while the list is open in
  // look 6: opened once, its model merged only when its signature changes.
  // False when the panel is off or the document cannot open (the classic
  // panel draws then).
  bool ShowSkillPanelDocument();
  // The model of the learned skills (at most 40 entries) and its signature.
  Json::Value BuildSkillPanelModel(std::string& signature);
  // The document's hook of the HTML panel pass: hides it once a pass ended
  // without the list having built it.
  void CloseSkillPanelOnReload();
  // Hides the document this list showed (the list closed).
  void HideSkillPanelDocument();
  // This list opened the document and the host shows it.
  bool IsSkillPanelDocumentShown();
  int PanelTab() const { return panelTab_; }
  int PanelKeyRow() const { return panelKeyRow_; }
  int DraggedSkill() const { return draggedSkill_; }
  bool DragStarted() const { return dragging_; }

  bool IsListOpen() const { return listOpen_; }
  void SetListOpen(bool open) { listOpen_ = open; }
  bool IsSecondBank() const { return secondBank_; }
  void SetSecondBank(bool second) { secondBank_ = second; }
  int PanelPage() const { return panelPage_; }
  int HoverState() const { return hoverState_; }
  bool TooltipDue() const { return tooltipOn_; }
  int TooltipSkill() const { return tooltipSkill_; }

 private:
  // The make-current rule shared by hot keys, the list and the panel.
  void MakeCurrent(int position);
  bool PetCommandAvailable() const;
  bool Listable(int skillId) const;
  void RenderExpandedList(int hudLook);
  // The rectangle of the k-th listed skill of the open list in a classic look.
  void ExpandedListCell(int hudLook, int k, float& x, float& y, float& width, float& height) const;
  // The open list's cells take the mouse (classic looks); false when one did.
  bool UpdateExpandedListMouse(int hudLook, bool click, bool held);

  int panelTab_ = 0;
  int panelPage_ = 0;
  int panelKeyRow_ = 0;
  int draggedSkill_ = -1;
  bool dragging_ = false;
  float dragX_ = 0, dragY_ = 0;
  CNewUIObjManager* manager_ = nullptr;
  CNewUI3DRenderMng* renderMng_ = nullptr;
  int hotKeys_[10];
  bool listOpen_ = false;
  // Where the left press began: the buttons, cells, tabs and arrows click on
  // a release over the zone the press began in.
  LeftPressOrigin press_;
  bool tooltipOn_ = false;
  bool secondBank_ = false;
  int tooltipSkill_ = 0;
  int tooltipX_ = 0, tooltipY_ = 0;
  int hoverState_ = 0;
  int16_t previousSkill_ = 0;
  bool panelCloseRequested_ = false;
  int panelChosenSlot_ = -1;
  // The document's skill under the mouse at the last frame, -1 for none.
  int panelHoveredSlot_ = -1;
  // The due tooltip was raised by the document, so it lies above the HTML panels.
  bool tooltipOverHtml_ = false;
  bool panelDocOpened_ = false;
  std::string panelDocSignature_;
  uint32_t panelDocReloadCount_ = 0;

  // Query state of GetSkillIconTexture.
  bool queryMode_ = false;
  bool forceEnabled_ = false;
  SkillIconCell query_;
};

// The skill list of the window system; null before the main scene's windows exist.
CNewUISkillList* GetSkillList();
void SetSkillList(CNewUISkillList* list);

}  // namespace qx::ui::hud

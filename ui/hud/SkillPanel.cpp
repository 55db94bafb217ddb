// The skill panel of HUD look 6: its frame, boxes, texts, state colours,
// arrows, icons and tooltips, and the mouse over it
// (dragging a skill onto the panel's hot-key row, the close box, the two
// tabs, the page and hot-key page arrows, the master tree and soul point
// buttons, the hot-key cells and the skill cells).
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <string>

#include "app/ClientCustomData.h"
#include "app/ClientWindowContext.h"
#include "app/InputState.h"
#include "app/Preferences.h"
#include "assets/GlobalBitmap.h"
#include "assets/CharacterAttribute.h"
#include "audio/AudioService.h"
#include "net/requests/GameOptionRequests.h"
#include "platform/ClientLogWrite.h"
#include "platform/VirtualKeys.h"
#include "ui/hud/HudDocumentHost.h"
#include "ui/hud/HudDrawHelpers.h"
#include "ui/hud/HudMetrics.h"
#include "ui/hud/MainMenu.h"
#include "ui/hud/SkillList.h"
#include "ui/kit/DeferredDraws.h"
#include "ui/kit/ImageHelpers.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"
#include "ui/kit/WindowFrame.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"

namespace qx::ui::hud {

namespace {

constexpr float kPanelWidth = 190.0f;
constexpr float kPanelHeight = 272.0f;
constexpr float kCellWidth = 24.0f;
constexpr float kCellHeight = 30.0f;
// The drag starts once the mouse is farther than 4 units from the press.
constexpr float kDragStartSquared = 16.0f;
// The cells: 6 columns by 3 rows a page.
constexpr int kColumns = 6;
constexpr int kRows = 3;
constexpr int kCellsPerPage = kColumns * kRows;


constexpr const char* kSkillPanelDocument = "SkillPanel";
constexpr const char* kSkillPanelModel = "SkillPanelData";
// Four rows of the document's ten-column grid. BuildSkillPanelModel leaves out what lies past it,
// pet commands first, because they are appended last.
constexpr size_t kPanelDocumentEntries = 40;

// A document value naming a listed skill position: a whole number within
// 0..149; -1 for anything else (a locked entry's negative index, a word).
int ListedSlotOf(const std::string& value) {
  // from_chars skips no spaces and reports overflow as an error, and the test against end refuses
  // trailing text: "12" gives 12, while "12a", " 12", "-3" and "150" all give -1. Callers index
  // the skill array with the result, so the range test has to stay.
  int slot = -1;
  const char* end = value.data() + value.size();
  const auto [at, error] = std::from_chars(value.data(), end, slot);
  if (value.empty() || error != std::errc{} || at != end || slot < 0 || slot >= kListedSkillPositions) return -1;
  return slot;
}

// The key of a hot-key cell c of the shown hot-key page (key 10 is key 0).
int PanelHotKey(int cell, int keyRow) { return (cell + 5 * keyRow + 1) % 10; }

}  // namespace

// Only notes what was asked; UpdateSkillPanelDocument acts on it later, so the list does not
// change inside the document's callback. A second choice before that call replaces the first.
void CNewUISkillList::OnSkillPanelEvent(const std::string& elementId, const std::string& value, int kind) {
  // Tested before kind, so an event of any kind on this element asks for the close.
  if (elementId == "skill_panel_close") {
    panelCloseRequested_ = true;
    return;
  }
  if (kind != 0 || value.empty()) return;
  const int slot = ListedSlotOf(value);
  if (slot < 0) {
    ClientLogWrite("[HUD] skill panel value ignored\r\n");
    return;
  }
  panelChosenSlot_ = slot;
}

// A close request is served alone: the early return leaves a chosen slot noted for the next call.
void CNewUISkillList::UpdateSkillPanelDocument() {
  if (panelCloseRequested_) {
    panelCloseRequested_ = false;
    listOpen_ = false;
    audio::PlaySoundEffect(25);
    return;
  }
  if (panelChosenSlot_ >= 0) {
    const int slot = panelChosenSlot_;
    // Cleared before the checks, so a refused choice is not tried again on the next call.
    panelChosenSlot_ = -1;
    const assets::CharacterAttribute* a = assets::CharacterAttr;
    // The entry is looked up again because the skill may have left the position since the click
    // was noted. An empty entry changes nothing and keeps the list open.
    if (slot < kListedSkillPositions && a != nullptr && a->skills[slot] != 0) {
      MakeCurrent(slot);
      audio::PlaySoundEffect(25);
      listOpen_ = false;
    }
  }
}

// Lists the normal skills, then the pet commands, and builds model and signature in the same pass.
// Both follow the same order, so a skill that moves to another grid place changes the signature
// too.
Json::Value CNewUISkillList::BuildSkillPanelModel(std::string& signature) {
  std::vector<int> learned = PanelPositions(0);
  for (int p : PanelPositions(1)) learned.push_back(p);
  // Without a hero, -1 matches no position and no entry is marked as selected.
  const int current = world::Hero != nullptr ? world::Hero->CurrentSkillSlot : -1;
  Json::Value model(Json::objectValue);
  model["Title"] = "SKILL";
  model["Hint"] = client::SelectLanguageText("Clique: skill atual  |  Ctrl+número: atalho",
                                             "Click: current skill  |  Ctrl+number: hotkey",
                                             "Clic: skill actual  |  Ctrl+número: atajo");
  Json::Value list(Json::arrayValue);
  signature.clear();
  for (size_t n = 0; n < learned.size() && n < kPanelDocumentEntries; ++n) {
    const int position = learned[n];
    const int slot = FindHotKeySlot(position);
    SkillIconCell icon;
    std::string src;
    // Src stays empty when the skill has no icon or its sheet has no GL texture; the entry is
    // still listed.
    if (GetSkillIconTexture(position, false, icon)) {
      const assets::BitmapEntry* entry = assets::CGlobalBitmap::GetInstance().FindTexture(icon.texture);
      if (entry != nullptr && entry->GlTexture != 0) {
        char text[96];
        // Texture name, then the cell's corner and size in 0..1: texture 7 with a cell at (0.5,
        // 0.25) starts "gltex:7:0.500000:0.250000:".
        std::snprintf(text, sizeof text, "gltex:%u:%.6f:%.6f:%.6f:%.6f", entry->GlTexture, icon.u, icon.v, icon.width,
                      icon.height);
        src = text;
      }
    }
    // CharacterAttr cannot be null here: PanelPositions returns nothing without it, so this loop
    // would not run.
    const int state = IsSkillUsable(assets::CharacterAttr->skills[position]) ? 1 : 0;
    const int selected = position == current ? 1 : 0;
    Json::Value e(Json::objectValue);
    // Column is n % 10 and row n / 10, divided as whole numbers before the cast. Entry 23 is
    // column 3, row 2: Left 3 * 66.4 + 7.2 = 206.4, Top 2 * 66 + 6 = 138.
    e["Left"] = static_cast<double>(n % 10) * 66.4 + 7.2;
    e["Top"] = static_cast<double>(n / 10) * 66 + 6;
    e["Highlight"] = 0;
    e["Index"] = position;
    e["Src"] = src;
    e["Locked"] = 0;
    e["State"] = state;
    e["Selected"] = selected;
    e["HasKey"] = slot >= 0 ? 1 : 0;
    // 0 stands both for key 0 and for no key; HasKey tells them apart.
    e["Number"] = slot >= 0 ? slot : 0;
    list.append(e);
    char part[48];
    // Position 12, usable, not current and on key 3 adds "12:1:0:3|". These values alone decide
    // whether an open document gets a new model, so a field that can change independently of them
    // must be added here to be seen.
    std::snprintf(part, sizeof part, "%d:%d:%d:%d|", position, state, selected, slot);
    signature += part;
  }
  model["SkillList"] = list;
  return model;
}

// Rebuilds the model on each call, but hands it to an open document only if the signature differs.
// A false return leaves the stored signature and reload count as they were.
bool CNewUISkillList::ShowSkillPanelDocument() {
  IHudDocumentHost& host = HudDocumentHost();
  if (!host.IsPanelEnabled(kSkillPanelDocument)) return false;
  std::string signature;
  const Json::Value model = BuildSkillPanelModel(signature);
  // Both tests are needed: a document the host has stopped showing goes through the opening branch
  // again, even though the flag is still set.
  if (panelDocOpened_ && host.IsDocumentVisible(kSkillPanelDocument)) {
    if (signature != panelDocSignature_) host.UpdateModel(kSkillPanelModel, model);
  } else {
    if (!host.OpenDocumentWithModel(kSkillPanelDocument, kSkillPanelModel, model, {}, nullptr)) return false;
    host.ShowDocument(kSkillPanelDocument, true);
    // The handler keeps a plain pointer to this list, so the list has to outlive any call of it.
    host.SetClickHandler(kSkillPanelDocument, "skill", [this](const std::string& id, const std::string& value,
                                                              int button) { OnSkillPanelEvent(id, value, button); });
    panelDocOpened_ = true;
  }
  panelDocSignature_ = signature;
  // Stamps the document as built in the present pass; CloseSkillPanelOnReload compares this count
  // with the host's.
  panelDocReloadCount_ = host.GetUiReloadCount();
  return true;
}

// An equal count means ShowSkillPanelDocument ran since the last pass, so the document stays.
// Otherwise it is hidden, and pending requests are dropped so that an old click cannot act when
// the panel opens again.
void CNewUISkillList::CloseSkillPanelOnReload() {
  IHudDocumentHost& host = HudDocumentHost();
  if (!panelDocOpened_ || host.GetUiReloadCount() == panelDocReloadCount_) return;
  host.ShowDocument(kSkillPanelDocument, false);
  panelDocOpened_ = false;
  panelCloseRequested_ = false;
  panelChosenSlot_ = -1;
}

bool CNewUISkillList::IsSkillPanelDocumentShown() {
  return panelDocOpened_ && HudDocumentHost().IsDocumentVisible(kSkillPanelDocument);
}

// Returns true when no skill is hovered, so the caller may go on with other mouse handling.
bool CNewUISkillList::UpdatePanelDocumentMouse() {
  const int slot = ListedSlotOf(HudDocumentHost().GetHoverAttribute(kSkillPanelDocument, "skill"));
  // A locked entry, or an empty position, has no tooltip.
  const assets::CharacterAttribute* a = assets::CharacterAttr;
  if (slot < 0 || a == nullptr || a->skills[slot] == 0) {
    // Hover states 5 and 6 are the panel's; any other value is left alone.
    if (hoverState_ == 5 || hoverState_ == 6) hoverState_ = 0;
    panelHoveredSlot_ = -1;
    return true;
  }
  // Logs on a change of slot only, since the same slot can be hovered for many frames.
  if (slot != panelHoveredSlot_) ClientLogWrite("[HUD] skill panel hovers slot %d\r\n", slot);
  panelHoveredSlot_ = slot;
  hoverState_ = 5;
  tooltipOn_ = true;
  tooltipOverHtml_ = true;
  tooltipSkill_ = slot;
  // The tooltip follows the pointer here, whereas UpdatePanelMouse anchors it to a cell's corner.
  tooltipX_ = static_cast<int>(client::PointerX);
  tooltipY_ = static_cast<int>(client::PointerY);
  return false;
}

// The flag makes a repeated call do nothing. Pending close and choice requests are kept, unlike in
// CloseSkillPanelOnReload.
void CNewUISkillList::HideSkillPanelDocument() {
  if (!panelDocOpened_) return;
  HudDocumentHost().ShowDocument(kSkillPanelDocument, false);
  panelDocOpened_ = false;
}

// Centres the panel across the screen and, in height, within what remains above a bottom strip of
// 180 * scale + 4, never higher than 22. At scale 1, a height of 768 gives (768 - 184 - 272) / 2 =
// 156, while 480 gives 12, raised to 22. Drawing and mouse handling both start from this corner.
void CNewUISkillList::PanelOrigin(float& px, float& py) {
  const float w = client::GetScreenWidth(), h = client::GetScreenHeight();
  const float s = CurrentHudMetrics().scale;
  px = (w - kPanelWidth) / 2.0f;
  py = std::max(22.0f, (h - (180.0f * s + 4.0f) - kPanelHeight) / 2.0f);
}

std::vector<int> CNewUISkillList::PanelPositions(int tab) const {
  std::vector<int> positions;
  const assets::CharacterAttribute* a = assets::CharacterAttr;
  if (a == nullptr) return positions;
  if (tab == 1) {
    if (!PetCommandAvailable()) return positions;
    // These are positions in the skill array; the test in the other tab compares skill ids.
    for (int p = 120; p <= 123; ++p)
      if (a->skills[p] != 0) positions.push_back(p);
    return positions;
  }
  for (int p = 0; p < kListedSkillPositions; ++p) {
    const int id = a->skills[p];
    if ((id >= 120 && id <= 123) || !Listable(id)) continue;
    positions.push_back(p);
  }
  return positions;
}

void CNewUISkillList::CollectPanelPage(std::vector<PanelCell>& cells, int& pageCount) {
  cells.clear();
  const std::vector<int> positions = PanelPositions(panelTab_);
  // Rounds up: 18 skills give 35 / 18 = 1 page, 19 give 36 / 18 = 2. An empty tab gives 0, raised
  // to 1 so that the clamp below has a valid upper bound.
  pageCount = std::max(1, static_cast<int>((positions.size() + kCellsPerPage - 1) / kCellsPerPage));
  // The list can shrink while a later page is shown, so the kept page is pulled back before it is
  // used as an index.
  panelPage_ = std::clamp(panelPage_, 0, pageCount - 1);
  float px = 0, py = 0;
  PanelOrigin(px, py);
  for (int k = 0; k < kCellsPerPage; ++k) {
    const size_t i = static_cast<size_t>(panelPage_) * kCellsPerPage + static_cast<size_t>(k);
    if (i >= positions.size()) break;
    // The steps of 28 and 34 leave 4 units between cells. Cell 8 is column 2, row 1, at (px + 69,
    // py + 98). RenderPanel repeats this formula for the frames, so the two must change together.
    cells.push_back({positions[i], px + 13.0f + 28.0f * static_cast<float>(k % kColumns),
                     py + 64.0f + 34.0f * static_cast<float>(k / kColumns)});
  }
}

namespace {

// The cell counts 50-unit columns in the menu texture, and dx is the button's distance from the
// panel's left edge. Drawing and clicking read the same entries, which keeps picture and click
// zone together.
struct PanelShortcut {
  const char* text;
  int cell;
  float dx;
  char key;  // pressed on the next frame when the button is clicked
};

// The shortcut buttons at the panel's bottom right; the master tree's only
// with its feature on.
std::vector<PanelShortcut> PanelShortcuts() {
  std::vector<PanelShortcut> shortcuts;
  if (client::GetClientCustomData().Flag26()) shortcuts.push_back({"\u00c1rvore Master (A)", 10, 132, 'A'});
  shortcuts.push_back({"Soul Points (S)", 3, 156, 'S'});
  return shortcuts;
}

// A 26 x 32 frame in the state colour around a dark 24 x 30 cell.
void RenderPanelCellFrame(float x, float y, bool current, bool hot) {
  if (current)
    FillHudRect(x - 1, y - 1, kCellWidth + 2, kCellHeight + 2, 0.95f, 0.72f, 0.25f, 1);
  else if (hot)
    FillHudRect(x - 1, y - 1, kCellWidth + 2, kCellHeight + 2, 0.55f, 0.75f, 1, 1);
  else
    FillHudRect(x - 1, y - 1, kCellWidth + 2, kCellHeight + 2, 0.3f, 0.38f, 0.5f, 1);
  // Laid over the larger rectangle, which leaves a one-unit border of the state colour visible.
  FillHudRect(x, y, kCellWidth, kCellHeight, 0.02f, 0.03f, 0.05f, 1);
}

// "<" or ">" at (x - 2, y): light under the mouse, gold when it can turn, grey when it cannot.
void RenderPanelArrow(float x, float y, bool left, bool enabled) {
  uint32_t colour = HudColor(90, 90, 90, 255);
  // A disabled arrow stays grey under the mouse. The zone tested matches the arrow zone in
  // UpdatePanelMouse.
  if (enabled) colour = CheckMouseIn(x - 2, y - 2, 12, 14) ? HudColor(255, 230, 160, 255) : HudColor(230, 180, 90, 255);
  DrawHudText(kKitFontBold, colour, x - 2, y, 12, 0, left ? "<" : ">", 3);
}

}  // namespace

// Draws from back to front: frame and boxes, cells, icons, texts, the dragged icon, then the
// tooltips. Later steps cover earlier ones, so the order matters.
void CNewUISkillList::RenderPanel() {
  float px = 0, py = 0;
  PanelOrigin(px, py);
  IKitDrawLayer& draw = KitDraw();
  RenderWindowFrame(px, py, kPanelWidth, kPanelHeight, "SKILL", true);
  draw.EnableAlphaTest(true);
  RenderInsetBox(px + 8, py + 22, 174, 16, 0.45f);
  RenderInsetBox(px + 8, py + 42, 174, 141, 0.35f);
  RenderInsetBox(px + 8, py + 188, 174, 56, 0.35f);

  std::vector<PanelCell> cells;
  int pages = 1;
  // Also clamps panelPage_, so it has to come before the page number and arrows are drawn.
  CollectPanelPage(cells, pages);
  const int current = world::Hero != nullptr ? world::Hero->CurrentSkillSlot : -1;
  for (int k = 0; k < kCellsPerPage; ++k) {
    const float x = px + 13.0f + 28.0f * static_cast<float>(k % kColumns);
    const float y = py + 64.0f + 34.0f * static_cast<float>(k / kColumns);
    // All 18 frames are drawn even on a short page; this test guards the index into cells.
    const bool filled = static_cast<size_t>(k) < cells.size();
    RenderPanelCellFrame(x, y, filled && cells[static_cast<size_t>(k)].slot == current,
                         CheckMouseIn(x, y, kCellWidth, kCellHeight));
  }
  for (int j = 0; j < 5; ++j) {
    const float x = px + 23.0f + 30.0f * static_cast<float>(j), y = py + 196.0f;
    const bool hot = CheckMouseIn(x, y, kCellWidth, kCellHeight);
    // The current-skill colour marks the key cell under a dragged skill as the place where it
    // would land.
    RenderPanelCellFrame(x, y, dragging_ && hot, hot);
  }
  // The 47-wide marker is centred under an 87-wide tab that begins at px + 14: (87 - 47) / 2 = 20,
  // hence px + 34.
  FillHudRect(px + 34.0f + 87.0f * static_cast<float>(panelTab_), py + 56, 47, 1.5f, 0.95f, 0.7f, 0.2f, 1);

  draw.EnableAlphaTestWhite();
  for (const PanelCell& cell : cells) {
    // The dragged skill stays in its cell, faded, while its copy follows the pointer.
    draw.SetColor(1, 1, 1, dragging_ && cell.slot == draggedSkill_ ? 0.35f : 1.0f);
    RenderSkillIcon(cell.slot, cell.x + 2, cell.y + 1, 20, 28, false);
  }
  const assets::CharacterAttribute* a = assets::CharacterAttr;
  int hotCellSlot = -1;
  float hotCellX = 0;
  for (int j = 0; j < 5; ++j) {
    const float x = px + 23.0f + 30.0f * static_cast<float>(j);
    const int slot = hotKeys_[PanelHotKey(j, panelKeyRow_)];
    // Noted before the empty-entry test below, so a key whose position has lost its skill draws no
    // icon but still offers the hint for clearing it.
    if (CheckMouseIn(x, py + 196.0f, kCellWidth, kCellHeight)) hotCellSlot = slot, hotCellX = x;
    if (slot < 0 || slot >= assets::kHeroSkillSlots || a == nullptr || a->skills[slot] == 0) continue;
    draw.SetColor(1, 1, 1, 1);
    RenderSkillIcon(slot, px + 25.0f + 30.0f * static_cast<float>(j), py + 197.0f, 20, 28, false);
  }

  const char* shortcutTip = nullptr;
  float tipX = 0, tipY = 0;
  draw.EnableAlphaTest(true);
  for (const PanelShortcut& shortcut : PanelShortcuts()) {
    const float x = px + shortcut.dx, y = py + 244.0f;
    const bool hot = CheckMouseIn(x, y, 20, 20);
    // Source columns are 50 wide, so cell 3 starts at 150; the picture is scaled down to 20 x 20.
    RenderImageScaledAlpha(kMainMenuTexture, x, y, 20, 20, 50.0f * static_cast<float>(shortcut.cell), 0, 50, 50,
                           hot ? 1.0f : 0.85f);
    if (hot) shortcutTip = shortcut.text, tipX = x - 30, tipY = y - 16;
  }

  const uint32_t dim = HudColor(150, 150, 160, 255);
  DrawHudText(kKitFontNormal, HudColor(215, 215, 225, 255), px + 8, py + 25, 174, 0,
              "Arraste e solte skills nos slots", 3);
  DrawHudText(kKitFontBold, panelTab_ == 0 ? HudColor(255, 210, 120, 255) : dim, px + 14, py + 45, 87, 0, "NORMAL", 3);
  DrawHudText(kKitFontBold, panelTab_ == 1 ? HudColor(255, 210, 120, 255) : dim, px + 101, py + 45, 87, 0, "SPECIAL",
              3);
  if (cells.empty())
    DrawHudText(kKitFontNormal, dim, px + 8, py + 104, 174, 0, panelTab_ == 1 ? "Sem pet com comandos" : "Nenhuma skill",
                3);
  char page[32];
  std::snprintf(page, sizeof page, "%d / %d", panelPage_ + 1, pages);
  DrawHudText(kKitFontNormal, HudColor(180, 180, 190, 255), px + 75, py + 167, 40, 0, page, 3);
  RenderPanelArrow(px + 61, py + 167, true, panelPage_ > 0);
  RenderPanelArrow(px + 121, py + 167, false, panelPage_ < pages - 1);
  // Two key pages exist: row 0 shows keys 1 to 5, row 1 shows 6, 7, 8, 9 and 0.
  RenderPanelArrow(px + 13, py + 204, true, panelKeyRow_ > 0);
  RenderPanelArrow(px + 169, py + 204, false, panelKeyRow_ < 1);
  for (int j = 0; j < 5; ++j) {
    const std::string number = std::to_string(PanelHotKey(j, panelKeyRow_));
    DrawHudText(kKitFontNormal, HudColor(170, 170, 180, 255), px + 23.0f + 30.0f * static_cast<float>(j), py + 229,
                24, 0, number, 3);
  }
  KitText().SetTextColor(0xFFFFFFFFu);

  if (dragging_ && draggedSkill_ >= 0) {
    draw.SetColor(1, 1, 1, 0.9f);
    // Half of the 20 x 28 icon is taken off, which puts its centre under the pointer.
    RenderSkillIcon(draggedSkill_, client::PointerX - 10, client::PointerY - 14, 20, 28, false);
  }
  draw.SetColor(1, 1, 1, 1);
  draw.EnableAlphaTestWhite();
  if (shortcutTip != nullptr) RenderTooltipBox(static_cast<int>(tipX), static_cast<int>(tipY), shortcutTip);
  // The hint waits until no skill is pressed or dragged, not just until dragging_ is false.
  if (hotCellSlot >= 0 && draggedSkill_ < 0)
    RenderTooltipBox(static_cast<int>(hotCellX - 20), static_cast<int>(py + 180), "Clique direito: limpar o atalho");
}

// Tests the zones in a fixed order and stops at the first that takes the mouse. It returns true
// without character data, or with the pointer outside and no skill held; gaps within the panel
// return false too.
bool CNewUISkillList::UpdatePanelMouse() {
  const assets::CharacterAttribute* a = assets::CharacterAttr;
  if (a == nullptr) return true;
  float px = 0, py = 0;
  PanelOrigin(px, py);
  // The frame of the press counts as held as well as those that follow it.
  const bool held = IsKeyRepeat(kKeyLeftButton) || IsKeyPress(kKeyLeftButton);
  const bool click = IsKeyRelease(kKeyLeftButton);
  // A zone clicks on a release whose press began on it.
  const auto clicked = [this](float x, float y, float w, float h) { return press_.ReleasedIn(x, y, w, h); };
  const auto arrow = [&clicked](float x, float y) { return clicked(x - 2, y - 2, 12, 14); };
  // 1. A dragged skill: it starts past the threshold and lands on the hot-key row.
  if (draggedSkill_ >= 0) {
    // Handled before the outside test so that a drag can leave the panel and still end properly.
    // Squares are compared: a move of (4, 0) gives 16 and is still a click, (3, 3) gives 18 and
    // starts the drag. Once started, moving back does not cancel it.
    const float dx = client::PointerX - dragX_, dy = client::PointerY - dragY_;
    if (!dragging_ && held && dx * dx + dy * dy > kDragStartSquared) dragging_ = true;
    if (!held) {
      if (dragging_) {
        // A drop that misses all five key cells assigns nothing; the drag just ends.
        for (int c = 0; c < 5; ++c) {
          if (!CheckMouseIn(px + 23.0f + 30.0f * static_cast<float>(c), py + 196.0f, kCellWidth, kCellHeight)) continue;
          const int key = PanelHotKey(c, panelKeyRow_);
          AssignHotKey(key, draggedSkill_);
          network::SaveGameOptions();
          audio::PlaySoundEffect(25);
          ClientLogWrite("[HUD] skill panel puts slot %d on key %d\r\n", draggedSkill_, key);
          break;
        }
      } else {
        // This is how a skill cell is clicked: released before the threshold, the pressed skill
        // becomes current.
        MakeCurrent(draggedSkill_);
        audio::PlaySoundEffect(25);
      }
      draggedSkill_ = -1;
      dragging_ = false;
    }
    return false;
  }
  // 2. Outside the panel.
  if (!CheckMouseIn(px, py, kPanelWidth, kPanelHeight)) {
    if (hoverState_ == 5 || hoverState_ == 6) hoverState_ = 0;
    return true;
  }
  // 3. The close box.
  if (clicked(px + 173.0f, py + 3.0f, 12, 12)) {
    listOpen_ = false;
    audio::PlaySoundEffect(25);
    return false;
  }
  // 4. The tabs.
  for (int t = 0; t < 2; ++t) {
    if (!clicked(px + 14.0f + 87.0f * static_cast<float>(t), py + 43.0f, 87, 14)) continue;
    // A click on the tab already shown is taken without sound and keeps its page.
    if (t != panelTab_) {
      panelTab_ = t;
      // The page number belongs to the old tab's list, so the new tab starts at its first page.
      panelPage_ = 0;
      audio::PlaySoundEffect(25);
    }
    return false;
  }
  // 5. The page and hot-key page arrows.
  std::vector<PanelCell> cells;
  int pages = 1;
  // Clamps the page before the arrows compare it with the page count; the cells are used again in
  // step 8.
  CollectPanelPage(cells, pages);
  // Returns false so that each arrow can change its value and end the method in one statement.
  const auto turn = [](int& value, int to) {
    value = to;
    audio::PlaySoundEffect(25);
    return false;
  };
  if (panelPage_ > 0 && arrow(px + 61.0f, py + 167.0f)) return turn(panelPage_, panelPage_ - 1);
  if (panelPage_ < pages - 1 && arrow(px + 121.0f, py + 167.0f)) return turn(panelPage_, panelPage_ + 1);
  // Unlike the page arrows, these set a fixed row without a limit test, so a click on a greyed
  // arrow still sounds but leaves the row as it is.
  if (arrow(px + 13.0f, py + 204.0f)) return turn(panelKeyRow_, 0);
  if (arrow(px + 169.0f, py + 204.0f)) return turn(panelKeyRow_, 1);
  // 6. The window buttons: the key that opens the window, on the next frame.
  for (const PanelShortcut& shortcut : PanelShortcuts()) {
    if (!clicked(px + shortcut.dx, py + 244.0f, 20, 20)) continue;
    InjectedKeyPress = shortcut.key;
    return false;
  }
  // 7. The hot-key cells of the shown page.
  for (int c = 0; c < 5; ++c) {
    const float cx = px + 23.0f + 30.0f * static_cast<float>(c);
    if (!CheckMouseIn(cx, py + 196.0f, kCellWidth, kCellHeight)) continue;
    const int key = PanelHotKey(c, panelKeyRow_);
    const int slot = hotKeys_[key];
    // An empty key still takes the mouse, but has nothing to clear, select or show.
    if (slot < 0) return false;
    // Comes before the skill test, so a key pointing at an emptied position can also be cleared.
    if (IsKeyRelease(static_cast<int>(client::platform::VK_RBUTTON))) {
      hotKeys_[key] = -1;
      network::SaveGameOptions();
      audio::PlaySoundEffect(25);
    } else if (slot < assets::kHeroSkillSlots && a->skills[slot] != 0) {
      // The press must have begun in this same cell; a release that started elsewhere only shows
      // the tooltip.
      if (click && press_.BeganIn(cx, py + 196.0f, kCellWidth, kCellHeight)) {
        MakeCurrent(slot);
        audio::PlaySoundEffect(25);
      } else {
        tooltipOn_ = true;
        tooltipSkill_ = slot;
        tooltipX_ = static_cast<int>(cx);
        tooltipY_ = static_cast<int>(py + 186.0f);
      }
    }
    return false;
  }
  // 8. The skill cells: a press starts a drag.
  for (const PanelCell& cell : cells) {
    if (!CheckMouseIn(cell.x, cell.y, kCellWidth, kCellHeight)) continue;
    hoverState_ = 5;
    // The press only arms the drag and records its start. Step 1 decides on later frames whether
    // it was a click or a drag, and returns before this step, so no tooltip is asked for here
    // meanwhile.
    if (IsKeyPress(kKeyLeftButton)) {
      draggedSkill_ = cell.slot;
      dragging_ = false;
      dragX_ = client::PointerX;
      dragY_ = client::PointerY;
      return false;
    }
    tooltipOn_ = true;
    tooltipSkill_ = cell.slot;
    tooltipX_ = static_cast<int>(cell.x);
    tooltipY_ = static_cast<int>(cell.y - 10.0f);
    return false;
  }
  // 9. Nothing hit.
  if (hoverState_ == 5 || hoverState_ == 6) hoverState_ = 0;
  return false;
}

}  // namespace qx::ui::hud

// The skill panel of HUD look 6: its boxes and icons, and the mouse over it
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
#include "platform/ClientLog.h"
#include "platform/VirtualKeys.h"
#include "ui/hud/HudDocumentHost.h"
#include "ui/hud/HudMetrics.h"
#include "ui/hud/SkillList.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitDrawLayer.h"
#include "world/CharacterPool.h"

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

bool HitPanelArrow(float x, float y) { return IsKeyRelease(kKeyLeftButton) && CheckMouseIn(x - 2, y - 2, 12, 14); }

constexpr const char* kSkillPanelDocument = "SkillPanel";
constexpr const char* kSkillPanelModel = "SkillPanelData";
constexpr size_t kPanelDocumentEntries = 40;

// The key of a hot-key cell c of the shown hot-key page (key 10 is key 0).
int PanelHotKey(int cell, int keyRow) { return (cell + 5 * keyRow + 1) % 10; }

}  // namespace

void CNewUISkillList::OnSkillPanelEvent(const std::string& elementId, const std::string& value, int kind) {
  if (elementId == "skill_panel_close") {
    panelCloseRequested_ = true;
    return;
  }
  if (kind != 0 || value.empty()) return;
  int slot = -1;
  const char* end = value.data() + value.size();
  const auto [at, error] = std::from_chars(value.data(), end, slot);
  if (error != std::errc{} || at != end || slot < 0 || slot >= kListedSkillPositions) {
    ClientLogWrite("[HUD] skill panel value ignored\r\n");
    return;
  }
  panelChosenSlot_ = slot;
}

void CNewUISkillList::UpdateSkillPanelDocument() {
  if (panelCloseRequested_) {
    panelCloseRequested_ = false;
    listOpen_ = false;
    audio::PlaySoundEffect(25);
    return;
  }
  if (panelChosenSlot_ >= 0) {
    const int slot = panelChosenSlot_;
    panelChosenSlot_ = -1;
    const assets::CharacterAttribute* a = assets::CharacterAttr;
    if (slot < kListedSkillPositions && a != nullptr && a->skills[slot] != 0) {
      MakeCurrent(slot);
      audio::PlaySoundEffect(25);
      listOpen_ = false;
    }
  }
}

Json::Value CNewUISkillList::BuildSkillPanelModel(std::string& signature) {
  std::vector<int> learned = PanelPositions(0);
  for (int p : PanelPositions(1)) learned.push_back(p);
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
    if (GetSkillIconTexture(position, false, icon)) {
      const assets::BitmapEntry* entry = assets::CGlobalBitmap::GetInstance().FindTexture(icon.texture);
      if (entry != nullptr && entry->GlTexture != 0) {
        char text[96];
        std::snprintf(text, sizeof text, "gltex:%u:%.6f:%.6f:%.6f:%.6f", entry->GlTexture, icon.u, icon.v, icon.width,
                      icon.height);
        src = text;
      }
    }
    const int state = IsSkillUsable(assets::CharacterAttr->skills[position]) ? 1 : 0;
    const int selected = position == current ? 1 : 0;
    Json::Value e(Json::objectValue);
    e["Left"] = static_cast<double>(n % 10) * 66.4 + 7.2;
    e["Top"] = static_cast<double>(n / 10) * 66 + 6;
    e["Highlight"] = 0;
    e["Index"] = position;
    e["Src"] = src;
    e["Locked"] = 0;
    e["State"] = state;
    e["Selected"] = selected;
    e["HasKey"] = slot >= 0 ? 1 : 0;
    e["Number"] = slot >= 0 ? slot : 0;
    list.append(e);
    char part[48];
    std::snprintf(part, sizeof part, "%d:%d:%d:%d|", position, state, selected, slot);
    signature += part;
  }
  model["SkillList"] = list;
  return model;
}

bool CNewUISkillList::ShowSkillPanelDocument() {
  IHudDocumentHost& host = HudDocumentHost();
  if (!host.IsPanelEnabled(kSkillPanelDocument)) return false;
  std::string signature;
  const Json::Value model = BuildSkillPanelModel(signature);
  if (panelDocOpened_ && host.IsDocumentVisible(kSkillPanelDocument)) {
    if (signature != panelDocSignature_) host.UpdateModel(kSkillPanelModel, model);
  } else {
    if (!host.OpenDocumentWithModel(kSkillPanelDocument, kSkillPanelModel, model, {}, nullptr)) return false;
    host.ShowDocument(kSkillPanelDocument, true);
    host.SetClickHandler(kSkillPanelDocument, "skill", [this](const std::string& id, const std::string& value,
                                                              int button) { OnSkillPanelEvent(id, value, button); });
    panelDocOpened_ = true;
  }
  panelDocSignature_ = signature;
  panelDocReloadCount_ = host.GetUiReloadCount();
  return true;
}

void CNewUISkillList::CloseSkillPanelOnReload() {
  IHudDocumentHost& host = HudDocumentHost();
  if (!panelDocOpened_ || host.GetUiReloadCount() == panelDocReloadCount_) return;
  host.ShowDocument(kSkillPanelDocument, false);
  panelDocOpened_ = false;
  panelCloseRequested_ = false;
  panelChosenSlot_ = -1;
}

void CNewUISkillList::HideSkillPanelDocument() {
  if (!panelDocOpened_) return;
  HudDocumentHost().ShowDocument(kSkillPanelDocument, false);
  panelDocOpened_ = false;
}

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
  pageCount = std::max(1, static_cast<int>((positions.size() + kCellsPerPage - 1) / kCellsPerPage));
  panelPage_ = std::clamp(panelPage_, 0, pageCount - 1);
  float px = 0, py = 0;
  PanelOrigin(px, py);
  for (int k = 0; k < kCellsPerPage; ++k) {
    const size_t i = static_cast<size_t>(panelPage_) * kCellsPerPage + static_cast<size_t>(k);
    if (i >= positions.size()) break;
    cells.push_back({positions[i], px + 13.0f + 28.0f * static_cast<float>(k % kColumns),
                     py + 64.0f + 34.0f * static_cast<float>(k / kColumns)});
  }
}

void CNewUISkillList::RenderPanel() {
  float px = 0, py = 0;
  PanelOrigin(px, py);
  IKitDrawLayer& draw = KitDraw();
  auto box = [&draw](float x, float y, float w, float h, float r, float g, float b, float alpha) {
    draw.SetColor(r, g, b, alpha);
    draw.ColorRect(x, y, w, h, 0.0f, 2, true);
  };
  box(px, py, kPanelWidth, kPanelHeight, 0.05f, 0.05f, 0.07f, 0.9f);
  box(px, py, kPanelWidth, 1, 0.6f, 0.55f, 0.4f, 1.0f);
  box(px, py + kPanelHeight - 1, kPanelWidth, 1, 0.6f, 0.55f, 0.4f, 1.0f);
  box(px + 173.0f, py + 3.0f, 12, 12, 0.5f, 0.15f, 0.1f, 1.0f);  // the close box
  for (int t = 0; t < 2; ++t) {
    const float shade = t == panelTab_ ? 0.45f : 0.2f;
    box(px + 14.0f + 87.0f * static_cast<float>(t), py + 43.0f, 86, 14, shade, shade, shade * 0.8f, 1.0f);
  }
  std::vector<PanelCell> cells;
  int pages = 1;
  CollectPanelPage(cells, pages);
  const int current = world::Hero != nullptr ? world::Hero->CurrentSkillSlot : -1;
  for (const PanelCell& cell : cells) {
    if (cell.slot == current) box(cell.x - 1, cell.y - 1, kCellWidth + 2, kCellHeight + 2, 0.9f, 0.75f, 0.3f, 1.0f);
    box(cell.x, cell.y, kCellWidth, kCellHeight, 0.15f, 0.15f, 0.18f, 1.0f);
  }
  if (panelPage_ > 0) box(px + 61.0f, py + 167.0f, 8, 10, 0.6f, 0.6f, 0.6f, 1.0f);
  if (panelPage_ < pages - 1) box(px + 121.0f, py + 167.0f, 8, 10, 0.6f, 0.6f, 0.6f, 1.0f);
  box(px + 13.0f, py + 204.0f, 8, 10, panelKeyRow_ == 0 ? 0.9f : 0.4f, 0.6f, 0.4f, 1.0f);
  box(px + 169.0f, py + 204.0f, 8, 10, panelKeyRow_ == 1 ? 0.9f : 0.4f, 0.6f, 0.4f, 1.0f);
  for (int c = 0; c < 5; ++c)
    box(px + 23.0f + 30.0f * static_cast<float>(c), py + 196.0f, kCellWidth, kCellHeight, 0.12f, 0.12f, 0.2f, 1.0f);
  draw.SetColor(1, 1, 1, 1);
  draw.EnableAlphaTestWhite();
  for (const PanelCell& cell : cells) RenderSkillIcon(cell.slot, cell.x + 2, cell.y + 1, 20, 28, false);
  for (int c = 0; c < 5; ++c) {
    const int slot = hotKeys_[PanelHotKey(c, panelKeyRow_)];
    if (slot >= 0 && slot < assets::kHeroSkillSlots)
      RenderSkillIcon(slot, px + 25.0f + 30.0f * static_cast<float>(c), py + 197.0f, 20, 28, false);
  }
}

bool CNewUISkillList::UpdatePanelMouse() {
  const assets::CharacterAttribute* a = assets::CharacterAttr;
  if (a == nullptr) return true;
  float px = 0, py = 0;
  PanelOrigin(px, py);
  const bool held = IsKeyRepeat(kKeyLeftButton) || IsKeyPress(kKeyLeftButton);
  const bool click = IsKeyRelease(kKeyLeftButton);
  // 1. A dragged skill: it starts past the threshold and lands on the hot-key row.
  if (draggedSkill_ >= 0) {
    const float dx = client::PointerX - dragX_, dy = client::PointerY - dragY_;
    if (!dragging_ && held && dx * dx + dy * dy > kDragStartSquared) dragging_ = true;
    if (!held) {
      if (dragging_) {
        for (int c = 0; c < 5; ++c) {
          if (!CheckMouseIn(px + 23.0f + 30.0f * static_cast<float>(c), py + 196.0f, kCellWidth, kCellHeight)) continue;
          const int key = PanelHotKey(c, panelKeyRow_);
          SetHotKey(key, draggedSkill_);
          network::SaveGameOptions();
          audio::PlaySoundEffect(25);
          ClientLogWrite("[HUD] skill panel puts slot %d on key %d\r\n", draggedSkill_, key);
          break;
        }
      } else {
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
  if (click && CheckMouseIn(px + 173.0f, py + 3.0f, 12, 12)) {
    listOpen_ = false;
    audio::PlaySoundEffect(25);
    return false;
  }
  // 4. The tabs.
  for (int t = 0; t < 2; ++t) {
    if (!click || !CheckMouseIn(px + 14.0f + 87.0f * static_cast<float>(t), py + 43.0f, 87, 14)) continue;
    if (t != panelTab_) {
      panelTab_ = t;
      panelPage_ = 0;
      audio::PlaySoundEffect(25);
    }
    return false;
  }
  // 5. The page and hot-key page arrows.
  std::vector<PanelCell> cells;
  int pages = 1;
  CollectPanelPage(cells, pages);
  const auto turn = [](int& value, int to) {
    value = to;
    audio::PlaySoundEffect(25);
    return false;
  };
  if (panelPage_ > 0 && HitPanelArrow(px + 61.0f, py + 167.0f)) return turn(panelPage_, panelPage_ - 1);
  if (panelPage_ < pages - 1 && HitPanelArrow(px + 121.0f, py + 167.0f)) return turn(panelPage_, panelPage_ + 1);
  if (HitPanelArrow(px + 13.0f, py + 204.0f)) return turn(panelKeyRow_, 0);
  if (HitPanelArrow(px + 169.0f, py + 204.0f)) return turn(panelKeyRow_, 1);
  // 6. The window buttons: the key that opens the window, on the next frame.
  if (click && client::GetClientCustomData().Flag26() && CheckMouseIn(px + 132.0f, py + 244.0f, 20, 20)) {
    InjectedKeyPress = 'A';
    return false;
  }
  if (click && CheckMouseIn(px + 156.0f, py + 244.0f, 20, 20)) {
    InjectedKeyPress = 'S';
    return false;
  }
  // 7. The hot-key cells of the shown page.
  for (int c = 0; c < 5; ++c) {
    const float cx = px + 23.0f + 30.0f * static_cast<float>(c);
    if (!CheckMouseIn(cx, py + 196.0f, kCellWidth, kCellHeight)) continue;
    const int key = PanelHotKey(c, panelKeyRow_);
    const int slot = hotKeys_[key];
    if (slot < 0) return false;
    if (IsKeyRelease(static_cast<int>(client::platform::VK_RBUTTON))) {
      hotKeys_[key] = -1;
      network::SaveGameOptions();
      audio::PlaySoundEffect(25);
    } else if (slot < assets::kHeroSkillSlots && a->skills[slot] != 0) {
      if (click) {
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

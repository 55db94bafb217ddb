#include "ui/itemwindows/ItemExplanationWindow.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "app/ClientWindowContext.h"
#include "assets/InventoryItem.h"
#include "audio/AudioService.h"
#include "platform/VirtualKeys.h"
#include "text/GlobalText.h"
#include "ui/HelpWindow.h"
#include "ui/NewUIManager.h"
#include "ui/NewUISystem.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"
#include "ui/tooltip/NewUIItemTooltip.h"
#include "ui/tooltip/TooltipLineStore.h"
#include "world/character/ItemAttributes.h"
#include "world/items/ItemValueConversion.h"

namespace qx::ui {

int ExplainedItemType = -1;

namespace {

constexpr int kExplanationCloseSound = 25;
constexpr int kExplanationHeadingText = 160;
constexpr ExplanationLayout kExplanationLayouts[] = {
    {640, 90, 38, 52}, {800, 90, 33, 47}, {1024, 103, 28, 40}, {1280, 123, 22, 32}};
// A template character's width and a row's height, in UI units.
constexpr int kTemplateCharWidth = 6, kExplanationRowHeight = 10;

struct ExplanationColumn {
  int column;
  const char* header;
  const char* format;
  const char* widthTemplate;
  bool passesKind;
};

bool IsExplainedWingRange(int type) { return type >= 7680 && type <= 8191; }

std::string ExplanationCell(const char* format, int value) {
  char text[32];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

}  // namespace

ExplanationLayout ExplanationLayoutFor(int windowWidth) {
  const ExplanationLayout* best = &kExplanationLayouts[0];
  for (const ExplanationLayout& layout : kExplanationLayouts)
    if (std::abs(layout.width - windowWidth) < std::abs(best->width - windowWidth)) best = &layout;
  return *best;
}

ExplanationKind ExplanationKindOf(int type, const ExplanationLayout& layout) {
  const int b = layout.unit > 0 ? layout.unit : 90;
  if (type == 2055 || type == 2063) return {};
  ExplanationKind k;
  if (type >= 0 && type <= 2559) k = {1, 2160 / b};
  else if (type >= 2560 && type <= 3071) k = {2, 1800 / b};
  else if (type >= 3072 && type <= 3583) k = {3, 1800 / b};
  else if (type >= 3584 && type <= 6143) k = {4, 1800 / b};
  else if (IsExplainedWingRange(type))
    k = {5, (layout.width == 640 || layout.width == 1280 ? 5940 : 5200) / b};
  else return {};
  if (type >= 2581 && type <= 2589) {
    k.kind = 6;
    k.firstX += 800 / b;
  }
  return k;
}

void ItemExplanationTable::Build(int type) {
  if (type == type_) return;
  type_ = type;
  has_.fill(false);
  for (int level = 0; level < kRows; ++level) {
    assets::ITEM item;
    item.Type = static_cast<int16_t>(type);
    world::ConvertItemValues(item, level << 3, 0, 0);
    const int row[kColumns] = {level,          1,
                               item.DamageMin, item.DamageMax,
                               item.MagicPower, item.Defense,
                               item.SuccessfulBlocking, item.MagicDefense,
                               item.Durability, item.RequireStrength,
                               item.RequireDexterity, item.RequireEnergy,
                               0,              0,
                               item.RequireVitality, item.RequireCharisma,
                               item.RequireLevel};
    for (int c = 0; c < kColumns; ++c) {
      values_[static_cast<size_t>(level)][static_cast<size_t>(c)] = row[c];
      if (c > 1 && row[c] != 0) has_[static_cast<size_t>(c)] = true;
    }
  }
  has_[0] = true;
}

CNewUIItemExplanationWindow::~CNewUIItemExplanationWindow() {
  if (manager_ != nullptr) manager_->RemoveUIObj(this);
}

bool CNewUIItemExplanationWindow::Create(CNewUIObjManager* manager) {
  if (manager == nullptr) return false;
  manager_ = manager;
  manager_->AddUIObj(kItemExplanationWindowId, this);
  Show(false);
  return true;
}

bool CNewUIItemExplanationWindow::Render() {
  const int t = ExplainedItemType;
  const ExplanationLayout layout = ExplanationLayoutFor(static_cast<int>(client::WindowPixelWidth));
  ExplanationKind kind = ExplanationKindOf(t, layout);
  if (kind.kind == 0) {
    if (CNewUISystem* system = CNewUISystem::GetInstance()) system->Hide(kItemExplanationWindowId);
    shown_.clear();
    return true;
  }
  table_.Build(t);
  TooltipLineStore& store = TooltipLines();
  store.Clear();
  const world::ITEM_ATTRIBUTE& attr = world::CGMItemMng::GetInstance().GetItemAttribute(t);
  int L = 0;
  store.Set(L++, "\n", 0, false);
  store.Set(L++, text::GetGlobalText(kExplanationHeadingText), 1, true);
  store.Set(L++, attr.Name, 0, true);
  store.Set(L++, "\n", 0, false);
  store.Set(L++, " ", 0, false);
  store.Set(L++, "\n", 0, false);
  store.Set(L++, std::string(client::WindowPixelWidth <= 800 ? 46 : 51, ' '), 0, false);
  if (kind.kind != 5)
    for (int i = 0; i < 15; ++i) store.Set(L++, " ", 0, false);
  if (CNewUIItemTooltip* tooltip = GetItemTooltip()) L = tooltip->AddClassRequirementLines(L, t);
  store.Set(L++, "\n", 0, false);

  const bool wing = IsExplainedWingRange(t);
  const bool damage = table_.HasValues(2) && !wing;
  double n = 1 + (damage ? 1 : 0);
  for (int c : {3, 4, 5, 6, 9, 10})
    if (table_.HasValues(c) && (c != 3 || !wing)) n += 1;
  if (!table_.HasValues(10) && t < 7680) n += 1;
  for (int c : {7, 8, 11, 14, 15, 16})
    if (table_.HasValues(c)) n += 1.1;
  if (kind.kind == 5 && n < 3) kind.firstX += 20;

  IKitDrawLayer& draw = KitDraw();
  draw.EnableAlphaTest(true);
  draw.SetColor(1, 1, 1, 1);
  RenderTooltipText(1, 1, store.Lines(L), 3);

  static const ExplanationColumn kColumns[] = {
      {0, "Nv", "+%d", "000000", true},      {16, "Nv req", "%3d", "00000", true},
      {2, "Dano", "%3d", "00 ", false},      {3, "", "%3d", "00000", false},
      {4, "Magia", "%2d%%", "00000", false}, {5, "Def", "%2d", "00000", true},
      {6, "Bloq", "%2d%%", "00000", false},  {7, "DefM", "%3d", "000000", false},
      {8, "Dur", "%3d", "000000", false},    {9, "For", "%3d", "00000", false},
      {10, "Agi", "%3d", "00000", false},    {15, "Com", "%3d", "00000", false},
      {11, "Ene", "%3d", "00000", true},     {14, "Vit", "%3d", "00000", false},
  };
  shown_.clear();
  int x = kind.firstX;
  const int headerY = layout.headerOffset, valueY = layout.valueOffset;
  for (const ExplanationColumn& col : kColumns) {
    bool show = table_.HasValues(col.column);
    if (col.column == 0) show = kind.kind != 5;
    if (col.column == 2 || col.column == 3) show = damage && (col.column == 2 || table_.HasValues(3));
    if (col.column == 10) show = show || t < 7680;
    if (!show) continue;
    if (col.column == 16) x += 2;
    shown_.push_back(col.column);
    RenderTextWithColors(col.header, x, headerY, 0, 0, 0xFFFFFFFFu, 0, 1);
    for (int row = 0; row < ItemExplanationTable::kRows; ++row)
      RenderTextWithColors(ExplanationCell(col.format, table_.Value(row, col.column)).c_str(), x,
                           valueY + row * kExplanationRowHeight, 0, 0, 0xFFFFFFFFu, 0, 1);
    x += static_cast<int>(std::string(col.widthTemplate).size()) * kTemplateCharWidth;
    if (col.column == 16) x += 14;
    if (col.column == 2) {
      RenderTextWithColors("~", x, valueY, 0, 0, 0xFFFFFFFFu, 0, 1);
      x += 2 + 3 * kTemplateCharWidth;
    }
  }
  draw.DisableAlphaBlend();
  return true;
}

bool CNewUIItemExplanationWindow::UpdateKeyEvent() {
  if (!IsVisible()) return true;
  if (IsKeyPress(static_cast<int>(client::platform::VK_ESCAPE)) ||
      IsKeyPress(static_cast<int>(client::platform::VK_F1))) {
    if (CNewUISystem* system = CNewUISystem::GetInstance()) system->Hide(kItemExplanationWindowId);
    audio::PlaySoundEffect(kExplanationCloseSound);
    return false;
  }
  return true;
}

bool OpenItemExplanationByName(const std::string& line) {
  if (line.size() < 2 || line[0] != '/') return false;
  const std::string wanted = line.substr(1);
  world::CGMItemMng& items = world::CGMItemMng::GetInstance();
  for (int type = 0; type < world::kItemTypes; ++type) {
    const world::ITEM_ATTRIBUTE& attr = items.GetItemAttribute(type);
    if (attr.CellWidth == 0 || attr.Name[0] == '\0') continue;
    const std::string name(attr.Name, strnlen(attr.Name, sizeof attr.Name));
    if (name.size() != wanted.size()) continue;
    bool same = true;
    for (size_t i = 0; i < name.size() && same; ++i)
      same = std::tolower(static_cast<unsigned char>(name[i])) == std::tolower(static_cast<unsigned char>(wanted[i]));
    if (!same) continue;
    ExplainedItemType = type;
    if (CNewUISystem* system = CNewUISystem::GetInstance()) system->Show(kItemExplanationWindowId);
    audio::PlaySoundEffect(kExplanationCloseSound);
    return true;
  }
  return false;
}

}  // namespace qx::ui

#include "ui/itemwindows/ItemExplanationWindow.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "app/ClientWindowContext.h"
#include "assets/CharacterAttribute.h"
#include "audio/AudioService.h"
#include "platform/VirtualKeys.h"
#include "text/GlobalText.h"
#include "ui/HelpWindow.h"
#include "ui/NewUIManager.h"
#include "ui/NewUISystem.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/tooltip/LevelTableColumns.h"
#include "ui/tooltip/NewUIItemTooltip.h"
#include "ui/tooltip/TooltipLineStore.h"
#include "world/character/ItemAttributes.h"

namespace qx::ui {

int ExplainedItemType = -1;

namespace {

constexpr int kExplanationCloseSound = 25;
constexpr int kExplanationHeadingText = 160;
constexpr ExplanationLayout kExplanationLayouts[] = {
    {640, 90, 38, 52}, {800, 90, 33, 47}, {1024, 103, 28, 40}, {1280, 123, 22, 32}};
bool IsExplainedWingRange(int type) { return type >= 7680 && type <= 8191; }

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

double ExplanationColumnCount(const world::ItemLevelRows& rows, int type) {
  const auto has = [&rows](int column) { return LevelColumnHasValues(rows, column); };
  const bool wing = IsExplainedWingRange(type);
  double n = 1;
  if (has(world::kLevelDamageMin) && !wing) n += 1;
  for (int c : {3, 4, 5, 6, 9, 10})
    if (has(c) && (c != 3 || !wing)) n += 1;
  if (!has(10) && type < 7680) n += 1;
  for (int c : {7, 8, 11, 14, 15, 16})
    if (has(c)) n += 1.1;
  return n;
}

int ExplanationBoxWidth(const world::ItemLevelRows& rows, int type, const ExplanationLayout& layout) {
  const double n = ExplanationColumnCount(rows, type);
  const int b = layout.unit > 0 ? layout.unit : 90;
  const int m = 17 * b / 90;
  return std::max(b, static_cast<int>(std::lround(m * n)));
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
  const world::ITEM_ATTRIBUTE& attr = world::CGMItemMng::GetInstance().GetItemAttribute(t);
  table_.Compute(t, attr, assets::CharacterAttr);
  const world::ItemLevelRows& rows = table_.Rows();
  TooltipLineStore& store = TooltipLines();
  store.Clear();
  int L = 0;
  store.Set(L++, "\n", 0, false);
  store.Set(L++, text::GetGlobalText(kExplanationHeadingText), 1, true);
  store.Set(L++, std::string(attr.Name, strnlen(attr.Name, sizeof attr.Name)), 0, true);
  store.Set(L++, "\n", 0, false);
  store.Set(L++, " ", 0, false);
  store.Set(L++, "\n", 0, false);
  store.Set(L++, std::string(client::WindowPixelWidth <= 800 ? 46 : 51, ' '), 0, false);
  if (kind.kind != 5)
    for (int i = 0; i < 15; ++i) store.Set(L++, " ", 0, false);
  if (CNewUIItemTooltip* tooltip = GetItemTooltip()) L = tooltip->AddClassRequirementLines(L, t);
  store.Set(L++, "\n", 0, false);

  const bool wing = IsExplainedWingRange(t);
  const auto has = [&rows](int column) { return LevelColumnHasValues(rows, column); };
  if (kind.kind == 5 && ExplanationColumnCount(rows, t) < 3) kind.firstX += 20;

  IKitDrawLayer& draw = KitDraw();
  draw.EnableAlphaTest(true);
  draw.SetColor(1, 1, 1, 1);
  TooltipTextRequest box;
  box.x = 1;
  box.y = 1;
  box.halfWidth = ExplanationBoxWidth(rows, t, layout);
  box.alignment = 3;
  box.background = 1;
  RenderTooltipText(box, store.Lines(L));
  store.Clear();

  shown_.clear();
  int x = kind.firstX;
  const int headerY = layout.headerOffset, valueY = layout.valueOffset;
  // A column under its heading; only some columns tell the drawer the kind.
  const auto column = [&](int c, const char* format, const char* widthTemplate, bool passesKind) {
    shown_.push_back(c);
    RenderLevelTableHeading(c, x, headerY);
    RenderLevelTableColumn(rows, c, format, x, widthTemplate, valueY, passesKind ? kind.kind : 0);
  };
  if (kind.kind != 5) column(world::kLevelField, "+%d", "000000", true);
  if (has(world::kLevelRequiredLevel)) {
    x += 2;
    column(world::kLevelRequiredLevel, "%3d", "00000", true);
    x += 14;
  }
  if (has(world::kLevelDamageMin) && !wing) {
    // Minimum damage, the heading over the "~", then the maximum without one.
    shown_.push_back(world::kLevelDamageMin);
    RenderLevelTableColumn(rows, world::kLevelDamageMin, "%3d", x, "00 ", valueY, 0);
    RenderLevelTableHeading(world::kLevelDamageMin, x, headerY);
    x += 2;
    RenderLevelTableColumn(rows, world::kLevelField, "~", x, " 00", valueY, 0);
  }
  if (has(world::kLevelDamageMax) && !wing) {
    shown_.push_back(world::kLevelDamageMax);
    RenderLevelTableColumn(rows, world::kLevelDamageMax, "%3d", x, "00000", valueY, 0);
  }
  if (has(world::kLevelMagicPower)) column(world::kLevelMagicPower, "%2d%%", "00000", false);
  if (has(world::kLevelBookMagicPower)) column(world::kLevelBookMagicPower, "%2d", "00000", true);
  if (has(world::kLevelScepterMagicPower)) column(world::kLevelScepterMagicPower, "%2d%%", "00000", false);
  if (has(world::kLevelDefence)) column(world::kLevelDefence, "%3d", "000000", false);
  if (has(world::kLevelMagicDefence)) column(world::kLevelMagicDefence, "%3d", "000000", false);
  if (has(world::kLevelStrength)) column(world::kLevelStrength, "%3d", "00000", false);
  if (has(world::kLevelAgility) || t < 7680) column(world::kLevelAgility, "%3d", "00000", false);
  if (has(world::kLevelVitality)) column(world::kLevelVitality, "%3d", "00000", false);
  if (has(world::kLevelEnergy)) column(world::kLevelEnergy, "%3d", "00000", true);
  if (has(world::kLevelCommand)) column(world::kLevelCommand, "%3d", "00000", false);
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
    if (CNewUISystem* system = CNewUISystem::GetInstance()) {
      if (auto* window = dynamic_cast<CNewUIItemExplanationWindow*>(system->GetWindow(kItemExplanationWindowId)))
        window->ForgetTable();
      system->Show(kItemExplanationWindowId);
    }
    audio::PlaySoundEffect(kExplanationCloseSound);
    return true;
  }
  return false;
}

}  // namespace qx::ui

/*
 * Draws a table of one item type's values per item level, opened by typing a slash and the item's
 * name. OpenItemExplanationByName stores the type in ExplainedItemType and shows the window; each
 * Render then picks a layout for the window width, computes the level rows, draws the text box and
 * lays the columns over it. Columns are placed in a first pass and drawn in a second, because the
 * box must be wide enough for the finished table before anything is drawn on it. The column count
 * and Render's own column list follow the same rules and have to change together.
 */
#include "ui/itemwindows/ItemExplanationWindow.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "app/ClientWindowContext.h"
#include "assets/CharacterAttribute.h"
#include "audio/AudioService.h"
#include "platform/ClientLogWrite.h"
#include "platform/VirtualKeys.h"
#include "text/GlobalText.h"
#include "ui/HelpWindow.h"
#include "ui/NewUIManager.h"
#include "ui/NewUISystem.h"
#include "ui/UIWindowPlacement.h"
#include "ui/hud/TopBar.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"
#include "ui/tooltip/LevelTableColumns.h"
#include "ui/tooltip/NewUIItemTooltip.h"
#include "ui/tooltip/TooltipLineStore.h"
#include "world/character/ItemAttributes.h"

namespace qx::ui {

// The starting -1 falls in no explained range, so showing the window before a type is chosen just
// hides it again at the first draw.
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
  // The comparison is strict, so on a tie the earlier entry stays: a width of 720 is 80 away from
  // both 640 and 800 and gets the 640 layout.
  for (const ExplanationLayout& layout : kExplanationLayouts)
    if (std::abs(layout.width - windowWidth) < std::abs(best->width - windowWidth)) best = &layout;
  return *best;
}

// A larger column unit moves the first column left: kind 1 starts at 2160 / 90 = 24 in the 640
// layout and at 2160 / 123 = 17 in the 1280 one. A unit of 0 or less falls back to 90, which also
// keeps the divisions valid.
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
  // These types were given kind 2 just above; they become a kind of their own and start further
  // right, at 20 + 8 = 28 with a unit of 90.
  if (type >= 2581 && type <= 2589) {
    k.kind = 6;
    k.firstX += 800 / b;
  }
  return k;
}

double ExplanationColumnCount(const world::ItemLevelRows& rows, int type) {
  const auto has = [&rows](int column) { return LevelColumnHasValues(rows, column); };
  const bool wing = IsExplainedWingRange(type);
  // The count starts at 1 before any column is tested, so even a type without values yields a
  // usable width.
  double n = 1;
  if (has(world::kLevelDamageMin) && !wing) n += 1;
  for (int c : {3, 4, 5, 6, 9, 10})
    if (has(c) && (c != 3 || !wing)) n += 1;
  // Together with the loop above, column 10 counts once for every type below 7680, whether it has
  // values or not. Render likewise shows the agility column for all those types.
  if (!has(10) && type < 7680) n += 1;
  for (int c : {7, 8, 11, 14, 15, 16})
    if (has(c)) n += 1.1;
  return n;
}

int ExplanationBoxWidth(const world::ItemLevelRows& rows, int type, const ExplanationLayout& layout) {
  const double n = ExplanationColumnCount(rows, type);
  const int b = layout.unit > 0 ? layout.unit : 90;
  // Integer division, so a unit of 123 gives 2091 / 90 = 23. With a unit of 90, six columns give
  // 17 * 6 = 102, while five give 85 and are raised to the unit, 90. Render uses the result as
  // half the box's width.
  const int m = 17 * b / 90;
  return std::max(b, static_cast<int>(std::lround(m * n)));
}

// The manager holds a plain pointer to this window, so it must still be alive here if Create
// succeeded.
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

// The placement is kept in UI units and the log wants pixels, hence the scaling; a scale that is
// not yet positive counts as 1. Comparing with the last logged area keeps an unmoved window from
// writing a line on every draw, and closing clears that area so that a reopened window is logged
// again.
void CNewUIItemExplanationWindow::LogStandingArea() {
  const UIWindowPlacement* r = FindUIWindowPlacement(this);
  if (r == nullptr || r->hasRect == 0) return;
  const float sx = client::UiScaleX > 0.0f ? client::UiScaleX : 1.0f;
  const float sy = client::UiScaleY > 0.0f ? client::UiScaleY : 1.0f;
  const std::array<int, 4> area = {static_cast<int>(std::lround(r->left * sx)), static_cast<int>(std::lround(r->top * sy)),
                                   static_cast<int>(std::lround(r->right * sx)),
                                   static_cast<int>(std::lround(r->bottom * sy))};
  if (area == loggedArea_) return;
  loggedArea_ = area;
  ClientLogWrite("[UI] the item explanation's box stands at %d,%d to %d,%d px\r\n", area[0], area[1], area[2], area[3]);
}

bool CNewUIItemExplanationWindow::Render() {
  // What the last draw left: the area the notice board keeps clear of.
  LogStandingArea();
  const int t = ExplainedItemType;
  const ExplanationLayout layout = ExplanationLayoutFor(static_cast<int>(client::WindowPixelWidth));
  ExplanationKind kind = ExplanationKindOf(t, layout);
  // This test has to come before the attribute lookup below, since the type may still be -1. The
  // list of shown columns is emptied so it does not describe an earlier table.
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
  // L is the next free line of the store, and at the end the number of lines handed to the box.
  int L = 0;
  store.Set(L++, "\n", 0, false);
  store.Set(L++, text::GetGlobalText(kExplanationHeadingText), 1, true);
  // The name is a fixed-size array, and strnlen keeps the read inside it when the name fills it
  // without a terminator.
  store.Set(L++, std::string(attr.Name, strnlen(attr.Name, sizeof attr.Name)), 0, true);
  store.Set(L++, "\n", 0, false);
  store.Set(L++, " ", 0, false);
  store.Set(L++, "\n", 0, false);
  store.Set(L++, std::string(client::WindowPixelWidth <= 800 ? 46 : 51, ' '), 0, false);
  // The blank lines give the box its height; the columns are drawn over them after the box. Kind 5
  // goes without them.
  if (kind.kind != 5)
    for (int i = 0; i < 15; ++i) store.Set(L++, " ", 0, false);
  // The tooltip appends its lines from L on and returns the new end; without a tooltip L stays
  // where it is.
  if (CNewUIItemTooltip* tooltip = GetItemTooltip()) L = tooltip->AddClassRequirementLines(L, t);
  store.Set(L++, "\n", 0, false);

  const bool wing = IsExplainedWingRange(t);
  const auto has = [&rows](int column) { return LevelColumnHasValues(rows, column); };
  // A kind 5 table with fewer than three columns would sit at the left of its box, so it starts 20
  // units further right.
  if (kind.kind == 5 && ExplanationColumnCount(rows, t) < 3) kind.firstX += 20;

  // The columns left to right: the gap x takes before and after each, and
  // whether its heading stands over it (the "~" and the maximum damage go
  // under the damage heading); only some columns tell the drawer the kind.
  struct Step {
    int column;
    const char* format;
    const char* widthTemplate;
    bool passesKind, heading, shown;
    int before = 0, after = 0;
    bool headingPast = false;  // the heading stands past the column, over what follows it
    int x = 0, headingX = 0;
  };
  std::vector<Step> steps;
  if (kind.kind != 5) steps.push_back({world::kLevelField, "+%d", "000000", true, true, true});
  if (has(world::kLevelRequiredLevel))
    steps.push_back({world::kLevelRequiredLevel, "%3d", "00000", true, true, true, 2, 14});
  if (has(world::kLevelDamageMin) && !wing) {
    // Damage is drawn as three steps under one heading. The heading stands one column advance to
    // the right, over the "~" between minimum and maximum. The "~" step borrows the level column
    // with a format that prints no number, and it is marked as not shown so ShownColumns does not
    // list the level twice.
    steps.push_back({world::kLevelDamageMin, "%3d", "00 ", false, true, true, 0, 2, true});
    steps.push_back({world::kLevelField, "~", " 00", false, false, false});
  }
  if (has(world::kLevelDamageMax) && !wing)
    steps.push_back({world::kLevelDamageMax, "%3d", "00000", false, false, true});
  const auto plain = [&steps](int c, const char* format, const char* widthTemplate, bool passesKind) {
    steps.push_back({c, format, widthTemplate, passesKind, true, true});
  };
  if (has(world::kLevelMagicPower)) plain(world::kLevelMagicPower, "%2d%%", "00000", false);
  if (has(world::kLevelBookMagicPower)) plain(world::kLevelBookMagicPower, "%2d", "00000", true);
  if (has(world::kLevelScepterMagicPower)) plain(world::kLevelScepterMagicPower, "%2d%%", "00000", false);
  if (has(world::kLevelDefence)) plain(world::kLevelDefence, "%3d", "000000", false);
  if (has(world::kLevelMagicDefence)) plain(world::kLevelMagicDefence, "%3d", "000000", false);
  if (has(world::kLevelStrength)) plain(world::kLevelStrength, "%3d", "00000", false);
  if (has(world::kLevelAgility) || t < 7680) plain(world::kLevelAgility, "%3d", "00000", false);
  if (has(world::kLevelVitality)) plain(world::kLevelVitality, "%3d", "00000", false);
  if (has(world::kLevelEnergy)) plain(world::kLevelEnergy, "%3d", "00000", true);
  if (has(world::kLevelCommand)) plain(world::kLevelCommand, "%3d", "00000", false);

  // Each heading is centred on its column: a heading wider than the gap to
  // the heading before pushes its column (and every later one) right until
  // the two clear each other, so every caption stays readable.
  captions_.clear();
  // x is where the next column starts, right the right edge of the last heading, and tableRight
  // the furthest edge reached by either.
  int x = kind.firstX, right = 0, tableRight = 0;
  for (Step& step : steps) {
    x += step.before;
    const int advance = LevelTableColumnAdvance(step.widthTemplate, step.passesKind ? kind.kind : 0);
    const int past = step.headingPast ? advance : 0;
    if (step.heading) {
      const int w = LevelTableHeadingBoxWidth(step.column);
      if (w > 0) {
        // With the last heading ending at 50 and a heading 30 wide centred on x = 55, its left
        // edge would be 40, so x moves to 51 + 15 = 66 and the edge to 51. The shift past is
        // subtracted because the heading is centred on x + past. The first heading has no
        // neighbour and is not moved.
        if (!captions_.empty() && x + past - w / 2 < right + 1) x = right + 1 + w / 2 - past;
        captions_.push_back({step.column, x + past - w / 2, w});
        right = x + past - w / 2 + w;
      }
    }
    step.x = x;
    step.headingX = x + past;
    x += advance + step.after;
    tableRight = std::max({tableRight, right, x});
  }

  IKitDrawLayer& draw = KitDraw();
  draw.EnableAlphaTest(true);
  draw.SetColor(1, 1, 1, 1);
  TooltipTextRequest box;
  box.x = 1;
  box.y = hud::TooltipTopBelowTopBar(1);
  // Never narrower than the last heading and column need.
  const float scaleX = client::UiScaleX > 0.0f ? client::UiScaleX : 1.0f;
  // The box takes half its width in pixels, while tableRight is in UI units, so it is scaled
  // before being halved. Rounding up keeps the last column from being cut.
  box.halfWidth = std::max(ExplanationBoxWidth(rows, t, layout),
                           static_cast<int>(std::ceil(static_cast<float>(tableRight) * scaleX / 2.0f)));
  boxWidth_ = static_cast<int>(static_cast<float>(2 * box.halfWidth) / scaleX);
  box.alignment = 3;
  box.background = 1;
  box.windowBody = true;
  RenderTooltipText(box, store.Lines(L));
  // The lines have been drawn by now; emptying the store keeps them from staying behind in it.
  store.Clear();

  // The headings start below the item's name (a blank half line, the
  // heading and the name, 1.1 lines apart, from the box's top; a heading's
  // frame reaches 8 pixels above its text), the values below the headings.
  const float scaleY = client::UiScaleY > 0.0f ? client::UiScaleY : 1.0f;
  const float line = KitLineHeightUnits(kKitFontBold);
  const int drop = box.y - 1;  // under the top bar the whole table moves down with its box
  const int nameBottom = static_cast<int>(std::ceil(static_cast<float>(box.y) + 2.5f * 1.1f * line));
  const int frame = static_cast<int>(std::ceil(8.0f / scaleY));
  // The layout's offsets are minimums that a tall font overrides. In the 640 layout at scale 1,
  // with the box at 1 and a line of 13, the name ends at 37, so the headings go to 37 + 8 = 45
  // instead of 38. The gap to the values becomes 33 instead of 52 - 38 = 14, which puts them at
  // 78.
  headerY_ = std::max(layout.headerOffset + drop, nameBottom + frame);
  valueY_ = headerY_ + std::max(layout.valueOffset - layout.headerOffset,
                                static_cast<int>(std::ceil(1.1f * line + 18.0f / scaleY)));

  shown_.clear();
  for (const Step& step : steps) {
    if (step.shown) shown_.push_back(step.column);
    int columnX = step.x;
    RenderLevelTableColumn(rows, step.column, step.format, columnX, step.widthTemplate, valueY_,
                           step.passesKind ? kind.kind : 0);
    if (step.heading) RenderLevelTableHeading(step.column, step.headingX, headerY_);
  }
  draw.DisableAlphaBlend();
  return true;
}

// Returns false once it has acted on a key, and true when the window is hidden or neither key was
// pressed.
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

// A match returns true even when its type has no explanation; the window is then hidden again by
// its first Render.
bool OpenItemExplanationByName(const std::string& line) {
  if (line.size() < 2 || line[0] != '/') return false;
  const std::string wanted = line.substr(1);
  world::CGMItemMng& items = world::CGMItemMng::GetInstance();
  for (int type = 0; type < world::kItemTypes; ++type) {
    const world::ITEM_ATTRIBUTE& attr = items.GetItemAttribute(type);
    // Entries without a width or a name are passed over, so they can't match before a real item.
    if (attr.CellWidth == 0 || attr.Name[0] == '\0') continue;
    const std::string name(attr.Name, strnlen(attr.Name, sizeof attr.Name));
    if (name.size() != wanted.size()) continue;
    bool same = true;
    // tolower needs a value in the unsigned char range, and name bytes above 127 would be negative
    // where char is signed.
    for (size_t i = 0; i < name.size() && same; ++i)
      same = std::tolower(static_cast<unsigned char>(name[i])) == std::tolower(static_cast<unsigned char>(wanted[i]));
    if (!same) continue;
    ExplainedItemType = type;
    if (CNewUISystem* system = CNewUISystem::GetInstance()) {
      // The cached table would otherwise be kept for a repeated type; it is dropped before the
      // window is shown, so the first draw already uses current statistics.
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

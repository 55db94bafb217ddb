/*
 * Shows a ranking as a scrolling list with page buttons and a character preview, all fed by one
 * SFDataRanking provider. SyncFromProvider compares the provider's two version counters with the
 * last ones seen and refreshes the list or the preview only when one has moved. Mouse input goes
 * to the close button, the pages, the list and the preview in that order; a new page or row is
 * requested from the provider and comes back through the same sync. The list holds pointers to the
 * provider's rows, so a sync has to come before drawing.
 */
#include "framework/RankingPanel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <utility>

#include "app/ClientWindowContext.h"
#include "app/InputState.h"
#include "app/UiFonts.h"
#include "assets/BitmapLoading.h"
#include "framework/providers/SFDataRanking.h"
#include "platform/ClientLogWrite.h"
#include "platform/VirtualKeys.h"
#include "text/GlobalText.h"
#include "text/ScreenAnchors.h"
#include "text/TranslationTable.h"
#include "ui/NewUIManager.h"
#include "ui/NewUISystem.h"
#include "ui/character/AdvancedStats.h"
#include "ui/kit/DarkPanel.h"
#include "ui/kit/ImageHelpers.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitNeighbours.h"
#include "ui/kit/KitText.h"
#include "ui/kit/RowBars.h"
#include "ui/kit/WindowFrame.h"

namespace qx::framework {

namespace {

// Packed as alpha, blue, green, red from the top byte down, so 0x19 is the blue part.
constexpr uint32_t kRankingHeaderColour = 0xFF19BDFFu;  // (255, 189, 25)
constexpr uint32_t kRankingRowColour = 0xFFC8C8C8u;
constexpr int kRankingSmallestHeight = 10;
// The preview ends where its dark box does (y + 22 + 198), so the help marker
// the viewer draws 17 units above its bottom edge sits inside the box.
constexpr int kRankingPreviewWidth = 90;
constexpr int kRankingPreviewHeight = 198;

bool RankingMouseIn(float x, float y, float w, float h) { return ui::CheckMouseIn(x, y, w, h); }

// Fonts of other heights for the cells that need a smaller one, made once
// per face and height and kept for the run.
client::UiFont* RankingCellFont(const std::string& face, int height, int weight) {
  static std::map<std::pair<std::string, int>, client::UiFont*> fonts;
  // Weights share a font on either side of 700: the first one asked for decides what later callers
  // get. A failed creation is stored as well and not tried again, so callers check for null.
  const auto key = std::make_pair(face + (weight >= 700 ? "|b" : ""), height);
  const auto found = fonts.find(key);
  if (found != fonts.end()) return found->second;
  client::UiFont* font = client::CreateUiFont(face, height, weight);
  fonts.emplace(key, font);
  return font;
}

// Removes the last character, a UTF-8 sequence as a whole.
void DropLastCharacter(std::string& text) {
  if (text.empty()) return;
  // Steps back over UTF-8 continuation bytes (10xxxxxx) to the lead byte: for C3 A9 it moves from
  // A9 to C3 and both go.
  size_t at = text.size() - 1;
  while (at > 0 && (static_cast<unsigned char>(text[at]) & 0xC0u) == 0x80u) --at;
  text.erase(at);
}

// The buffer holds 255 bytes and the terminator; a longer title is cut.
std::string RankingTitle(const SFDataRanking& provider) {
  char title[256];
  std::snprintf(title, sizeof title, "%s - %s",
                text::GetGlobalText(text::GlobalTextTable(), kRankingTitleText).c_str(), provider.GetTitle().c_str());
  return title;
}

}  // namespace

// Tries the full text in the base font, then smaller heights, then a shortened text. A returned
// height of 0 means the base font. A width below 1 returns the text unchanged, since nothing could
// be made to fit.
RankingCellFit FitRankingCellText(const std::string& text, int fitWidth, int fontHeight,
                                  const std::function<int(const std::string&, int)>& measure) {
  RankingCellFit fit{0, text};
  if (fitWidth < 1 || measure(text, 0) <= fitWidth) return fit;
  const int sign = fontHeight < 0 ? -1 : 1;
  // Font heights may be negative, so the loop counts magnitudes and puts the sign back: -13 tries
  // -12, -11 and -10. A base height of 0 is unknown and skips the shrinking.
  for (int h = std::abs(fontHeight) - 1; h > 9 && fontHeight != 0; --h) {
    fit.height = sign * h;
    if (measure(text, fit.height) <= fitWidth) return fit;
  }
  std::string cut = text;
  // Cutting goes on at the last height tried. The final round measures "..." alone; if even that
  // is too wide, the cell stays empty.
  while (!cut.empty()) {
    DropLastCharacter(cut);
    fit.text = cut + "...";
    if (measure(fit.text, fit.height) <= fitWidth) return fit;
  }
  fit.text.clear();
  return fit;
}

// Derives the scroll bar's figures from rows, first, visible and height, so it must run after any
// of them changes. With 40 rows, 10 visible and first at 15, ratio is 0.25 and scroll 0.5. The
// comparison also keeps count - visible from being a zero divisor.
void RankingList::Recalculate() {
  const int count = RowCount();
  if (count > visible) {
    ratio = static_cast<float>(visible) / static_cast<float>(count);
    scroll = static_cast<float>(first) / static_cast<float>(count - visible);
  } else {
    ratio = 1.0f;
    scroll = 0.0f;
  }
  // The extra 10 keeps the thumb easy to grab in long lists. When all rows fit it is 10 taller
  // than the track, so the drag code must cope with a negative range.
  thumbHeight = static_cast<float>(height) * ratio + 10.0f;
}

bool RankingList::UpdateThumbDrag() {
  const float range = static_cast<float>(height) - thumbHeight;
  const float thumbTop = static_cast<float>(y) + range * scroll;
  const float thumbX = static_cast<float>(x + width + 2);
  if (dragging) {
    if (!ui::IsKeyRepeat(ui::kKeyLeftButton) && !ui::IsKeyPress(ui::kKeyLeftButton)) {
      dragging = false;
      return false;
    }
    // dragOffset is where on the thumb the button went down; subtracting it keeps that point under
    // the pointer instead of making the thumb jump.
    float top = client::PointerY - static_cast<float>(dragOffset);
    top = std::clamp(top, static_cast<float>(y), static_cast<float>(y) + std::max(range, 0.0f));
    const float fraction = range > 0.0f ? std::clamp((top - static_cast<float>(y)) / range, 0.0f, 1.0f) : 0.0f;
    const int hidden = std::max(RowCount() - visible, 0);
    // Rounded down: with 30 hidden rows, halfway gives row 15, 99 percent gives 29, and only the
    // very end of the track reaches 30.
    first = std::clamp(static_cast<int>(std::floor(fraction * static_cast<float>(hidden))), 0, hidden);
    Recalculate();
    return true;
  }
  if (!RankingMouseIn(thumbX, thumbTop, 7, thumbHeight)) return false;
  if (ui::IsKeyPress(ui::kKeyLeftButton)) {
    dragging = true;
    dragOffset = static_cast<int>(client::PointerY - thumbTop);
  }
  // Hovering over the thumb already counts as taken, even with no button down.
  return true;
}

bool RankingList::UpdateMouse() {
  if (rows.empty()) return false;
  // The thumb comes first because it sits to the right of the list's rectangle, and a running drag
  // must go on wherever the pointer is.
  if (UpdateThumbDrag()) return true;
  if (!RankingMouseIn(static_cast<float>(x), static_cast<float>(y), static_cast<float>(width),
                      static_cast<float>(height)))
    return false;
  const int hidden = RowCount() - visible;
  // One row per call, however many steps the wheel made; a positive count scrolls up. The steps
  // are cleared even at either end, so nothing else reacts to them.
  if (client::WheelSteps != 0) {
    if (client::WheelSteps < 0 && first < hidden) ++first;
    if (client::WheelSteps > 0 && first > 0) --first;
    client::WheelSteps = 0;
    Recalculate();
    return true;
  }
  // Selection happens on release. Without one the answer is false, which lets the panel pass the
  // mouse on to the preview.
  if (!ui::IsKeyRelease(ui::kKeyLeftButton)) return false;
  for (int line = 0; line < visible && first + line < RowCount(); ++line) {
    if (RankingMouseIn(static_cast<float>(LineX()), static_cast<float>(y + 21 + kRankingLineHeight * line),
                       static_cast<float>(LineWidth()), 12)) {
      selected = first + line;
      return true;
    }
  }
  return false;
}

// Only a reference is kept, so the provider must outlive the panel.
CNewUIRankingPanel::CNewUIRankingPanel(SFDataRanking& provider) : provider_(provider) {}

CNewUIRankingPanel::~CNewUIRankingPanel() {
  // manager_ is set only by Create, and the manager must still exist here if it was. The textures
  // are released only when Create loaded them.
  if (manager_ != nullptr) manager_->RemoveUIObj(this);
  if (texturesLoaded_)
    for (int32_t texture : {kRankingBackTexture, kRankingTopTexture, kRankingVipTexture, kRankingVipTexture + 1,
                            kRankingVipTexture + 2})
      assets::DeleteBitmap(texture);
}

bool CNewUIRankingPanel::Create(ui::CNewUIObjManager* manager, int x, int y) {
  if (manager == nullptr) return false;
  manager_ = manager;
  manager_->AddUIObj(kRankingPanelWindowId, this);
  const std::pair<const char*, int32_t> pictures[] = {{"Engine\\HUD\\panel_back08.tga", kRankingBackTexture},
                                                      {"Interface\\HUD\\top_back_2.tga", kRankingTopTexture},
                                                      {"Interface\\HUD\\VipLevel1.tga", kRankingVipTexture},
                                                      {"Interface\\HUD\\VipLevel2.tga", kRankingVipTexture + 1},
                                                      {"Interface\\HUD\\VipLevel3.tga", kRankingVipTexture + 2}};
  for (const auto& [path, texture] : pictures)
    assets::LoadBitmap(path, texture, ui::kKitFilterLinear, ui::kKitWrapClampToEdge, false);
  texturesLoaded_ = true;
  // The layout is chosen once here and must be known before SetPos, which places the page buttons
  // by it.
  list_.newLook = ui::GetHudLook() == 6;
  list_.visible = kRankingVisibleRows;
  list_.height = kRankingListHeight;
  list_.width = list_.newLook ? 234 : 210;
  list_.first = 0;
  list_.selected = -1;
  list_.Recalculate();
  ResetViewer();
  pages_.Create(0, 0, 0, 3);
  SetPos(x, y);
  Show(false);
  return true;
}

// Replaces the viewer with a new one, which is how an earlier class and equipment are dropped.
void CNewUIRankingPanel::ResetViewer() {
  viewer_ = MakeCharacterViewer();
  viewer_->InitModel(0);
  viewer_->SetInteractive(true);
  viewer_->SetAnimation(kRankingPreviewAction);
  viewer_->SetAngle(90.0f);
  viewer_->SetZoom(0.8f);
  viewer_->SetPosition(x_ + 268, y_ + 20);
  viewer_->SetSize(kRankingPreviewWidth, kRankingPreviewHeight);
}

void CNewUIRankingPanel::SetPos(int x, int y) {
  x_ = x;
  y_ = y;
  list_.x = x + 20;
  list_.y = y + 34;
  // The list, the preview and the pages store absolute positions, so every move of the panel has
  // to go through here.
  if (viewer_) viewer_->SetPosition(x + 268, y + 20);
  pages_.SetPos(x + (list_.newLook ? 139 : 132), y + kRankingPanelHeight - 27);
}

void CNewUIRankingPanel::SyncFromProvider() {
  if (static_cast<int64_t>(provider_.GetListVersion()) != listVersion_) {
    listVersion_ = provider_.GetListVersion();
    list_.rows.clear();
    // The rows stay owned by the provider and only their addresses are kept. A new list version
    // means the old pointers must be replaced before anyone reads them.
    for (const RankingRow& row : provider_.GetEntries()) list_.rows.push_back(&row);
    list_.first = 0;
    list_.selected = -1;
    list_.Recalculate();
    pages_.SetPageCount(provider_.GetMaxTabs());
    pages_.SetCurrent(provider_.GetCurrentTab());
    selected_ = provider_.GetSelectedIndex();
    if (IsVisible() && !list_.rows.empty())
      ClientLogWrite("[UI] ranking panel lists %d rows of tab %d\r\n", list_.RowCount(), provider_.GetCurrentTab());
  }
  if (static_cast<int64_t>(provider_.GetVersion()) != detailVersion_) {
    detailVersion_ = provider_.GetVersion();
    selected_ = provider_.GetSelectedIndex();
    const RankingPreview& preview = provider_.GetPreview();
    // A usable preview dresses the viewer. Without one the viewer is reset, unless the preview is
    // still on its way: then the old figure stays, but Render does not draw it.
    if (preview.valid && !preview.equipment.empty()) {
      viewer_->SetClass(preview.clientClass);
      std::vector<int> items;
      // 0xFFFFFFFF marks an empty slot and becomes -1; the slot is kept so that later items hold
      // their places.
      for (uint32_t value : preview.equipment) items.push_back(value == 0xFFFFFFFFu ? -1 : static_cast<int>(value));
      viewer_->SetEquipment(items);
      if (IsVisible()) ClientLogWrite("[UI] ranking panel shows the preview of row %d\r\n", selected_);
    } else if (!provider_.IsPreviewPending()) {
      ResetViewer();
    }
  }
}

void CNewUIRankingPanel::OpeningProcess() {
  pages_.SetCurrent(0);
  provider_.RequestRefresh();
  SyncFromProvider();
  // Comes after the sync, so a preview applied there is dropped and the panel opens with a plain
  // figure until the detail version moves again.
  ResetViewer();
  ClientLogWrite("[UI] ranking panel shown at %d,%d size %d,%d\r\n", static_cast<int>(static_cast<float>(x_) * client::UiScaleX),
                 static_cast<int>(static_cast<float>(y_) * client::UiScaleY),
                 static_cast<int>(static_cast<float>(kRankingPanelWidth) * client::UiScaleX),
                 static_cast<int>(static_cast<float>(kRankingPanelHeight) * client::UiScaleY));
}

bool CNewUIRankingPanel::Update() {
  SyncFromProvider();
  return true;
}

void CNewUIRankingPanel::RenderCell(int x, int y, const std::string& raw, int column, bool header) {
  ui::IKitTextRenderer& text = ui::KitText();
  const RankingColumn& c = kRankingColumns[column];
  const std::string translated = text::TranslateText(raw);
  // Text is measured in pixels while columns are in interface units: a width of 60 at scale 1.5
  // leaves 88, two being kept as a margin.
  const int fitWidth = static_cast<int>(std::floor(static_cast<float>(c.width) * client::UiScaleX)) - 2;
  const client::UiFont* base = client::UiFontNormal;
  // Measuring selects the font in the shared text renderer and leaves it there, which is why the
  // font is chosen again after the fit and reset after drawing.
  const auto measure = [&](const std::string& s, int height) {
    if (height != 0 && base != nullptr) {
      if (client::UiFont* font = RankingCellFont(base->face, height, base->weight)) text.SetFontHandle(font);
    } else {
      text.SetFont(ui::kKitFontNormal);
    }
    return text.GetTextExtentPoint(s.c_str()).cx;
  };
  const RankingCellFit fit = FitRankingCellText(translated, fitWidth, base != nullptr ? base->height : 0, measure);
  if (fit.height != 0 && base != nullptr) {
    if (client::UiFont* font = RankingCellFont(base->face, fit.height, base->weight)) text.SetFontHandle(font);
  } else {
    text.SetFont(header ? ui::kKitFontBold : ui::kKitFontNormal);
  }
  const int alignment = column == 0 ? 3 : column == 3 ? 4 : 1;
  text.RenderText(x + c.offset, y, fit.text.c_str(), c.width, header ? 14 : 13, alignment);
  text.SetFont(header ? ui::kKitFontBold : ui::kKitFontNormal);
}

// index is the position in the whole list and gives the rank, so 0 shows "01"; line is the
// position on screen and gives the height.
void CNewUIRankingPanel::RenderRow(const RankingRow& row, bool selected, int index, int line) {
  const int lx = list_.x;
  const int yr = list_.y + 21 + kRankingLineHeight * line;
  char rank[16];
  std::snprintf(rank, sizeof rank, "%02d", index + 1);
  char value[100];
  std::snprintf(value, sizeof value, "%02u", row.score);
  const std::string score = ui::character::CommifyDigitsInText(value).substr(0, sizeof value - 1);
  // The same strip as the click test in RankingList::UpdateMouse; change both together, or the
  // highlighted row is not the one a click selects.
  const bool hovered = RankingMouseIn(static_cast<float>(list_.LineX()), static_cast<float>(yr),
                                      static_cast<float>(list_.LineWidth()), 12);
  ui::IKitTextRenderer& text = ui::KitText();
  if (list_.newLook) {
    ui::RenderRowBar(static_cast<float>(lx + 4), static_cast<float>(yr), 228, 12, true);
    // Selection wins over hovering. In this layout the highlight goes under the text, in the other
    // one over it.
    if (selected)
      ui::RenderRowSelected(static_cast<float>(lx + 4), static_cast<float>(yr), 228, 12, true);
    else if (hovered)
      ui::RenderRowHover(static_cast<float>(lx + 4), static_cast<float>(yr), 228, 12, true);
    RenderCell(lx, yr, rank, 0, false);
    RenderCell(lx, yr, row.name, 1, false);
    RenderCell(lx, yr, row.className, 2, false);
    RenderCell(lx, yr, score, 3, false);
    return;
  }
  ui::RenderRowBar(static_cast<float>(lx + 10), static_cast<float>(yr), 170, 12, true);
  text.RenderText(lx + 20, yr, rank, 0, 13, 8);
  text.RenderText(lx + 40, yr, row.name.c_str(), 0, 13, 1);
  text.RenderText(lx + 110, yr, row.className.c_str(), 0, 13, 8);
  text.RenderText(lx + 160, yr, score.c_str(), 0, 13, 8);
  if (selected)
    ui::RenderRowSelected(static_cast<float>(lx + 10), static_cast<float>(yr), 170, 12, true);
  else if (hovered)
    ui::RenderRowHover(static_cast<float>(lx + 10), static_cast<float>(yr), 170, 12, true);
}

void CNewUIRankingPanel::RenderList() {
  ui::IKitTextRenderer& text = ui::KitText();
  const int lx = list_.x, ly = list_.y;
  text.SetFont(ui::kKitFontBold);
  text.SetTextColor(kRankingHeaderColour);
  const std::string nameCaption = text::GetGlobalText(kRankingNameText);
  const std::string classCaption = text::GetGlobalText(kRankingClassText);
  if (list_.newLook) {
    text.SetBgColor(0);
    ui::RenderDarkPanel(static_cast<float>(lx + 4), static_cast<float>(ly + 4), 228, 14, 0.65f);
    RenderCell(lx, ly + 4, "#", 0, true);
    RenderCell(lx, ly + 4, nameCaption, 1, true);
    RenderCell(lx, ly + 4, classCaption, 2, true);
    RenderCell(lx, ly + 4, provider_.GetScoreColumn(), 3, true);
  } else {
    text.RenderText(x_ + 180, y_ + 10, RankingTitle(provider_).c_str(), 0, 0, 9);
    ui::RenderRowTab(static_cast<float>(lx + 5), static_cast<float>(ly + 5), 180, 13, true);
    // These offsets match the ones RenderRow uses for the same layout and have to move with them;
    // the new look takes both from kRankingColumns.
    text.RenderText(lx + 20, ly + 9, "#", 0, 0, 8);
    text.RenderText(lx + 40, ly + 9, nameCaption.c_str(), 0, 0, 1);
    text.RenderText(lx + 110, ly + 9, classCaption.c_str(), 0, 0, 8);
    text.RenderText(lx + 160, ly + 9, provider_.GetScoreColumn().c_str(), 0, 0, 8);
  }
  text.SetFont(ui::kKitFontNormal);
  text.SetTextColor(kRankingRowColour);
  for (int line = 0; line < list_.visible && list_.first + line < list_.RowCount(); ++line) {
    const int index = list_.first + line;
    // Marks selected_, the choice agreed with the provider, not list_.selected, which a new list
    // sets to -1.
    RenderRow(*list_.rows[static_cast<size_t>(index)], index == selected_, index, line);
  }
}

bool CNewUIRankingPanel::Render() {
  // Repeated here because the provider may have replaced its rows since the last Update, and the
  // list is about to follow its pointers.
  SyncFromProvider();
  ui::IKitDrawLayer& layer = ui::KitDraw();
  ui::IKitTextRenderer& text = ui::KitText();
  // The list and a captioned viewer change the text colours, so they are restored only after both
  // have drawn.
  const uint32_t keptColour = text.GetTextColor(), keptBack = text.GetBgColor();
  layer.EnableAlphaTest(true);
  layer.SetColor(1, 1, 1, 1);
  const float x = static_cast<float>(x_), y = static_cast<float>(y_);
  if (list_.newLook) {
    ui::RenderWindowFrame(x, y, kRankingPanelWidth, kRankingPanelHeight, RankingTitle(provider_).c_str(), true);
    ui::RenderDarkPanel(x + 22, y + 37, 234, 160, 0.35f);
    ui::RenderDarkPanel(x + 262, y + 22, 90, 198, 0.35f);
  } else {
    ui::RenderImageScaled(kRankingBackTexture, x, y, kRankingPanelWidth, kRankingPanelHeight, 0, 0, 530, 344);
  }
  pages_.Render();
  RenderList();
  layer.DisableAlphaBlend();
  layer.SetColor(1, 1, 1, 1);
  if (!provider_.IsPreviewPending()) viewer_->Render();
  text.SetTextColor(keptColour);
  text.SetBgColor(keptBack);
  return true;
}

// True means the mouse is not over the panel and others may have it; false means it was used up. A
// click on an empty part of the panel therefore does not reach what lies behind.
bool CNewUIRankingPanel::UpdateMouseEvent() {
  const float x = static_cast<float>(x_), y = static_cast<float>(y_);
  if (!RankingMouseIn(x, y, 366, kRankingPanelHeight)) return true;
  const bool overClose = list_.newLook ? RankingMouseIn(x + 343, y + 3, 12, 12) : RankingMouseIn(x + 344, y + 3.5f, 19, 19);
  if (overClose) {
    if (ui::IsKeyRelease(ui::kKeyLeftButton)) {
      if (ui::CNewUISystem* system = ui::CNewUISystem::GetInstance()) system->Hide(kRankingPanelWindowId);
    }
    return false;
  }
  const int pageBefore = pages_.GetCurrent();
  if (pages_.UpdateMouseEvent()) {
    // The provider is asked only when the page really changed. If it accepts, syncing at once puts
    // the new rows in place before the next input.
    if (pages_.GetCurrent() != pageBefore && provider_.RequestTab(pages_.GetCurrent())) SyncFromProvider();
    return false;
  }
  if (list_.UpdateMouse()) {
    // UpdateMouse also answers true for scrolling and thumb drags, so a request needs a changed,
    // valid row. selected_ is set first, so another click on that row asks for nothing.
    if (list_.selected != selected_ && list_.selected >= 0) {
      selected_ = list_.selected;
      if (provider_.SelectRow(selected_)) SyncFromProvider();
    }
    return false;
  }
  viewer_->DoMouseAction();
  return false;
}

bool CNewUIRankingPanel::UpdateKeyEvent() {
  if (IsVisible() && ui::IsKeyPress(static_cast<int>(client::platform::VK_ESCAPE))) {
    if (ui::CNewUISystem* system = ui::CNewUISystem::GetInstance()) system->Hide(kRankingPanelWindowId);
    return false;
  }
  return true;
}

// Keeps the panel's place relative to the screen centre after a size change; going through SetPos
// takes its parts along.
void CNewUIRankingPanel::Rescale(double previousWidth, double previousHeight) {
  SetPos(text::AnchorToScreen(static_cast<int>(previousWidth), x_, text::kAnchorCentreX),
         text::AnchorToScreen(static_cast<int>(previousHeight), y_, text::kAnchorCentreY));
}

void RegisterRankingPanel() {
  // The maker returns the window even when Create fails; created carries the result.
  ui::SetWindowMaker(kRankingPanelWindowId, [](ui::CNewUIObjManager* manager, bool& created) {
    auto window = std::make_unique<CNewUIRankingPanel>(SFDataRanking::Instance());
    created = window->Create(manager, text::CenterOnScreenXInt(kRankingPanelWidth),
                             text::CenterAboveHudY(kRankingPanelHeight));
    return window;
  });
}

}  // namespace qx::framework

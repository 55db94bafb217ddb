/*
 * Lays out, operates and draws the options panel from the settings catalogue. Input and drawing
 * both begin with Layout, which turns the view size, the drag offset and the catalogue into the
 * rectangles and section tops that the other methods read. HandleMouse then offers the pointer to
 * one part after another, and changes reach the settings through the setters of the catalogue's
 * items. Clicks and the wheel move a scroll target, and Render glides the page towards it. Items
 * are remembered between calls by a packed number instead of a pointer, and looked up afresh when
 * needed.
 */
#include "ui/OptionPanelLook.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/ClientWindowContext.h"
#include "app/InputState.h"
#include "assets/BitmapIdsTextures.h"
#include "assets/BitmapLoading.h"
#include "audio/AudioService.h"
#include "graphics/ScissorBox.h"
#include "platform/ClientLogWrite.h"
#include "text/LayoutCheck.h"
#include "ui/NewUISystem.h"
#include "ui/OptionWindow.h"
#include "ui/SettingsCatalog.h"
#include "ui/kit/ImageHelpers.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"

namespace qx::ui {

namespace {

constexpr int kPanelClickSound = 25;
constexpr float kPanelDesignWidth = 1010.0f, kPanelDesignHeight = 850.0f;
// The panel is as wide as a 640-unit view allows (less the 16-unit margin),
// so a three-column row holds its switches' Portuguese labels at the UI font.
constexpr float kPanelMaxWidth = 624.0f, kPanelMaxHeight = 471.28714f;
constexpr float kPanelEdge = 4.0f;
constexpr int kPanelDropRows = 8;
constexpr float kPanelDropRowHeight = 16.0f;
// A choice list's label wrapped to more lines moves its box down by this a line.
constexpr float kPanelLabelLineHeight = 13.0f;
constexpr float kPanelWheelScroll = 40.0f;
constexpr float kPanelHintLineHeight = 14.0f;
// The button row's room holds this many hint lines; a longer tip is a box.
constexpr size_t kPanelHintLines = 3;
constexpr float kPanelHintPadding = 5.0f;

// Packs red into the lowest byte and a full alpha into the highest: (255, 225, 140) becomes
// 0xFF8CE1FF.
uint32_t PanelColor(int r, int g, int b) {
  return 0xFF000000u | (static_cast<uint32_t>(b) << 16) | (static_cast<uint32_t>(g) << 8) | static_cast<uint32_t>(r);
}

void PanelFill(const OptionPanelRect& r, float cr, float cg, float cb, float ca) {
  IKitDrawLayer& layer = KitDraw();
  layer.SetColor(cr, cg, cb, ca);
  layer.ColorRect(r.x, r.y, r.w, r.h, 0.0f, 0, true);
  // The colour is layer state, so it goes back to white here; otherwise the next picture would be
  // tinted with the fill's colour.
  layer.SetColor(1, 1, 1, 1);
  layer.EnableAlphaTest(true);
}

void PanelText(float x, float y, float w, float h, const std::string& text, int align, uint32_t color, int font) {
  IKitTextRenderer& renderer = KitText();
  renderer.SetFont(font);
  renderer.SetTextColor(color);
  renderer.SetBgColor(0);
  renderer.RenderText(static_cast<int>(x), static_cast<int>(y), text.c_str(), static_cast<int>(w),
                      static_cast<int>(h), align);
}

void PanelImage(int32_t texture, const OptionPanelRect& r, float su, float sv, float sw, float sh) {
  RenderImageScaled(texture, r.x, r.y, r.w, r.h, su, sv, sw, sh);
}

bool PanelMouseIn(const OptionPanelRect& r) { return CheckMouseIn(r.x, r.y, r.w, r.h); }

bool PanelLeftHeld() { return IsKeyPress(kKeyLeftButton) || IsKeyRepeat(kKeyLeftButton); }

// Section 2, row 3, item 1 becomes 20301. The packing needs rows and items below 100, and ItemOfId
// and HandleSlider take it apart with the same factors. Ids are never negative, which leaves -1
// free to mean none.
int PanelItemId(int section, int row, int item) { return section * 10000 + row * 100 + item; }

void PanelClick() { audio::PlaySoundEffect(kPanelClickSound); }

// The index of the choice holding the value, -1 when none does.
int PanelChoiceIndex(const SettingsItem& item, int32_t value) {
  for (size_t i = 0; i < item.choices.size(); ++i)
    if (item.choices[i].value == value) return static_cast<int>(i);
  return -1;
}

void PanelSetValue(const SettingsItem& item, int32_t value, bool commit) {
  if (item.setValue) item.setValue(value, commit);
}

}  // namespace

// ---- Pictures ----

bool OptionPanelLook::IsAvailable() {
  // Loading is tried once and the outcome is kept, a failure included, so later calls cost nothing
  // and don't retry.
  if (imagesTried_) return available_;
  imagesTried_ = true;
  auto Load = [](const char* name) {
    return assets::LoadBitmapAutoIndex(name, kKitFilterLinear, kKitWrapClampToEdge, false);
  };
  settingsImage_ = Load("Interface\\CVOpt\\settings.tga");
  gmImage_ = Load("Interface\\CVOpt\\gm.tga");
  gwImage_ = Load("Interface\\CVOpt\\gw.tga");
  tabsImage_ = Load("Interface\\CVOpt\\tabs.tga");
  comboImage_ = Load("Interface\\CVOpt\\combo.tga");
  buttonsImage_ = Load("Interface\\CVOpt\\cvbuttons.tga");
  // The buttons picture is left out of this test because RenderButton falls back to the tabs
  // picture without it.
  available_ = settingsImage_ != assets::BITMAP_UNKNOWN && gmImage_ != assets::BITMAP_UNKNOWN && gwImage_ != assets::BITMAP_UNKNOWN &&
               tabsImage_ != assets::BITMAP_UNKNOWN && comboImage_ != assets::BITMAP_UNKNOWN;
  return available_;
}

OptionPanelLook::~OptionPanelLook() {
  // Before the first IsAvailable call nothing was loaded, so nothing is deleted; pictures that
  // failed to load are skipped.
  for (int32_t image : {settingsImage_, gmImage_, gwImage_, tabsImage_, comboImage_, buttonsImage_})
    if (imagesTried_ && image != assets::BITMAP_UNKNOWN) assets::DeleteBitmap(image);
}

// ---- Layout ----

float OptionPanelLook::ViewWidth() const {
  // Converts window pixels to UI units: 1280 pixels at a scale of 2 are 640 units. A scale of zero
  // or less counts as 1, which avoids dividing by zero.
  const float scale = client::UiScaleX > 0.0f ? client::UiScaleX : 1.0f;
  return static_cast<float>(client::WindowPixelWidth) / scale;
}

float OptionPanelLook::ViewHeight() const {
  const float scale = client::UiScaleY > 0.0f ? client::UiScaleY : 1.0f;
  return static_cast<float>(client::WindowPixelHeight) / scale;
}

// Zero when the page fits the content area, which the callers also read as "there is nothing to
// scroll".
float OptionPanelLook::MaxScroll() const { return std::max(0.0f, contentHeight_ - content_.h); }

// Three columns start 16 units inside the content and end 26 before its right edge, clear of the
// scroll bar. At the panel's full width the content is about 393 wide and a column about 117.
// ItemPlace works out the same width for itself, so the two have to change together.
float OptionPanelLook::ColumnWidth() const { return (content_.w - 42.0f) / 3.0f; }

std::vector<std::string> OptionPanelLook::ChoiceLabelLines(const SettingsItem& item) const {
  // WrapHint measures with whatever font is set, so the font has to be chosen first. The 8 units
  // taken off the column match the width RenderItem gives these lines.
  KitText().SetFont(kKitFontNormal);
  std::vector<std::string> lines = WrapHint(item.label, ColumnWidth() - 8.0f);
  // An empty label still counts as one line, so a caller can rely on at least one entry.
  if (lines.empty()) lines.emplace_back();
  return lines;
}

// Takes the tallest wrapped label among the row's choice lists: one label of three lines adds 26
// units to the whole row. Section and row aren't checked here, so they must be valid catalogue
// indices.
float OptionPanelLook::ExtraLabelHeight(int section, int row) const {
  const SettingsRow& items = SettingsCatalog()[static_cast<size_t>(section)].rows[static_cast<size_t>(row)];
  size_t lines = 1;
  for (const SettingsItem& item : items)
    if (item.kind == kSettingsChoiceList) lines = std::max(lines, ChoiceLabelLines(item).size());
  return kPanelLabelLineHeight * static_cast<float>(lines - 1);
}

float OptionPanelLook::RowHeight(int section, int row) const {
  const SettingsRow& items = SettingsCatalog()[static_cast<size_t>(section)].rows[static_cast<size_t>(row)];
  // The tallest item decides: 20 for switches, 24 with a slider or action, 38 with choices. A
  // choice list whose label wraps to two lines makes the row 38 + 13 = 51. Layout adds up these
  // heights and ItemPlace steps by them, so drawing and hit tests agree.
  float height = 20.0f;
  for (const SettingsItem& item : items) {
    if (item.kind == kSettingsSlider || item.kind == kSettingsAction) height = std::max(height, 24.0f);
    if (item.kind == kSettingsChoiceList || item.kind == kSettingsChoiceButtons) height = std::max(height, 38.0f);
  }
  return height + ExtraLabelHeight(section, row);
}

// Recomputes everything from the current view and catalogue, so it may run several times in one
// frame. It must run before any method that reads the panel's rectangles, the section tops or the
// content height.
void OptionPanelLook::Layout(CNewUIOptionWindow& window) {
  const float viewW = ViewWidth(), viewH = ViewHeight();
  const float w = std::max(1.0f, std::min(kPanelMaxWidth, viewW - 16.0f));
  const float h = std::max(1.0f, std::min(kPanelMaxHeight, viewH - 16.0f));
  const float centreX = (viewW - w) / 2.0f, centreY = (viewH - h) / 2.0f;
  // The drag keeps the panel 4 units inside every edge.
  dragX_ = std::clamp(dragX_, kPanelEdge - centreX, std::max(kPanelEdge - centreX, viewW - w - kPanelEdge - centreX));
  dragY_ = std::clamp(dragY_, kPanelEdge - centreY, std::max(kPanelEdge - centreY, viewH - h - kPanelEdge - centreY));
  // Whole units, so that the integer place given to the window and the panel's own rectangle are
  // the same point.
  const float x = std::trunc(centreX + dragX_), y = std::trunc(centreY + dragY_);
  window.SetPlace(static_cast<int>(x), static_cast<int>(y));
  panel_ = {x, y, w, h};
  // Height and width scale separately, as the panel's largest size doesn't keep the design's
  // proportions: at full size s is about 0.554 and t about 0.618.
  const float s = h / kPanelDesignHeight, t = w / kPanelDesignWidth;
  scale_ = s;
  headerHeight_ = 140.0f * s;
  sidebar_ = {x + 50.0f * t, y + 152.0f * s, 256.0f * t, 574.0f * s};
  content_ = {x + 320.0f * t, y + 152.0f * s, 636.0f * t, 574.0f * s};
  // The 11 is half the height of a button, which centres the row on design height 798.
  buttonRowY_ = y + 798.0f * s - 11.0f;

  std::vector<SettingsSection>& catalog = SettingsCatalog();
  // Tops are measured from the start of the page, without the scroll. The first category heading
  // stands at 8 and its section at 38; with a single row of 20 that section is 50 high, so the
  // next one of the same category starts at 96.
  float at = 8.0f;
  int previous = -1;
  for (size_t i = 0; i < catalog.size(); ++i) {
    SettingsSection& section = catalog[i];
    // A heading goes in wherever the category changes, so the catalogue has to keep the sections
    // of a category together: a second run would overwrite the top stored for the first.
    // RenderContent repeats this condition.
    if (section.category != previous && section.category >= 0 && section.category < kSettingsCategoryCount) {
      categoryTop_[section.category] = at;
      at += 30.0f;
    }
    previous = section.category;
    section.top = at;
    // 24 for the title, which ItemPlace also skips before the first row, and 6 below the last row.
    float height = 24.0f + 6.0f;
    for (size_t r = 0; r < section.rows.size(); ++r) height += RowHeight(static_cast<int>(i), static_cast<int>(r));
    section.height = height;
    at += height + 8.0f;
  }
  contentHeight_ = at + 4.0f;
  // The page may have become shorter or the view taller since the last call, so both the position
  // and its target are pulled back into range.
  scrollTarget_ = std::clamp(scrollTarget_, 0.0f, MaxScroll());
  scroll_ = std::clamp(scroll_, 0.0f, MaxScroll());
}

// A section picked in the sidebar wins until the user scrolls, because near the end of the page it
// may be unable to reach the top. Otherwise the scroll position decides. Returns -1 for an empty
// catalogue.
int OptionPanelLook::CurrentSection() const {
  const std::vector<SettingsSection>& catalog = SettingsCatalog();
  if (catalog.empty()) return -1;
  if (currentSection_ >= 0 && currentSection_ < static_cast<int>(catalog.size())) return currentSection_;
  // At the end of the page the last section counts as current, even if it is too short to come up
  // to the top.
  if (MaxScroll() > 0.0f && scroll_ >= MaxScroll() - 0.5f) return static_cast<int>(catalog.size()) - 1;
  int current = 0;
  for (size_t i = 0; i < catalog.size(); ++i)
    if (catalog[i].top <= scroll_ + 24.0f) current = static_cast<int>(i);
  return current;
}

int OptionPanelLook::SelectedCategory() const {
  const int section = CurrentSection();
  // An empty catalogue gives category 0, so the sidebar still has one open.
  return section < 0 ? 0 : SettingsCatalog()[static_cast<size_t>(section)].category;
}

void OptionPanelLook::LogPlace() const {
  ClientLogWrite("> Options panel on screen at %d,%d, %d x %d; %.4f x %.4f pixels a unit.\r\n",
                 static_cast<int>(std::lround(panel_.x * client::UiScaleX)),
                 static_cast<int>(std::lround(panel_.y * client::UiScaleY)),
                 static_cast<int>(std::lround(panel_.w * client::UiScaleX)),
                 static_cast<int>(std::lround(panel_.h * client::UiScaleY)), client::UiScaleX, client::UiScaleY);
}

// Takes the page back to its top and drops anything half done, such as an open list or a held
// slider. The panel's drag offset is left alone, so it stays where the user put it.
void OptionPanelLook::Reset() {
  scrollLogPending_ = false;
  scroll_ = scrollTarget_ = 0.0f;
  wheelOnPage_ = false;
  enteredSlider_ = -1;
  currentSection_ = -1;
  dropDown_ = -1;
  activeSlider_ = -1;
  scrollDrag_ = false;
  titleDrag_ = false;
  tip_.clear();
}

bool OptionPanelLook::CloseDropDown() {
  // The result tells the caller whether a list was open to be closed.
  if (dropDown_ < 0) return false;
  dropDown_ = -1;
  return true;
}

// Works out where an item stands on the screen with the current scroll. Drawing and mouse handling
// both use it, so a change here moves the picture and its hit area together. For an index out of
// range it returns false and leaves the output untouched.
bool OptionPanelLook::ItemPlace(int section, int row, int item, OptionPanelItemPlace& out) const {
  const std::vector<SettingsSection>& catalog = SettingsCatalog();
  if (section < 0 || section >= static_cast<int>(catalog.size())) return false;
  const SettingsSection& s = catalog[static_cast<size_t>(section)];
  if (row < 0 || row >= static_cast<int>(s.rows.size())) return false;
  const SettingsRow& items = s.rows[static_cast<size_t>(row)];
  if (item < 0 || item >= static_cast<int>(items.size())) return false;
  // The section's top is a page position: adding the content's top and taking off the scroll gives
  // the screen position, and 24 skips the title.
  float rowTop = content_.y + s.top - scroll_ + 24.0f;
  for (int r = 0; r < row; ++r) rowTop += RowHeight(section, r);
  const float rowHeight = RowHeight(section, row);
  const float rowLeft = content_.x + 8.0f;
  const float rowWidth = content_.w - 26.0f;
  const float column = (content_.w - 42.0f) / 3.0f;
  out.columnWidth = column;
  out.rowWidth = rowWidth;
  const SettingsItem& it = items[static_cast<size_t>(item)];
  switch (it.kind) {
    case kSettingsSlider:
    case kSettingsAction:
      out.area = {rowLeft, rowTop, rowWidth, rowHeight};
      // The control is just the thin track, to the right of the label and the value box. Its width
      // is at least 1 because the pointer's position is divided by it.
      out.control = {rowLeft + 166.0f, rowTop + 6.0f, std::max(1.0f, rowWidth - 180.0f), 6.0f};
      break;
    case kSettingsChoiceButtons: {
      out.area = {rowLeft, rowTop, rowWidth, rowHeight};
      // The control is the first button; the others follow at its width plus 4. A row 366 wide
      // with three choices gives buttons of 118. Counting at least one choice avoids a division by
      // zero.
      const float count = static_cast<float>(std::max<size_t>(1, it.choices.size()));
      out.control = {rowLeft, rowTop + 14.0f, rowWidth / count - 4.0f, 20.0f};
      break;
    }
    case kSettingsChoiceList: {
      // Labels of the row that wrap push every box of the row down alike.
      const float left = content_.x + 16.0f + column * static_cast<float>(item);
      out.area = {left, rowTop, column, rowHeight};
      out.control = {left, rowTop + 14.0f + ExtraLabelHeight(section, row), column - 12.0f, 16.0f};
      break;
    }
    default: {
      // The last switch of a row has the free columns after it for its label.
      const float left = content_.x + 16.0f + column * static_cast<float>(item);
      // A lone switch spans three columns and the second of two spans two. From a fourth item on
      // the difference is zero or less, so the width falls back to one column.
      const float span = item + 1 == static_cast<int>(items.size()) ? static_cast<float>(3 - item) : 1.0f;
      out.area = {left, rowTop, column * std::max(1.0f, span), rowHeight};
      out.control = {left, rowTop + 3.0f, 13.0f, 13.0f};
      break;
    }
  }
  return true;
}

// Unpacks the id as PanelItemId built it: 20301 gives 2, 203 % 100 = 3 and 1. A negative id, or
// one past the catalogue's current bounds, gives null. The pointer leads into the catalogue
// itself, so look it up again instead of storing it.
const SettingsItem* OptionPanelLook::ItemOfId(int id) const {
  if (id < 0) return nullptr;
  const int section = id / 10000, row = id / 100 % 100, item = id % 100;
  const std::vector<SettingsSection>& catalog = SettingsCatalog();
  if (section >= static_cast<int>(catalog.size())) return nullptr;
  const SettingsSection& s = catalog[static_cast<size_t>(section)];
  if (row >= static_cast<int>(s.rows.size()) || item >= static_cast<int>(s.rows[static_cast<size_t>(row)].size()))
    return nullptr;
  return &s.rows[static_cast<size_t>(row)][static_cast<size_t>(item)];
}

// The numbers are those HandleButtons acts on: 0 is OK, 1 Cancelar, 2 Aplicar and 3 Restaurar,
// while anything else gives the close box in the header. The three on the right step by 78 and end
// 14 units before the panel's edge.
OptionPanelRect OptionPanelLook::ButtonBox(int which) const {
  switch (which) {
    case 0:
    case 1:
    case 2: return {panel_.x + panel_.w - 244.0f + 78.0f * static_cast<float>(which), buttonRowY_, 74.0f, 22.0f};
    case 3: return {panel_.x + 14.0f, buttonRowY_, 104.0f, 22.0f};
    default: return {panel_.x + panel_.w - 44.0f, panel_.y + 98.0f * scale_ - 7.0f, 14.0f, 14.0f};
  }
}

// Walks down the sidebar to the category's button: 24 a category, and for the open one 15 more for
// each of its sections plus 4. HandleSidebar and RenderSidebar walk with the same steps, so all
// three must be changed together.
OptionPanelRect OptionPanelLook::CategoryBox(int category) const {
  float y = sidebar_.y + 8.0f;
  const int selected = SelectedCategory();
  for (int c = 0; c < category; ++c) {
    y += 24.0f;
    if (c != selected) continue;
    for (const SettingsSection& section : SettingsCatalog())
      if (section.category == c) y += 15.0f;
    y += 4.0f;
  }
  return {sidebar_.x + 7.0f, y, sidebar_.w - 14.0f, 20.0f};
}

OptionPanelRect OptionPanelLook::ScrollTrack() const {
  return {content_.x + content_.w - 9.0f, content_.y + 4.0f, 5.0f, content_.h - 8.0f};
}

OptionPanelRect OptionPanelLook::ScrollThumb() const {
  const OptionPanelRect track = ScrollTrack();
  // The thumb takes the share of the track that the content shows of the page, but at least 24
  // units so that it can be grabbed. With 300 of 600 units visible and a track of 292 it is 146
  // high, and half way down the page it stands 73 below the track's top.
  const float height =
      std::min(track.h, std::max(24.0f, content_.h / std::max(1.0f, contentHeight_) * track.h));
  const float fraction = MaxScroll() > 0.0f ? scroll_ / MaxScroll() : 0.0f;
  return {track.x - 2.0f, track.y + (track.h - height) * fraction, 9.0f, height};
}

int32_t OptionPanelLook::SnapSliderValue(const SettingsItem& item, float fraction) {
  const int step = item.step > 0 ? item.step : 1;
  const float f = std::clamp(fraction, 0.0f, 1.0f);
  const int n = static_cast<int>(std::lround(f * static_cast<float>(item.maximum - item.minimum)));
  // Steps are counted from the minimum, and half a step is added to round to the nearest: from 0
  // to 100 in steps of 5, a fraction of 0.33 gives 33, then 35.
  const int value = item.minimum + (n + step / 2) / step * step;
  // Rounding can overshoot: from 10 to 100 in steps of 20, the full fraction gives 110, which is
  // cut to 100.
  return std::clamp(value, item.minimum, item.maximum);
}

// The stored box has no height; it is filled in here from the number of rows shown, at most eight.
// With no list open the rectangle is empty.
OptionPanelRect OptionPanelLook::DropDownList() const {
  const SettingsItem* item = ItemOfId(dropDown_);
  if (item == nullptr) return {};
  const int shown = std::min(kPanelDropRows, static_cast<int>(item->choices.size()));
  return {dropDownBox_.x, dropDownBox_.y, dropDownBox_.w, kPanelDropRowHeight * static_cast<float>(shown)};
}

int OptionPanelLook::DropDownStart(int count, int current) {
  const int shown = std::min(kPanelDropRows, count);
  // Puts the current choice near the middle of the list. Of 20 choices with 8 shown, choice 10
  // starts the list at 6, choice 1 at 0 and choice 19 at 12.
  return std::clamp(current - shown / 2, 0, std::max(0, count - shown));
}

// ---- Input ----

bool OptionPanelLook::HandleMouse(CNewUIOptionWindow& window) {
  Layout(window);
  const float mx = client::PointerX, my = client::PointerY;
  // The foot's buttons click on the release of a press that began over them.
  int clicked = -1;
  // The arms are updated on each call, before any early return, so that they also see presses and
  // releases made during a drag. A click found while something else holds the mouse is dropped.
  for (int b = 0; b < kPanelButtonCount; ++b)
    if (buttonArms_[static_cast<size_t>(b)].Update(PanelMouseIn(ButtonBox(b)))) clicked = b;
  // 1. The title drag.
  if (titleDrag_) {
    if (PanelLeftHeld()) {
      dragX_ += mx - lastMouseX_;
      dragY_ += my - lastMouseY_;
      // The last pointer position moves on even when Layout stops the panel at an edge, so the
      // panel follows again as soon as the pointer turns back.
      lastMouseX_ = mx, lastMouseY_ = my;
      Layout(window);
    } else {
      titleDrag_ = false;
    }
    return false;
  }
  // The strip ends 80 units before the panel's right edge, while the close box starts 44 before
  // it, so pressing that box doesn't start a drag.
  if (IsKeyPress(kKeyLeftButton) &&
      PanelMouseIn({panel_.x + 30.0f, panel_.y, panel_.w - 110.0f, headerHeight_ * 0.62f})) {
    titleDrag_ = true;
    lastMouseX_ = mx, lastMouseY_ = my;
    return false;
  }
  if (dropDown_ >= 0) return HandleDropDown(window);
  if (activeSlider_ >= 0) return HandleSlider();
  if (clicked >= 0 && HandleButtons(window, clicked)) return false;
  if (IsKeyPress(kKeyLeftButton) && HandleSidebar()) return false;
  if (PanelMouseIn(content_) && HandleContent()) return false;
  // Input over the panel that no control used is still reported as taken.
  return !PanelMouseIn(panel_);
}

bool OptionPanelLook::HandleDropDown(CNewUIOptionWindow& /*window*/) {
  const SettingsItem* item = ItemOfId(dropDown_);
  // The id no longer leads to an item, so the list is closed instead of reading a missing one.
  if (item == nullptr) {
    dropDown_ = -1;
    return false;
  }
  const int count = static_cast<int>(item->choices.size());
  const int shown = std::min(kPanelDropRows, count);
  const OptionPanelRect list = DropDownList();
  if (client::WheelSteps != 0 && PanelMouseIn(list)) {
    // One row a call, whatever the number of wheel steps. The upper bound stops the list at its
    // last full set of rows, and the wheel is then set to zero to mark it as used.
    dropDownFirst_ = std::clamp(dropDownFirst_ + (client::WheelSteps < 0 ? 1 : -1), 0, std::max(0, count - shown));
    client::WheelSteps = 0;
    return false;
  }
  if (!IsKeyPress(kKeyLeftButton)) return false;
  for (int r = 0; r < shown; ++r) {
    const OptionPanelRect row = {list.x, list.y + kPanelDropRowHeight * static_cast<float>(r), list.w,
                                 kPanelDropRowHeight};
    if (!PanelMouseIn(row)) continue;
    const int choice = dropDownFirst_ + r;
    if (choice < count) PanelSetValue(*item, item->choices[static_cast<size_t>(choice)].value, true);
    break;
  }
  // Any press closes the list, whether it hit a row or fell outside; only a hit sets a value.
  dropDown_ = -1;
  PanelClick();
  return false;
}

// Runs while a slider is held, wherever the pointer goes. Values are passed on uncommitted during
// the drag, and the last one is sent once more with commit set when the button is let go.
bool OptionPanelLook::HandleSlider() {
  const SettingsItem* item = ItemOfId(activeSlider_);
  OptionPanelItemPlace place;
  if (item == nullptr ||
      !ItemPlace(activeSlider_ / 10000, activeSlider_ / 100 % 100, activeSlider_ % 100, place)) {
    activeSlider_ = -1;
    return false;
  }
  if (PanelLeftHeld()) {
    const int value = SnapSliderValue(*item, (client::PointerX - place.control.x) / place.control.w);
    // The setter is called only when the snapped value differs, not on each call with the button
    // held.
    if (value != item->Value()) PanelSetValue(*item, value, false);
    return false;
  }
  PanelSetValue(*item, item->Value(), true);
  activeSlider_ = -1;
  return false;
}

bool OptionPanelLook::HandleButtons(CNewUIOptionWindow& window, int button) {
  // OK and the close box only hide the window here: the items' setters have already been called as
  // the user made the changes.
  if (button == 4 || button == 0) {
    PanelClick();
    window.Hide();
    return true;
  }
  if (button == 1) {
    PanelClick();
    // The changes are taken back before the window is hidden.
    window.RevertChanges();
    window.Hide();
    return true;
  }
  if (button == 2) {
    // Nothing changed: no packet and no sound.
    if (!window.IsDirty()) return true;
    PanelClick();
    const WindowSystemHooks& hooks = GetWindowSystemHooks();
    // The hook may be unset. The new snapshot is taken after it has run, so the saved state
    // becomes the one later changes are compared with.
    if (hooks.saveGameOptions) hooks.saveGameOptions();
    window.TakeSnapshot();
    return true;
  }
  if (button == 3) {
    PanelClick();
    window.RestoreDefaults();
    return true;
  }
  return false;
}

bool OptionPanelLook::HandleSidebar() {
  if (!PanelMouseIn(sidebar_)) return false;
  const std::vector<SettingsSection>& catalog = SettingsCatalog();
  // Read once, before the loop: the walk has to follow the sidebar as it was drawn, with the
  // sections of this category unfolded.
  const int selected = SelectedCategory();
  float y = sidebar_.y + 8.0f;
  for (int c = 0; c < kSettingsCategoryCount; ++c) {
    if (PanelMouseIn({sidebar_.x + 7.0f, y, sidebar_.w - 14.0f, 20.0f})) {
      for (size_t i = 0; i < catalog.size(); ++i)
        if (catalog[i].category == c) {
          // The category's first section is pinned as current at once, so the sidebar shows the
          // choice while the page is still gliding there.
          currentSection_ = static_cast<int>(i);
          break;
        }
      // Only the target moves; Render does the gliding. The heading comes to rest 4 units below
      // the content's top, unless the end of the page stops it earlier.
      scrollTarget_ = std::clamp(categoryTop_[c] - 4.0f, 0.0f, MaxScroll());
      scrollLogPending_ = true;
      PanelClick();
      return true;
    }
    y += 24.0f;
    // Just the open category has section lines below its button, so the others add no more height.
    if (c != selected) continue;
    for (size_t i = 0; i < catalog.size(); ++i) {
      if (catalog[i].category != c) continue;
      if (PanelMouseIn({sidebar_.x + 6.0f, y, sidebar_.w - 12.0f, 14.0f})) {
        currentSection_ = static_cast<int>(i);
        scrollTarget_ = std::clamp(catalog[i].top - 6.0f, 0.0f, MaxScroll());
        scrollLogPending_ = true;
        PanelClick();
        return true;
      }
      y += 15.0f;
    }
    y += 4.0f;
  }
  return false;
}

int OptionPanelLook::SliderAt(float x, float y) const {
  // Takes a point instead of the current pointer, because FollowPointerOverSliders also asks about
  // the previous position. The right and bottom edges don't belong to the rectangle.
  const auto in = [x, y](const OptionPanelRect& r) { return x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h; };
  // Rows scrolled out of the content still have a place on the screen, so a point outside the
  // content is ruled out first.
  if (!in(content_)) return -1;
  const std::vector<SettingsSection>& catalog = SettingsCatalog();
  for (size_t s = 0; s < catalog.size(); ++s)
    for (size_t r = 0; r < catalog[s].rows.size(); ++r)
      for (size_t i = 0; i < catalog[s].rows[r].size(); ++i) {
        if (catalog[s].rows[r][i].kind != kSettingsSlider) continue;
        OptionPanelItemPlace place;
        ItemPlace(static_cast<int>(s), static_cast<int>(r), static_cast<int>(i), place);
        if (in(place.area)) return PanelItemId(static_cast<int>(s), static_cast<int>(r), static_cast<int>(i));
      }
  return -1;
}

// Decides whether the wheel may change the slider under the pointer: it may only after the pointer
// itself moved onto it with the page at rest. If the page brings slider 20301 under a still
// pointer, the old and new positions both find 20301, so it isn't entered and the wheel goes on
// scrolling.
void OptionPanelLook::FollowPointerOverSliders() {
  // Where the pointer stood before, over the page as it lies now: the same
  // slider there means the pointer did not move onto the one under it.
  const int under = SliderAt(client::PointerX, client::PointerY);
  const int before = SliderAt(sliderPointerX_, sliderPointerY_);
  if (under != before && scroll_ == scrollTarget_) enteredSlider_ = under;
  else if (under != enteredSlider_) enteredSlider_ = -1;
  // Stored after both lookups, ready for the next call's comparison.
  sliderPointerX_ = client::PointerX;
  sliderPointerY_ = client::PointerY;
}

// Returns true when something in the content used the input. The scroll bar goes first, then the
// item under the pointer, and a wheel turn that no slider took scrolls the page.
bool OptionPanelLook::HandleContent() {
  const bool press = IsKeyPress(kKeyLeftButton);
  FollowPointerOverSliders();
  // A press or a move of more than 2 units ends the page's hold on the wheel; a smaller tremble of
  // the hand doesn't.
  if (wheelOnPage_ && (press || std::fabs(client::PointerX - wheelPageX_) > 2.0f ||
                       std::fabs(client::PointerY - wheelPageY_) > 2.0f))
    wheelOnPage_ = false;
  // While the page scrolls (still gliding, or its last turn with the pointer at rest) the wheel stays with it.
  const bool pageScrolling = wheelOnPage_ || scroll_ != scrollTarget_;
  // The scrollbar's thumb drag.
  if (MaxScroll() > 0.0f) {
    const OptionPanelRect track = ScrollTrack();
    const OptionPanelRect thumb = ScrollThumb();
    const OptionPanelRect grab = {track.x - 2.0f, track.y, 9.0f, track.h};
    if (press && PanelMouseIn(grab)) {
      scrollDrag_ = true;
      // On the thumb, the point where it was caught stays under the pointer. Elsewhere on the
      // track half the thumb's height is used, so its middle jumps to the pointer.
      scrollGrab_ = PanelMouseIn(thumb) ? client::PointerY - thumb.y : thumb.h / 2.0f;
    }
    if (scrollDrag_) {
      if (!PanelLeftHeld()) {
        scrollDrag_ = false;
        return true;
      }
      // The thumb may fill the whole track, so the divisor is kept at 1 or more.
      const float room = std::max(1.0f, track.h - thumb.h);
      const float fraction = std::clamp((client::PointerY - scrollGrab_ - track.y) / room, 0.0f, 1.0f);
      // Both values are set, so the page follows the thumb directly without gliding.
      scroll_ = scrollTarget_ = fraction * MaxScroll();
      // Scrolling by hand drops the section picked in the sidebar, and the current one is again
      // found from the position.
      currentSection_ = -1;
      return true;
    }
  }
  const std::vector<SettingsSection>& catalog = SettingsCatalog();
  for (size_t s = 0; s < catalog.size(); ++s)
    for (size_t r = 0; r < catalog[s].rows.size(); ++r)
      for (size_t i = 0; i < catalog[s].rows[r].size(); ++i) {
        const SettingsItem& item = catalog[s].rows[r][i];
        OptionPanelItemPlace place;
        const int id = PanelItemId(static_cast<int>(s), static_cast<int>(r), static_cast<int>(i));
        // The result isn't checked, since the indices come straight from the catalogue's own
        // loops.
        ItemPlace(static_cast<int>(s), static_cast<int>(r), static_cast<int>(i), place);
        if (!PanelMouseIn(place.area)) continue;
        switch (item.kind) {
          case kSettingsSwitch:
            // This break leaves the switch statement, not the loops, so a wheel turn over the item
            // still reaches the page scroll at the end.
            if (!press) break;
            if (item.setSwitch) {
              item.setSwitch(!item.SwitchOn());
              // The state is read again after the setter, so the log shows what the option now
              // reports rather than what was asked for.
              ClientLogWrite("> Option \"%s\" set to %d.\r\n", item.label.c_str(), item.SwitchOn() ? 1 : 0);
            }
            PanelClick();
            return true;
          case kSettingsSlider: {
            // The area to press is larger than the 6-unit track: 6 units more at either end and 18
            // high, which makes room for the knob at both limits.
            const OptionPanelRect hit = {place.control.x - 6.0f, place.area.y, place.control.w + 12.0f, 18.0f};
            if (press && PanelMouseIn(hit)) {
              // From the next call on HandleSlider has the drag, until the button is released.
              activeSlider_ = id;
              const int value = SnapSliderValue(item, (client::PointerX - place.control.x) / place.control.w);
              if (value != item.Value()) PanelSetValue(item, value, false);
              PanelClick();
              return true;
            }
            // Four things must hold: the wheel turned, the page isn't scrolling, the pointer
            // entered this slider, and it is the item being looked at. Otherwise the turn falls
            // through to the page.
            if (client::WheelSteps != 0 && !pageScrolling && enteredSlider_ == id) {
              const int step = item.step > 0 ? item.step : 1;
              const int value =
                  std::clamp(item.Value() + (client::WheelSteps > 0 ? step : -step), item.minimum, item.maximum);
              client::WheelSteps = 0;
              // Committed at once, since a wheel turn has no release that could do it later.
              PanelSetValue(item, value, true);
              return true;
            }
            break;
          }
          case kSettingsChoiceList:
            if (!press || !PanelMouseIn(place.control) || item.choices.empty()) break;
            dropDown_ = id;
            {
              // Under its box; over it when the content's bottom (and the
              // buttons under it) would cut the list and the room above holds it.
              const float height =
                  kPanelDropRowHeight * static_cast<float>(std::min(kPanelDropRows, static_cast<int>(item.choices.size())));
              float top = place.area.y + 31.0f;
              if (top + height > content_.y + content_.h && place.control.y - height >= content_.y)
                top = place.control.y - height;
              // The height stays zero; DropDownList works it out from the choices.
              dropDownBox_ = {place.control.x, top, place.control.w, 0.0f};
            }
            dropDownFirst_ = DropDownStart(static_cast<int>(item.choices.size()),
                                           std::max(0, PanelChoiceIndex(item, item.Value())));
            PanelClick();
            return true;
          case kSettingsChoiceButtons:
            if (!press) break;
            for (size_t c = 0; c < item.choices.size(); ++c) {
              const OptionPanelRect button = {place.control.x + (place.control.w + 4.0f) * static_cast<float>(c),
                                              place.control.y, place.control.w, place.control.h};
              // A press in the 4-unit gap between two buttons changes nothing.
              if (!PanelMouseIn(button)) continue;
              PanelSetValue(item, item.choices[c].value, true);
              PanelClick();
              return true;
            }
            break;
          default:
            // Other kinds act through their callback, and a press without one is left unused.
            if (press && item.action) {
              item.action();
              PanelClick();
              return true;
            }
            break;
        }
      }
  if (client::WheelSteps != 0) {
    // Turning the wheel down moves the target 40 units further, one move a call. The target is
    // moved rather than the position, so quick turns add up during the glide.
    scrollTarget_ = std::clamp(scrollTarget_ + (client::WheelSteps < 0 ? kPanelWheelScroll : -kPanelWheelScroll), 0.0f,
                               MaxScroll());
    client::WheelSteps = 0;
    currentSection_ = -1;
    wheelOnPage_ = true;
    wheelPageX_ = client::PointerX;
    wheelPageY_ = client::PointerY;
    scrollLogPending_ = true;
    return true;
  }
  return false;
}

// ---- Drawing ----

void OptionPanelLook::Render(CNewUIOptionWindow& window) {
  Layout(window);
  // Covers 35% of the remaining way on each call: 40 units left become 26, then 16.9, and the page
  // arrives on the eleventh call.
  scroll_ += (scrollTarget_ - scroll_) * 0.35f;
  // The approach alone would take ever smaller steps, so it is ended here. Other code tests the
  // two values for equality to know that the page is at rest.
  if (std::fabs(scrollTarget_ - scroll_) < 0.5f) scroll_ = scrollTarget_;
  // A jump of the sidebar or a turn of the wheel is reported once it is over.
  if (scrollLogPending_ && scroll_ == scrollTarget_) {
    scrollLogPending_ = false;
    ClientLogWrite("> Options panel scrolled to section %d.\r\n", CurrentSection());
    if (scroll_ > 0.0f && scroll_ >= MaxScroll()) ClientLogWrite("> Options panel scrolled to its end.\r\n");
  }
  // Emptied before the content is drawn; the item under the pointer fills it again.
  tip_.clear();
  IKitDrawLayer& layer = KitDraw();
  layer.EnableAlphaTest(true);
  layer.SetColor(1, 1, 1, 1);
  const float s = scale_;
  PanelImage(settingsImage_, panel_, 0, 0, kPanelDesignWidth, kPanelDesignHeight);
  // The literal is split before "es" because a hex escape takes in all the hex digits that follow,
  // and "e" is one.
  PanelText(panel_.x, panel_.y + 62.0f * s - 7.0f, panel_.w, 14, "Configura\xC3\xA7\xC3\xB5" "es", 3,
            PanelColor(225, 228, 235), kKitFontTitle);
  const OptionPanelRect close = ButtonBox(4);
  PanelImage(gmImage_, close, 433, PanelMouseIn(close) ? 409.0f : 382.0f, 24, 24);
  RenderSidebar();
  RenderContent();
  RenderScrollbar();
  RenderDropDown();
  RenderButtons(window);
  if (!tip_.empty()) RenderHint();
  layer.SetColor(1, 1, 1, 1);
  layer.DisableAlphaBlend();
}

// Fills each line with as many words as fit and returns no lines for an empty text. The caller
// must set the font first, as the measuring uses the current one.
std::vector<std::string> OptionPanelLook::WrapHint(const std::string& tip, float width) {
  const float scale = client::UiScaleX > 0.0f ? client::UiScaleX : 1.0f;
  const auto fits = [&](const std::string& line) {
    // The renderer measures in pixels while the width is in UI units, hence the division.
    return static_cast<float>(KitText().GetTextExtentPoint(line.c_str()).cx) / scale <= width;
  };
  std::vector<std::string> lines;
  std::string line;
  size_t at = 0;
  while (at < tip.size()) {
    const size_t space = tip.find(' ', at);
    const std::string word = tip.substr(at, space == std::string::npos ? std::string::npos : space - at);
    at = space == std::string::npos ? tip.size() : space + 1;
    if (word.empty()) continue;
    const std::string longer = line.empty() ? word : line + " " + word;
    // A word that is wider than the line is placed on its own and not broken, so such a line can
    // be longer than the width asked for.
    if (line.empty() || fits(longer)) {
      line = longer;
    } else {
      lines.push_back(line);
      line = word;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

// The hint line stands between "Restaurar padr\xC3\xA3o" and "OK"; a tip
// wider than that gap wraps at its spaces into lines centred on the button
// row, which the room under the content and under the buttons holds for
// three lines. A longer tip would climb over the content's lines: it is
// drawn as a box of its own by the hovered item instead.
void OptionPanelLook::RenderHint() {
  // The gap starts 6 units after the restore button, which ends at 118, and stops 6 before OK.
  const float left = panel_.x + 124.0f, width = ButtonBox(0).x - 6.0f - left;
  KitText().SetFont(kKitFontNormal);
  const std::vector<std::string> lines = WrapHint(tip_, width);
  if (lines.size() > kPanelHintLines) {
    RenderHintBox();
    return;
  }
  const float count = static_cast<float>(lines.size());
  const float top = lines.size() <= 1 ? buttonRowY_ + 4.0f : buttonRowY_ + 11.0f - kPanelHintLineHeight * count / 2.0f;
  for (size_t i = 0; i < lines.size(); ++i)
    PanelText(left, top + kPanelHintLineHeight * static_cast<float>(i), width, 14, lines[i], 1,
              PanelColor(165, 170, 182), kKitFontNormal);
}

// The width must match the one HintBoxLines wraps to, or the text would run past the frame.
OptionPanelRect OptionPanelLook::HintBox(size_t lineCount) const {
  const float viewW = ViewWidth(), viewH = ViewHeight();
  const float w = std::max(1.0f, std::min(content_.w - 26.0f, viewW - 2.0f * kPanelEdge));
  const float h = kPanelHintLineHeight * static_cast<float>(lineCount) + 2.0f * kPanelHintPadding;
  // Under the hovered item where the view has room, else over it; always inside the view.
  float y = tipArea_.y + tipArea_.h + 2.0f;
  // In a view 480 high, four lines make a box of 66. Under an item that ends at 430 it would reach
  // 498, past the limit of 476, so it goes above: with the item's top at 410 it starts at 342.
  if (y + h > viewH - kPanelEdge) y = tipArea_.y - 2.0f - h;
  y = std::clamp(y, kPanelEdge, std::max(kPanelEdge, viewH - kPanelEdge - h));
  const float x = std::clamp(content_.x + 8.0f, kPanelEdge, std::max(kPanelEdge, viewW - kPanelEdge - w));
  return {x, y, w, h};
}

std::vector<std::string> OptionPanelLook::HintBoxLines() const {
  KitText().SetFont(kKitFontNormal);
  return WrapHint(tip_, std::max(1.0f, std::min(content_.w - 26.0f, ViewWidth() - 2.0f * kPanelEdge)) -
                            2.0f * kPanelHintPadding);
}

void OptionPanelLook::RenderHintBox() {
  const std::vector<std::string> lines = HintBoxLines();
  const OptionPanelRect box = HintBox(lines.size());
  IKitDrawLayer& layer = KitDraw();
  // Flushed before and after the back, which keeps it over what was drawn earlier and under the
  // text that follows.
  layer.Flush();
  PanelFill(box, 0.05f, 0.06f, 0.08f, 0.97f);
  PanelFill({box.x, box.y, box.w, 1.0f}, 0.55f, 0.47f, 0.3f, 1.0f);
  PanelFill({box.x, box.y + box.h - 1.0f, box.w, 1.0f}, 0.55f, 0.47f, 0.3f, 1.0f);
  PanelFill({box.x, box.y, 1.0f, box.h}, 0.55f, 0.47f, 0.3f, 1.0f);
  PanelFill({box.x + box.w - 1.0f, box.y, 1.0f, box.h}, 0.55f, 0.47f, 0.3f, 1.0f);
  layer.Flush();
  // Its lines cover the content's under its back: the check keeps them apart from the window's.
  text::LayoutWindowScope layout(text::LayoutCheckOn() ? text::LayoutWindowName() + "/help" : std::string());
  const float textWidth = box.w - 2.0f * kPanelHintPadding;
  for (size_t i = 0; i < lines.size(); ++i)
    PanelText(box.x + kPanelHintPadding, box.y + kPanelHintPadding + kPanelHintLineHeight * static_cast<float>(i),
              textWidth, 14, lines[i], 1, PanelColor(205, 210, 220), kKitFontNormal);
}

void OptionPanelLook::RenderButton(const OptionPanelRect& box, const char* text, bool disabled, bool selected) {
  // The selected look ignores the pointer and the disabled flag for its picture.
  if (selected) {
    if (buttonsImage_ != assets::BITMAP_UNKNOWN)
      PanelImage(buttonsImage_, box, 120, 44, 120, 44);
    else
      PanelImage(tabsImage_, box, 361, 0, 117, 42);
  } else {
    const bool over = PanelMouseIn(box);
    // The states are rows of one picture, 40 apart. Disabled comes first, so a greyed button shows
    // neither hover nor press.
    const float v = disabled ? 377.0f : over && PanelLeftHeld() ? 337.0f : over ? 297.0f : 257.0f;
    PanelImage(gmImage_, box, 1, v, 154, 38);
  }
  PanelText(box.x, box.y + (box.h - 12.0f) / 2.0f, box.w, 12, text, 3,
            disabled ? PanelColor(120, 120, 125) : PanelColor(235, 238, 245), kKitFontNormal);
}

void OptionPanelLook::RenderSidebar() {
  const std::vector<SettingsSection>& catalog = SettingsCatalog();
  const int selected = SelectedCategory();
  const int current = CurrentSection();
  // Steps down exactly as HandleSidebar does, so that what is drawn is also what can be pressed.
  float y = sidebar_.y + 8.0f;
  for (int c = 0; c < kSettingsCategoryCount; ++c) {
    RenderButton({sidebar_.x + 7.0f, y, sidebar_.w - 14.0f, 20.0f}, SettingsCategoryName(c), false, c == selected);
    y += 24.0f;
    if (c != selected) continue;
    for (size_t i = 0; i < catalog.size(); ++i) {
      if (catalog[i].category != c) continue;
      const bool over = PanelMouseIn({sidebar_.x + 6.0f, y, sidebar_.w - 12.0f, 14.0f});
      const bool isCurrent = static_cast<int>(i) == current;
      PanelText(sidebar_.x + 12.0f, y, sidebar_.w - 18.0f, 14, catalog[i].title, 1,
                isCurrent ? PanelColor(255, 255, 255) : over ? PanelColor(240, 240, 245) : PanelColor(195, 198, 205),
                isCurrent ? kKitFontBold : kKitFontNormal);
      y += 15.0f;
    }
    y += 4.0f;
  }
}

void OptionPanelLook::RenderContent() {
  IKitDrawLayer& layer = KitDraw();
  // Flushed before the clip changes, so that drawing queued so far isn't cut by the content's
  // edges.
  layer.Flush();
  const client::graphics::ScissorBox before = client::graphics::GetScissorBox();
  client::graphics::ScissorBox clip;
  clip.enabled = true;
  clip.x = static_cast<int>(content_.x * client::UiScaleX);
  clip.width = static_cast<int>(content_.w * client::UiScaleX);
  clip.height = static_cast<int>(content_.h * client::UiScaleY);
  // The box is given in pixels with its y counted from the window's bottom: in a window 960 high
  // at a scale of 2, content from 100 to 400 gives 960 - 800 = 160.
  clip.y = static_cast<int>(static_cast<float>(client::WindowPixelHeight) - (content_.y + content_.h) * client::UiScaleY);
  client::graphics::SetScissorBox(clip);
  // Rows glide past the content's edges as the page scrolls.
  const text::LayoutScrolledViewScope scrolled;

  const float bottom = content_.y + content_.h;
  int previous = -1;
  const std::vector<SettingsSection>& catalog = SettingsCatalog();
  for (size_t s = 0; s < catalog.size(); ++s) {
    const SettingsSection& section = catalog[s];
    if (section.category != previous && section.category >= 0 && section.category < kSettingsCategoryCount) {
      const float top = content_.y + categoryTop_[section.category] - scroll_;
      if (top + 22.0f > content_.y && top < bottom) {
        const OptionPanelRect plate = {content_.x + 8.0f + (content_.w - 26.0f - 120.0f) / 2.0f, top, 120.0f, 22.0f};
        PanelImage(gmImage_, plate, 457, 346, 172, 30);
        if (plate.y + 5.0f + KitLineStep(12.0f, kKitFontBold) > content_.y)
          PanelText(plate.x, plate.y + 5.0f, plate.w, 12, SettingsCategoryName(section.category), 3,
                    PanelColor(235, 238, 245), kKitFontBold);
      }
    }
    // Must come before the skip below, or a hidden section would leave the old category here and
    // the next one would draw its heading again.
    previous = section.category;
    const float top = content_.y + section.top - scroll_;
    // Sections wholly above or below the content are skipped, with their items.
    if (top + section.height < content_.y || top > bottom) continue;
    PanelFill({content_.x + 8.0f, top, content_.w - 26.0f, section.height}, 0, 0, 0, 0.28f);
    PanelImage(gmImage_, {content_.x + 8.0f, top, content_.w - 26.0f, 19.0f}, 3, 3, 404, 34);
    // A title scrolled out above the content is cut away whole: not drawn, it cannot run into the panel's own.
    if (top + 3.0f + KitLineStep(14.0f, kKitFontBold) > content_.y)
      PanelText(content_.x + 28.0f, top + 3.0f, content_.w - 46.0f, 14, section.title, 1, PanelColor(235, 225, 200),
                kKitFontBold);
    for (size_t r = 0; r < section.rows.size(); ++r)
      for (size_t i = 0; i < section.rows[r].size(); ++i) {
        OptionPanelItemPlace place;
        ItemPlace(static_cast<int>(s), static_cast<int>(r), static_cast<int>(i), place);
        if (place.area.y + place.area.h < content_.y || place.area.y > bottom) continue;
        RenderItem(section.rows[r][i], place,
                   PanelItemId(static_cast<int>(s), static_cast<int>(r), static_cast<int>(i)), place.area.y);
      }
  }
  layer.Flush();
  // The earlier clip returns only after the flush, so the rows are still drawn with the content's
  // clip.
  client::graphics::SetScissorBox(before);
}

void OptionPanelLook::RenderItem(const SettingsItem& item, const OptionPanelItemPlace& place, int id, float rowTop) {
  // A partly hidden row reaches beyond the content, so the pointer must be inside both. While a
  // list is open nothing under it lights up or offers a tip.
  const bool over = PanelMouseIn(place.area) && PanelMouseIn(content_) && dropDown_ < 0;
  if (over && item.tip != nullptr) {
    tip_ = item.tip;
    // Kept with the tip because HintBox stands the box next to this area.
    tipArea_ = place.area;
  }
  const float rowLeft = content_.x + 8.0f;
  // A line scrolled out above the content is cut away whole, as the titles are.
  const auto ContentText = [this](float x, float y, float w, float h, const std::string& text, int align,
                                  uint32_t color, int font) {
    if (y + KitLineStep(h, font) > content_.y) PanelText(x, y, w, h, text, align, color, font);
  };
  switch (item.kind) {
    case kSettingsSwitch: {
      const bool on = item.SwitchOn();
      // Gives 0 or 1 when off and 3 or 4 when on, the higher one under the pointer; state 2 isn't
      // used. On and hovered reads the picture at 135 + 96 = 231.
      const int state = (on ? 3 : 0) + (over ? 1 : 0);
      PanelImage(gwImage_, place.control, 135.0f + 24.0f * static_cast<float>(state), 33, 22, 22);
      ContentText(place.control.x + 16.0f, rowTop + 2.0f, place.area.w - 18.0f, 14, item.label, 1,
                over ? PanelColor(255, 255, 255) : PanelColor(220, 222, 228), kKitFontNormal);
      break;
    }
    case kSettingsSlider: {
      const int value = item.Value();
      ContentText(rowLeft + 8.0f, rowTop + 3.0f, 104, 14, item.label, 1, PanelColor(220, 222, 228), kKitFontNormal);
      const OptionPanelRect valueBox = {rowLeft + 118.0f, rowTop + 2.0f, 42.0f, 16.0f};
      PanelImage(gmImage_, valueBox, 160, 260, 84, 36);
      ContentText(valueBox.x, valueBox.y + 2.0f, valueBox.w, 12, item.FormatValue(value), 3, PanelColor(240, 240, 245),
                kKitFontNormal);
      const OptionPanelRect& track = place.control;
      PanelImage(gwImage_, track, 14, 58, 200, 11);
      const float fraction = std::clamp(
          static_cast<float>(value - item.minimum) / static_cast<float>(std::max(1, item.maximum - item.minimum)), 0.0f,
          1.0f);
      PanelFill({track.x + 1.0f, track.y + 1.0f, (track.w - 2.0f) * fraction, 4.0f}, 0.25f, 0.5f, 0.85f, 0.6f);
      const bool hot = activeSlider_ == id || over;
      // Taking off half the knob's size centres it on the value's point and on the middle of the
      // 6-unit track.
      PanelImage(gwImage_, {track.x + track.w * fraction - 5.0f, track.y + 3.0f - 7.5f, 10.0f, 15.0f}, hot ? 43.0f : 15.0f,
                 70, 26, 36);
      break;
    }
    case kSettingsChoiceList: {
      const std::vector<std::string> lines = ChoiceLabelLines(item);
      for (size_t i = 0; i < lines.size(); ++i)
        ContentText(place.area.x, rowTop + kPanelLabelLineHeight * static_cast<float>(i), place.columnWidth - 8.0f, 13,
                  lines[i], 1, PanelColor(210, 212, 220), kKitFontNormal);
      const bool hot = dropDown_ == id || (PanelMouseIn(place.control) && dropDown_ < 0);
      // The box, a gap of 2 and the 16-unit arrow add up to the column less 12, which is the width
      // of the control that takes the press.
      const OptionPanelRect box = {place.control.x, place.control.y, place.columnWidth - 30.0f, 16.0f};
      const float v = hot ? 409.0f : 382.0f;
      PanelImage(gmImage_, box, 168, v, 92, 24);
      PanelImage(gmImage_, {box.x + box.w + 2.0f, box.y, 16.0f, 16.0f}, 293, v, 23, 24);
      if (!item.choices.empty()) {
        const int at = PanelChoiceIndex(item, item.Value());
        // A value that no choice holds is shown as a dash.
        ContentText(box.x, box.y + 2.0f, box.w, 12, at < 0 ? "-" : item.choices[static_cast<size_t>(at)].label, 3,
                  PanelColor(240, 242, 248), kKitFontNormal);
      }
      break;
    }
    case kSettingsChoiceButtons: {
      ContentText(rowLeft + 8.0f, rowTop, place.rowWidth - 16.0f, 13, item.label, 1, PanelColor(210, 212, 220),
                kKitFontNormal);
      const int32_t value = item.Value();
      for (size_t c = 0; c < item.choices.size(); ++c) {
        // The same spacing as in HandleContent, so each picture covers the area that is pressed.
        const OptionPanelRect button = {place.control.x + (place.control.w + 4.0f) * static_cast<float>(c),
                                        place.control.y, place.control.w, place.control.h};
        // The chosen button keeps its look under the pointer; only the others show hover.
        const float v = item.choices[c].value == value ? 337.0f : PanelMouseIn(button) ? 297.0f : 257.0f;
        PanelImage(gmImage_, button, 1, v, 154, 38);
        ContentText(button.x, button.y + 4.0f, button.w, 12, item.choices[c].label, 3, PanelColor(235, 238, 245),
                  kKitFontNormal);
      }
      break;
    }
    default: break;
  }
}

void OptionPanelLook::RenderScrollbar() {
  // The same condition under which MaxScroll is zero and HandleContent ignores the bar.
  if (contentHeight_ <= content_.h) return;
  const OptionPanelRect track = ScrollTrack();
  PanelFill(track, 0.02f, 0.03f, 0.05f, 1);
  PanelImage(gmImage_, ScrollThumb(), scrollDrag_ ? 349.0f : 321.0f, 381, 25, 61);
}

void OptionPanelLook::RenderDropDown() {
  // With no list open the id is -1, which finds no item, and nothing is drawn.
  const SettingsItem* item = ItemOfId(dropDown_);
  if (item == nullptr) return;
  const int count = static_cast<int>(item->choices.size());
  const int shown = std::min(kPanelDropRows, count);
  const OptionPanelRect list = DropDownList();
  // Drawn after the content's clip was taken off, so the list may reach past the content's edge.
  PanelFill(list, 0.02f, 0.03f, 0.05f, 0.96f);
  const int current = PanelChoiceIndex(*item, item->Value());
  for (int r = 0; r < shown; ++r) {
    const int choice = dropDownFirst_ + r;
    if (choice >= count) break;
    const OptionPanelRect row = {list.x, list.y + kPanelDropRowHeight * static_cast<float>(r), list.w,
                                 kPanelDropRowHeight};
    PanelImage(comboImage_, row, 0, PanelMouseIn(row) ? 72.0f : 50.0f, 158, 21);
    const bool isCurrent = choice == current;
    PanelText(row.x, row.y + 2.0f, row.w, 12, item->choices[static_cast<size_t>(choice)].label, 3,
              isCurrent ? PanelColor(255, 225, 140) : PanelColor(220, 222, 228),
              isCurrent ? kKitFontBold : kKitFontNormal);
  }
  // The four strips lie one unit outside the list, so the frame covers none of its rows.
  PanelFill({list.x - 1.0f, list.y - 1.0f, list.w + 2.0f, 1.0f}, 0.3f, 0.42f, 0.62f, 1);
  PanelFill({list.x - 1.0f, list.y + list.h, list.w + 2.0f, 1.0f}, 0.3f, 0.42f, 0.62f, 1);
  PanelFill({list.x - 1.0f, list.y, 1.0f, list.h}, 0.3f, 0.42f, 0.62f, 1);
  PanelFill({list.x + list.w, list.y, 1.0f, list.h}, 0.3f, 0.42f, 0.62f, 1);
}

void OptionPanelLook::RenderButtons(CNewUIOptionWindow& window) {
  RenderButton(ButtonBox(0), "OK", false, false);
  RenderButton(ButtonBox(1), "Cancelar", false, false);
  // Greyed while nothing has changed, the same state in which HandleButtons ignores its click.
  RenderButton(ButtonBox(2), "Aplicar", !window.IsDirty(), false);
  // Passed as selected just to get the other button picture; it holds no state.
  RenderButton(ButtonBox(3), "Restaurar padr\xC3\xA3o", false, true);
}

}  // namespace qx::ui

/*
 * Lays out, draws and hit-tests the list of saved logins. Drawing and hit testing both build their
 * rectangles from LayoutSavedLoginList, SavedLoginRow and SavedLoginDeleteBox, so a click lands on
 * what is seen only if both get the same anchor and the same subtitle state. The screen size and
 * the mouse come from the shared CInput, the entries from the saved account list. Nothing is kept
 * between frames except the on/off switch.
 */
#include "scenes/login/SavedLoginPanel.h"

#include <algorithm>
#include <cmath>

#include "app/ClientWindowContext.h"
#include "app/UiFonts.h"
#include "audio/AudioService.h"
#include "scenes/SavedAccountList.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"
#include "world/Input.h"

namespace qx::scenes {

namespace {

constexpr int kPanelClickSound = 25;
constexpr int kLoginAlignLeft = 1;
constexpr int kLoginAlignCentre = 3;

// Entries past the tenth are neither drawn nor clickable; the panel doesn't scroll.
int EntryCount() { return std::min(GetSavedAccounts().Count(), kSavedPanelMaxRows); }

void Rect(float x, float y, float w, float h, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  ui::IKitDrawLayer& draw = ui::KitDraw();
  draw.SetColor(r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f);
  draw.ColorRect(x, y, w, h, 0.0f, 0, false);
}

// Red sits in the lowest byte and alpha in the highest: (238, 206, 138, 255) gives 0xFF8ACEEE.
uint32_t Packed(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  return static_cast<uint32_t>(r) | (static_cast<uint32_t>(g) << 8) | (static_cast<uint32_t>(b) << 16) |
         (static_cast<uint32_t>(a) << 24);
}

// Falls back to the fixed kit font while the bold UI font doesn't exist.
int TitleFont() { return client::UiFontBold != nullptr ? ui::kKitFontBold : ui::kKitFontFixed; }
int SubtitleFont() { return client::UiFontNormal != nullptr ? ui::kKitFontNormal : ui::kKitFontFixed; }

bool HasText(const char* text) { return text != nullptr && *text != '\0'; }

}  // namespace

// Hands out a reference to the one stored flag, so a caller switches the panel by assigning to the
// result.
bool& SavedLoginSwitch() {
  static bool on = true;
  return on;
}

bool HasSavedLogins() { return SavedLoginSwitch() && GetSavedAccounts().Count() > 0; }

// Works in window pixels. Three rows with a subtitle are 8 + 34 + 3 * 24 + 2 * 4 + 8 = 130 high.
SavedLoginLayout LayoutSavedLoginList(float anchorX, float anchorY, bool hasSubtitle, int entryCount) {
  SavedLoginLayout layout;
  layout.titleHeight = hasSubtitle ? 34 : 22;
  // At least one row, so that the gap term (n - 1) can't go negative for an empty list.
  const int n = std::clamp(entryCount, 1, kSavedPanelMaxRows);
  layout.width = kSavedPanelWidth;
  layout.height = static_cast<float>(kSavedPanelPadding + layout.titleHeight + n * kSavedPanelRowHeight +
                                     (n - 1) * kSavedPanelRowGap + kSavedPanelPadding);
  const world::CInput& input = world::CInput::GetInstance();
  float x = anchorX;
  float y = anchorY;
  // On a screen 800 wide, an anchor at 700 would end at 866, past 790, so x becomes 800 - 166 - 10
  // = 624. A width of 0 or less skips the test.
  if (input.width > 0 && x + kSavedPanelWidth > static_cast<float>(input.width - 10))
    x = static_cast<float>(input.width - kSavedPanelWidth - 10);
  if (input.height > 0 && y + layout.height > static_cast<float>(input.height - 14))
    y = static_cast<float>(input.height) - layout.height - 14.0f;
  // The lower limit of 8 comes after the right and bottom limits, so on a screen too small for the
  // panel the top left corner stays visible. Adding 0.5 before floor rounds to whole pixels.
  layout.x = std::floor(std::max(8.0f, x) + 0.5f);
  layout.y = std::floor(std::max(8.0f, y) + 0.5f);
  return layout;
}

// Rows are 28 apart (24 plus the gap of 4). With a title height of 22, row 1 starts 8 + 22 + 28 =
// 58 below the panel's top. The width of 150 is the panel's 166 less the padding on both sides.
PanelRect SavedLoginRow(const SavedLoginLayout& layout, int row) {
  return {layout.x + kSavedPanelPadding,
          layout.y + kSavedPanelPadding + static_cast<float>(layout.titleHeight + row * (kSavedPanelRowHeight + kSavedPanelRowGap)),
          150.0f, static_cast<float>(kSavedPanelRowHeight)};
}

// An 18-pixel square inside the row, 3 pixels from its top, bottom and right edges. It overlaps
// the row, so callers must test the box as well to tell the two apart.
PanelRect SavedLoginDeleteBox(const PanelRect& row) { return {row.x + 150.0f - 21.0f, row.y + 3.0f, 18.0f, 18.0f}; }

void DrawRectFrame(float x, float y, float w, float h, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  Rect(x, y, w, 1, r, g, b, a);
  Rect(x, y + h - 1, w, 1, r, g, b, a);
  Rect(x, y, 1, h, r, g, b, a);
  Rect(x + w - 1, y, 1, h, r, g, b, a);
}

// The text renderer takes whole UI units, so pixels are divided by the UI scale: at a scale of
// 1.25, pixel 100 becomes unit 80. A scale of 0.01 or less counts as 1, which avoids dividing by
// zero.
void DrawPixelText(float x, float y, float w, float h, const char* text, int alignment) {
  const float sx = client::UiScaleX > 0.01f ? client::UiScaleX : 1.0f;
  const float sy = client::UiScaleY > 0.01f ? client::UiScaleY : 1.0f;
  ui::KitText().RenderText(static_cast<int>(std::lround(x / sx)), static_cast<int>(std::lround(y / sy)), text,
                           static_cast<int>(std::lround(w / sx)), static_cast<int>(std::lround(h / sy)), alignment);
}

void RenderSavedLoginList(float anchorX, float anchorY, const char* subtitle) {
  if (!HasSavedLogins()) return;
  const std::vector<SavedLogin>& entries = GetSavedAccounts().GetEntries();
  const int count = EntryCount();
  const bool hasSubtitle = HasText(subtitle);
  // The count is 1 to 10 here, because HasSavedLogins has ruled out an empty list.
  const SavedLoginLayout l = LayoutSavedLoginList(anchorX, anchorY, hasSubtitle, count);
  const world::CInput& input = world::CInput::GetInstance();

  ui::KitDraw().EnableAlphaTest(true);
  // A half-transparent shadow, 3 pixels right and down; it must be drawn first to lie under the
  // panel.
  Rect(l.x + 3, l.y + 3, l.width, l.height, 0, 0, 0, 128);
  Rect(l.x, l.y, l.width, l.height, 11, 13, 19, 232);
  Rect(l.x + 1, l.y + 1, l.width - 2, static_cast<float>(8 + l.titleHeight - 3), 18, 21, 30, 218);
  DrawRectFrame(l.x, l.y, l.width, l.height, 162, 132, 74, 235);
  DrawRectFrame(l.x + 1, l.y + 1, l.width - 2, l.height - 2, 48, 42, 32, 190);
  // The divider lies 4 pixels above the first row, whatever the title height.
  Rect(l.x + 8, l.y + 8 + static_cast<float>(l.titleHeight) - 4, l.width - 16, 1, 132, 106, 58, 175);
  for (int i = 0; i < count; ++i) {
    const PanelRect row = SavedLoginRow(l, i);
    const PanelRect box = SavedLoginDeleteBox(row);
    const bool onBox = box.Holds(input.x, input.y);
    // The box wins over its row, so only one of them lights up at a time.
    const bool onRow = row.Holds(input.x, input.y) && !onBox;
    if (onRow) {
      Rect(row.x, row.y, row.w, row.h, 30, 33, 46, 235);
      DrawRectFrame(row.x, row.y, row.w, row.h, 196, 160, 88, 235);
      Rect(row.x + 1, row.y + 1, 3, 22, 224, 184, 96, 255);
    } else {
      Rect(row.x, row.y, row.w, row.h, 17, 20, 29, 222);
      DrawRectFrame(row.x, row.y, row.w, row.h, 52, 56, 72, 185);
      Rect(row.x + 1, row.y + 1, 2, 22, 128, 104, 58, 170);
    }
    if (onBox) {
      Rect(box.x, box.y, box.w, box.h, 138, 36, 36, 225);
      DrawRectFrame(box.x, box.y, box.w, box.h, 220, 108, 100, 230);
    } else {
      Rect(box.x, box.y, box.w, box.h, 24, 26, 36, 170);
    }
  }

  // All rectangles are drawn before any text, so this change of draw state is needed just once,
  // and no row background can cover a name.
  ui::KitDraw().EnableAlphaTestWhite();
  ui::IKitTextRenderer& text = ui::KitText();
  text.SetBgColor(0);
  text.SetFont(TitleFont());
  text.SetTextColor(Packed(238, 206, 138, 255));
  DrawPixelText(l.x + 8, l.y + 7, l.width - 16, 15, "Logins Salvos", kLoginAlignLeft);
  if (hasSubtitle) {
    text.SetFont(SubtitleFont());
    text.SetTextColor(Packed(178, 166, 138, 240));
    DrawPixelText(l.x + 8, l.y + 22, l.width - 16, 13, subtitle, kLoginAlignLeft);
  }
  text.SetFont(TitleFont());
  for (int i = 0; i < count; ++i) {
    const PanelRect row = SavedLoginRow(l, i);
    const PanelRect box = SavedLoginDeleteBox(row);
    const bool onBox = box.Holds(input.x, input.y);
    const bool onRow = row.Holds(input.x, input.y) && !onBox;
    text.SetTextColor(onRow ? Packed(255, 244, 214, 255) : Packed(232, 226, 212, 255));
    // The name starts at 9 and is 150 - 33 = 117 wide, ending at 126, 3 pixels short of the delete
    // box at 129.
    DrawPixelText(row.x + 9, row.y, row.w - 33, 24, entries[static_cast<size_t>(i)].account.c_str(), kLoginAlignLeft);
    text.SetTextColor(onBox ? Packed(255, 232, 232, 255) : Packed(172, 152, 122, 225));
    DrawPixelText(box.x, row.y, 18, 24, "x", kLoginAlignCentre);
  }
  // Leaves white and the fixed font set for the next text drawn through the shared renderer.
  text.SetTextColor(0xFFFFFFFFu);
  text.SetFont(ui::kKitFontFixed);
}

// At most one of row and deleteRow is set, as an index into the saved account entries; both stay
// -1 when no row was hit.
SavedLoginHit HitTestSavedLoginList(float anchorX, float anchorY, bool hasSubtitle) {
  SavedLoginHit hit;
  if (!HasSavedLogins()) return hit;
  const int count = EntryCount();
  const SavedLoginLayout l = LayoutSavedLoginList(anchorX, anchorY, hasSubtitle, count);
  const world::CInput& input = world::CInput::GetInstance();
  const PanelRect panel{l.x, l.y, l.width, l.height};
  // Acts on the release of the left button, not on the press.
  if (!panel.Holds(input.x, input.y) || input.left.released == 0) return hit;
  // A release on the title, the padding or a gap also counts as taken, though it chooses no row.
  hit.taken = true;
  for (int i = 0; i < count; ++i) {
    const PanelRect row = SavedLoginRow(l, i);
    if (!row.Holds(input.x, input.y)) continue;
    // Tested before the row is accepted, since the box lies inside it.
    if (SavedLoginDeleteBox(row).Holds(input.x, input.y)) hit.deleteRow = i;
    else hit.row = i;
    audio::PlaySoundEffect(kPanelClickSound);
    break;
  }
  return hit;
}

}  // namespace qx::scenes

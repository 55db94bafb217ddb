/*
 * Gives five guild lists their rows: members, notices, union guilds and two castle lists. Each
 * AddText drops a row without text, cuts strings to the row's buffers and appends through
 * AppendShowTop. Drawing and clicks then come per display line: RenderRow and HandleRowMouse take
 * the line but work on the row under the list's cursor, so cursor and line must belong together.
 * The shared text renderer and draw layer keep their colour between calls, which makes the order
 * of the drawing steps matter.
 */
#include "ui/kit/GuildListBoxes.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "text/GlobalText.h"
#include "ui/kit/ClassicListNeighbours.h"
#include "ui/kit/GuildMarks.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitNeighbours.h"
#include "ui/kit/KitText.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"

namespace qx::ui {

namespace {

constexpr uint32_t GuildRgba(uint32_t r, uint32_t g, uint32_t b, uint32_t a) { return r | g << 8 | b << 16 | a << 24; }
constexpr uint32_t kGuildWhite = GuildRgba(255, 255, 255, 255);
constexpr uint32_t kGuildBlack = GuildRgba(0, 0, 0, 255);
constexpr uint32_t kGuildRowText = GuildRgba(230, 220, 200, 255);
constexpr uint32_t kGuildOfflineName = GuildRgba(140, 140, 140, 255);
constexpr uint32_t kGuildOfflineState = GuildRgba(120, 120, 120, 255);
constexpr uint32_t kGuildOnlineState = GuildRgba(150, 230, 120, 255);
// Written packed already, so it reads alpha, blue, green, red, as GuildRgba lays them out: the
// orange below is red 255, green 196, blue 0.
constexpr uint32_t kGuildServerGrey = 0xFF787878u;
constexpr uint32_t kGuildServerOrange = 0xFF00C4FFu;
constexpr uint32_t kUnionRowText = GuildRgba(230, 220, 220, 255);

void GuildText(int x, int y, const std::string& text, int boxWidth = 0, int alignment = 1) {
  IKitTextRenderer& renderer = KitText();
  renderer.SetBgColor(0);
  renderer.RenderText(x, y, text.c_str(), boxWidth, 0, alignment);
}

// The type of the fourth argument picks the overload: a uint32_t is a colour, while a plain int,
// as in (text, 0, 7), is a box width and keeps the current colour. The colour set here stays for
// later calls.
void GuildText(int x, int y, const std::string& text, uint32_t colour, int boxWidth = 0, int alignment = 1) {
  KitText().SetTextColor(colour);
  GuildText(x, y, text, boxWidth, alignment);
}

// The format must take exactly one 64-bit integer; the longest, 19 digits with a sign or 20
// without, fits the 32 bytes.
std::string Decimal(long long value, const char* format = "%lld") {
  char out[32];
  std::snprintf(out, sizeof(out), format, value);
  return out;
}

bool EmptyName(const char* text) { return text == nullptr || text[0] == '\0'; }

// The hero's record of the guild mark table; null without a hero or a record.
const GuildMarkRecord* HeroGuildRecord() {
  return world::Hero != nullptr ? FindGuildMark(world::Hero->GuildMarkIndex) : nullptr;
}

// The castle lists' dark box (and the guild list's two-part bar below it).
void CastleFrame(int x, int y, int width, int height, bool lowerBar) {
  RenderDarkListBox(x, y, width, height);
  if (lowerBar) {
    IKitDrawLayer& draw = KitDraw();
    // Both bars sit below the box, whose bottom edge is y. At width 160 the left one runs from x -
    // 1 to x + 60 and the right one from there to x + 160, the box's edge, so these offsets belong
    // to that width.
    SetPresetColor(0, 0.4f);
    draw.ColorRect(static_cast<float>(x - 1), static_cast<float>(y + 24), static_cast<float>(width - 99), 20.0f, 0.0f,
                   0, true);
    SetPresetColor(7, 0.4f);
    draw.ColorRect(static_cast<float>(x + width - 100), static_cast<float>(y + 24), static_cast<float>(width - 60),
                   20.0f, 0.0f, 0, true);
  }
  KitDraw().EnableAlphaTestWhite();
}

// Headings in the renderer's current font and colours.
void Heading(int x, int y, int number) {
  KitText().RenderText(x, y, text::GetGlobalText(number).c_str(), 0, 0, 1);
}

// A bar over a line in the colour, then opaque white.
void GuildBar(float x, float y, float w, float r, float g, float b, float a) {
  IKitDrawLayer& draw = KitDraw();
  draw.SetColor(r, g, b, a);
  draw.ColorRect(x, y, w, 13.0f, 0.0f, 0, true);
  // Without this the bar's colour would tint the next picture.
  draw.SetColor(1.0f, 1.0f, 1.0f, 1.0f);
}

}  // namespace

// ---- Members ------------------------------------------------------------------

CUINewGuildMemberListBox::CUINewGuildMemberListBox() {
  visibleLines_ = 18;
  SetPosition(466, 360);
  SetSize(157, 235);
  keyboardSelect_ = 1;
}

void CUINewGuildMemberListBox::AddText(const char* name, uint8_t number, uint8_t server, uint8_t rank) {
  if (EmptyName(name)) return;
  GUILDLIST_TEXT row;
  CopyListText(row.name, sizeof(row.name), name);
  row.number = number;
  row.server = server;
  row.rank = rank;
  AppendShowTop(row);
}

int CUINewGuildMemberListBox::RenderRow(int line) {
  const GUILDLIST_TEXT* row = CursorRow();
  if (row == nullptr) return 1;
  IKitDrawLayer& draw = KitDraw();
  IKitTextRenderer& renderer = KitText();
  draw.EnableAlphaTest(true);
  const int y = LinePosY(line);
  const float barX = static_cast<float>(x_);
  const float barY = static_cast<float>(y - 3);
  const float barW = static_cast<float>(width_) - thumbWidth_ + 1.0f;
  // The rank bar goes down first, so on a selected row the translucent highlight blends over it
  // and the text stays on top. Other rank values get no bar.
  switch (row->rank) {
    case 0x80: GuildBar(barX, barY, barW, 1.0f, 100 / 255.0f, 50 / 255.0f, 127 / 255.0f); break;
    case 0x40: GuildBar(barX, barY, barW, 1.0f, 150 / 255.0f, 80 / 255.0f, 127 / 255.0f); break;
    case 0x20: GuildBar(barX, barY, barW, 1.0f, 200 / 255.0f, 100 / 255.0f, 127 / 255.0f); break;
    default: break;
  }
  const bool selected = IsSelectedLine(line);
  const bool offline = row->server == kGuildMemberOffline;
  if (selected) {
    HighlightLine(line, 0.85f, 0.65f, 0.2f, 0.45f);
    renderer.SetTextColor(kGuildWhite);
  } else {
    renderer.SetTextColor(offline ? kGuildOfflineName : kGuildRowText);
  }
  const uint32_t c = renderer.GetTextColor();
  // From 300 units on there is an online state column, and plain members get a rank text too. At
  // the default 157 the name spans 8 to 72, the rank 74 to 126 and the server 126 to 147.
  const bool wide = width_ >= 300;
  GuildText(x_ + (wide ? 6 : 8), y, row->name, wide ? 110 : 64, 1);

  std::string rank;
  switch (row->rank) {
    case 0x80: rank = text::GetGlobalText(1300); break;
    case 0x40: rank = text::GetGlobalText(1301); break;
    case 0x20: rank = text::GetGlobalText(1302); break;
    default: rank = wide ? "Membro" : ""; break;
  }
  if (wide) {
    GuildText(x_ + 120, y, rank, 90, 3);
    const uint32_t stateColour = selected ? c : (offline ? kGuildOfflineState : kGuildOnlineState);
    GuildText(x_ + 212, y, offline ? "Offline" : "Online", stateColour, 70, 3);
  } else if (!rank.empty()) {
    GuildText(x_ + 74, y, rank, 52, 3);
  }
  // Servers are stored from 0 and shown from 1. The sum is an int, so it cannot wrap at 255.
  const std::string server = offline ? "-" : Decimal(row->server + 1);
  const uint32_t serverColour = selected ? c : (offline ? kGuildServerGrey : kGuildServerOrange);
  GuildText(x_ + (wide ? 282 : 126), y, server, serverColour, wide ? 50 : 21, 3);
  draw.DisableAlphaBlend();
  return 1;
}

int CUINewGuildMemberListBox::HandleRowMouse(int line) {
  // ClickRow clears the press, so one press selects one line and is not seen again by the lines
  // handled after it.
  if (MouseOnLine(line) && listinput::LeftPress()) ClickRow(line);
  return 1;
}

// ---- Notice -------------------------------------------------------------------

CUIGuildNoticeListBox::CUIGuildNoticeListBox() {
  visibleLines_ = 6;
  keyboardSelect_ = 1;
}

void CUIGuildNoticeListBox::AddText(const char* text) {
  // An empty text is dropped, so a blank line in the notice needs at least a space.
  if (EmptyName(text)) return;
  GUILDLOG_TEXT row;
  CopyListText(row.text, sizeof(row.text), text);
  AppendShowTop(row);
}

int CUIGuildNoticeListBox::RenderRow(int line) {
  const GUILDLOG_TEXT* row = CursorRow();
  if (row == nullptr) return 1;
  KitDraw().EnableAlphaTest(true);
  uint32_t colour = kGuildRowText;
  if (IsSelectedLine(line)) {
    HighlightLine(line, 0.85f, 0.65f, 0.2f, 0.45f);
    colour = kGuildWhite;
  }
  GuildText(x_ + 4, LinePosY(line), row->text, colour);
  KitDraw().DisableAlphaBlend();
  return 1;
}

int CUIGuildNoticeListBox::HandleRowMouse(int line) {
  if (MouseOnLine(line) && listinput::LeftPress()) ClickRow(line);
  return 1;
}

// ---- Union --------------------------------------------------------------------

CUIUnionGuildListBox::CUIUnionGuildListBox() {
  visibleLines_ = 6;
  SetPosition(466, 360);
  SetSize(157, 235);
  keyboardSelect_ = 1;
}

void CUIUnionGuildListBox::AddText(const uint8_t* mark, const char* name, int number) {
  if (EmptyName(name)) return;
  UNIONGUILD_TEXT row;
  // Copies the full size of the row's mark, so the caller's array must be at least that long;
  // without one the row keeps its initial mark.
  if (mark != nullptr) std::memcpy(row.mark, mark, sizeof(row.mark));
  CopyListText(row.name, sizeof(row.name), name);
  row.number = number;
  AppendShowTop(row);
}

int CUIUnionGuildListBox::RenderRow(int line) {
  const UNIONGUILD_TEXT* row = CursorRow();
  if (row == nullptr) return 1;
  IKitDrawLayer& draw = KitDraw();
  draw.EnableAlphaTest(true);
  uint32_t colour = kUnionRowText;
  if (IsSelectedLine(line)) {
    HighlightLine(line, 0.85f, 0.65f, 0.2f, 0.45f);
    colour = kGuildWhite;
  }
  const int y = LinePosY(line);
  // The row's mark goes through the scratch record, which then gets the
  // hero's own mark back.
  GuildMarkRecord& scratch = *FindGuildMark(kGuildMarkScratchRecord);
  // Stays zero when the hero has no guild record, and the scratch mark is then cleared at the end.
  uint8_t heroMark[sizeof(scratch.mark)] = {};
  if (const GuildMarkRecord* hero = HeroGuildRecord()) std::memcpy(heroMark, hero->mark, sizeof(heroMark));
  // Copy, build and draw must keep this order for every row, because all rows share one scratch
  // record and one texture. Without a registered builder the picture drawn is whatever the texture
  // already holds.
  std::memcpy(scratch.mark, row->mark, sizeof(scratch.mark));
  if (const auto& build = GetClassicListHooks().buildGuildMarkTexture) build(kGuildMarkScratchRecord, true);
  draw.Bitmap(GetListBoxTextures().guildMark, static_cast<float>(x_ + 4), static_cast<float>(y), 8, 8, 0, 0, 1, 1,
              true, true, 0);
  // Restores the record only; the texture keeps this row's picture until the next build.
  std::memcpy(scratch.mark, heroMark, sizeof(scratch.mark));
  GuildText(x_ + 16, y, row->name, colour);
  GuildText(x_ + width_ - 20, y, Decimal(row->number), 0, 7);
  draw.DisableAlphaBlend();
  return 1;
}

int CUIUnionGuildListBox::HandleRowMouse(int line) {
  if (MouseOnLine(line) && listinput::LeftPress()) ClickRow(line);
  return 1;
}

// ---- Castle declare list ----------------------------------------------------

CUIBCDeclareGuildListBox::CUIBCDeclareGuildListBox() {
  visibleLines_ = 18;
  SetPosition(465, 364);
  SetSize(160, 235);
  keyboardSelect_ = 1;
  thumbOnlyScrollBar_ = 1;
}

void CUIBCDeclareGuildListBox::AddText(const char* name, int value, uint8_t state, uint8_t number) {
  if (EmptyName(name)) return;
  BCDECLAREGUILD_TEXT row;
  CopyListText(row.name, sizeof(row.name), name);
  row.value = value;
  row.state = state;
  row.number = number;
  AppendShowTop(row);
}

void CUIBCDeclareGuildListBox::SortByValue() {
  // Ascending from the front means descending on screen, as the front row is the lowest line:
  // values 5, 20, 10 show as 20, 10, 5 from the top. Equal values come in no fixed order, and the
  // selection stays on its line number, not on its row.
  std::sort(rows_.begin(), rows_.end(),
            [](const BCDECLAREGUILD_TEXT& a, const BCDECLAREGUILD_TEXT& b) { return a.value < b.value; });
}

void CUIBCDeclareGuildListBox::RenderBoxFrame() {
  CastleFrame(x_, y_, width_, height_, false);
  DrawThumbOnlyScrollBarAlways();
  const int top = y_ - height_ - 12;
  Heading(x_ + 5, top, 182);
  Heading(x_ + 50, top, 1528);
  Heading(x_ + 98, top, 1529);
  Heading(x_ + 123, top, 1530);
}

bool CUIBCDeclareGuildListBox::ShowsRow(const BCDECLAREGUILD_TEXT& row) {
  // Without a record of the hero's guild there is nothing to compare with.
  const GuildMarkRecord* hero = HeroGuildRecord();
  const auto sameName = [&row](const char* name) {
    // An empty name matches nothing, so a hero whose union name is empty is matched by guild name
    // alone.
    return name[0] != '\0' && std::strncmp(row.name, name, sizeof(row.name)) == 0;
  };
  return hero != nullptr && (sameName(hero->unionName) || sameName(hero->guildName));
}

int CUIBCDeclareGuildListBox::RenderRow(int line) {
  const BCDECLAREGUILD_TEXT* row = CursorRow();
  if (row == nullptr) return 1;
  if (!ShowsRow(*row)) return 0;
  IKitDrawLayer& draw = KitDraw();
  draw.EnableAlphaTest(true);
  const int y = LinePosY(line);
  uint32_t colour = kGuildRowText;
  if (IsSelectedLine(line)) {
    GuildBar(static_cast<float>(x_), static_cast<float>(y - 3), static_cast<float>(width_) - thumbWidth_ + 1.0f,
             1.0f, 1.0f, 1.0f, 0.5f);
    // The white bar behind a selected row needs dark text; the columns after the name pass no
    // colour and so follow it.
    colour = kGuildBlack;
  }
  GuildText(x_ + 6, y, row->name, colour);
  GuildText(x_ + 74, y, Decimal(row->value), 0, 7);
  GuildText(x_ + 124, y, text::GetGlobalText(row->state == 0 ? 1532 : 1531), 0, 7);
  GuildText(x_ + 144, y, Decimal(row->number, "%llu"), 0, 7);
  draw.DisableAlphaBlend();
  return 1;
}

int CUIBCDeclareGuildListBox::HandleRowMouse(int line) {
  if (MouseOnLine(line) && listinput::LeftPress()) ClickRow(line);
  return 1;
}

// ---- Castle guild list ----------------------------------------------------------

CUIBCGuildListBox::CUIBCGuildListBox() {
  // 15 lines of 13 units fill the 195 units of height exactly. The lower bar adds y + 24 to y +
  // 44, here 348 to 368.
  visibleLines_ = 15;
  SetPosition(465, 324);
  SetSize(160, 195);
  keyboardSelect_ = 1;
  thumbOnlyScrollBar_ = 1;
}

void CUIBCGuildListBox::AddText(const char* name, uint8_t markFlag, uint8_t secondFlag, int value) {
  if (EmptyName(name)) return;
  BCGUILD_TEXT row;
  CopyListText(row.name, sizeof(row.name), name);
  row.markFlag = markFlag;
  row.secondFlag = secondFlag;
  row.value = value;
  AppendShowTop(row);
}

void CUIBCGuildListBox::RenderBoxFrame() {
  CastleFrame(x_, y_, width_, height_, true);
  DrawThumbOnlyScrollBarAlways();
  const int top = y_ - height_ - 12;
  Heading(x_ + 5, top, 182);
  Heading(x_ + 80, top, 1603);
  Heading(x_ + 120, top, 1604);
  Heading(x_ + 18, y_ + 30, 1977);
}

int CUIBCGuildListBox::RenderRow(int line) {
  const BCGUILD_TEXT* row = CursorRow();
  if (row == nullptr) return 1;
  IKitDrawLayer& draw = KitDraw();
  draw.EnableAlphaTest(true);
  const int y = LinePosY(line);
  const float barX = static_cast<float>(x_);
  const float barW = static_cast<float>(width_) - thumbWidth_ + 1.0f;
  uint32_t colour = kGuildRowText;
  if (IsSelectedLine(line)) {
    GuildBar(barX, static_cast<float>(y - 3), barW, 1.0f, 1.0f, 1.0f, 0.5f);
    colour = kGuildBlack;
  } else if (row->markFlag == 1) {
    GuildBar(barX, static_cast<float>(y - 3), barW, 1.0f, 1.0f, 1.0f, 0.2f);
  }
  GuildText(x_ + 6, y, row->name, colour);
  // Only the value 1 counts as set in either flag; 2 would read like 0.
  GuildText(x_ + 104, y, text::GetGlobalText(row->markFlag == 1 ? 1606 : 1605), 0, 7);
  GuildText(x_ + 141, y, text::GetGlobalText(row->secondFlag == 1 ? 1607 : 1608), 0, 7);
  // Puts the light colour back, as a selected row has left black, which the detail text would
  // inherit.
  KitText().SetTextColor(kGuildRowText);
  if (line == detailLine_) {
    char detail[64];
    if (row->markFlag == 1)
      std::snprintf(detail, sizeof(detail), "--");
    else
      std::snprintf(detail, sizeof(detail), "%s :     %d", row->name, row->value);
    GuildText(x_ + 60, y_ + 30, detail);
  }
  draw.DisableAlphaBlend();
  return 1;
}

int CUIBCGuildListBox::HandleRowMouse(int line) {
  if (MouseOnLine(line) && listinput::LeftPress()) {
    ClickRow(line);
    detailLine_ = line;
  }
  return 1;
}

}  // namespace qx::ui

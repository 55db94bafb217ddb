/*
 * Draws the lists of friends, letters, one letter's text and chat messages, and handles the mouse
 * for the first two. The AddText methods put rows in at the front of rows_, so a reverse walk goes
 * oldest first. The two text lists also keep displayLines_, the wrapped pieces of their rows:
 * adding a text rebuilds all of them through RelayoutRows, and drawing then takes one piece per
 * line. A double click in the friend or letter list is sent to the parent window.
 */
#include "ui/kit/SocialListBoxes.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "text/GlobalText.h"
#include "text/TextArgFormat.h"
#include "text/TextWidthWrap.h"
#include "ui/UIWindowMgr.h"
#include "ui/kit/ClassicListNeighbours.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitNeighbours.h"
#include "ui/kit/KitText.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"

namespace qx::ui {

namespace {

constexpr uint32_t SocialRgba(uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
  return r | g << 8 | b << 16 | a << 24;
}
constexpr uint32_t kSocialRowText = SocialRgba(230, 220, 200, 255);
constexpr uint32_t kSocialSelectedText = SocialRgba(255, 235, 185, 255);
constexpr int kSocialOpenMessage = 13;
constexpr std::size_t kSocialNameChars = 10;
constexpr std::size_t kWrapLineBytes = 256;
// Texts shorter than this are one line without measuring.
constexpr std::size_t kWrapMinimumBytes = 20;

// A column width from its heading text: window pixels to UI units, plus 8.
int ColumnWidth(const char* text) {
  // A heading 60 pixels wide at a scale of 1.5 gives 40 + 8 = 48 units.
  return static_cast<int>(static_cast<float>(KitText().GetTextExtentPoint(text).cx) / KitScaleX()) + 8;
}

// The highlight of the friend and letter lists, brighter while the list has
// the focus; sets the text colour and a clear background.
template <typename Bar>
void SocialSelection(bool selected, bool focused, Bar bar) {
  IKitTextRenderer& renderer = KitText();
  if (selected) {
    if (focused)
      bar(0.12f, 0.32f, 0.48f, 0.95f);
    else
      bar(0.1f, 0.25f, 0.38f, 0.9f);
    renderer.SetTextColor(kSocialSelectedText);
  } else {
    renderer.SetTextColor(kSocialRowText);
  }
  renderer.SetBgColor(0);
}

// Names count as equal when their first ten characters match, so both sides of a comparison have
// to pass through here. strnlen stops at ten, so a name that fills its field without a terminator
// is read no further.
std::string SameNameKey(const char* name) { return std::string(name, strnlen(name, kSocialNameChars)); }

const char* HeroName() { return world::Hero != nullptr ? world::Hero->Name : ""; }

// The lines of a wrapped text, empty ones dropped.
std::vector<std::string> WrappedLines(const char* text, int width, int maxLines, int firstLineExtra) {
  std::vector<char> buffer(static_cast<std::size_t>(maxLines) * kWrapLineBytes, '\0');
  const int count = text::WrapTextToWidth(text, buffer.data(), width, maxLines, static_cast<int>(kWrapLineBytes),
                                          firstLineExtra);
  std::vector<std::string> lines;
  for (int i = 0; i < count; ++i) {
    const char* line = buffer.data() + static_cast<std::size_t>(i) * kWrapLineBytes;
    if (line[0] != '\0') lines.emplace_back(line, strnlen(line, kWrapLineBytes - 1));
  }
  return lines;
}

struct ChatColours {
  uint32_t name;
  uint32_t text;
  uint32_t background;
};
// The message type is the index, so the order of the entries matters: types 0 to 5 are valid. The
// backgrounds all have alpha 0.
constexpr ChatColours kChatColours[] = {
    {SocialRgba(241, 237, 228, 255), SocialRgba(241, 237, 228, 255), SocialRgba(255, 200, 50, 0)},
    {SocialRgba(100, 150, 255, 255), SocialRgba(70, 165, 210, 255), SocialRgba(0, 0, 0, 0)},
    {SocialRgba(255, 30, 0, 255), SocialRgba(255, 30, 0, 255), SocialRgba(0, 0, 0, 0)},
    {SocialRgba(239, 220, 205, 255), SocialRgba(230, 220, 200, 255), SocialRgba(0, 0, 0, 0)},
    {SocialRgba(241, 237, 228, 255), SocialRgba(241, 237, 228, 255), SocialRgba(0, 200, 255, 0)},
    {SocialRgba(241, 237, 228, 255), SocialRgba(241, 237, 228, 255), SocialRgba(0, 255, 150, 0)},
};

// A type outside the table leaves the renderer's colours.
void SetChatColours(int type, bool name) {
  if (type < 0 || type >= static_cast<int>(std::size(kChatColours))) return;
  const ChatColours& colours = kChatColours[type];
  KitText().SetTextColor(name ? colours.name : colours.text);
  KitText().SetBgColor(colours.background);
}

}  // namespace

// ---- People by name ---------------------------------------------------------------

CUIChatPalListBox::CUIChatPalListBox() {
  visibleLines_ = 6;
  keyboardSelect_ = 1;
  // Ten wide letters stand for the longest name that is compared. The widths are measured once, so
  // the text renderer and the global texts have to be ready before the list is built.
  nameColumnWidth_ = ColumnWidth("ZZZZZZZZZZ");
  statusColumnWidth_ = ColumnWidth(text::GetGlobalText(1022).c_str());
}

void CUIChatPalListBox::AddText(const char* name, uint8_t number, uint8_t server) {
  if (name == nullptr || name[0] == '\0') return;
  GUILDLIST_TEXT row;
  CopyListText(row.name, sizeof(row.name), name);
  row.number = number;
  row.server = server;
  rows_.push_front(row);
  TrimToMaxRows();
  SetSelectedLine(1);
  renderStart_ = 0;
}

void CUIChatPalListBox::RemoveText(const char* name) {
  if (name == nullptr || name[0] == '\0') return;
  RemoveRowByKey([](const GUILDLIST_TEXT& row) { return SameNameKey(row.name); }, SameNameKey(name));
}

const char* CUIChatPalListBox::FindNameByIndex(int8_t index) {
  // -1 means no one. Other negative values are valid: the cast below turns -2 into 254, so numbers
  // above 127 can still be found, while 255 cannot.
  if (index == -1) return nullptr;
  // The search moves cursor_, the position CursorRow also relies on. The returned pointer leads
  // into the row and holds only while that row exists.
  for (WalkRows(); cursor_ < rows_.size(); ++cursor_)
    if (rows_[cursor_].number == static_cast<uint8_t>(index)) return rows_[cursor_].name;
  return nullptr;
}

void CUIChatPalListBox::AppendNames(char* text, std::size_t size) {
  if (text == nullptr || size == 0 || rows_.empty()) return;
  std::size_t length = strnlen(text, size);
  if (length >= size) return;  // no terminator inside the buffer: leave it alone
  const auto append = [&](const char* part, std::size_t count) {
    // One byte is kept back for the terminator and a longer part is cut: with size 16 and 13
    // characters present, a five-letter name adds two.
    const std::size_t room = size - 1 - length;
    const std::size_t n = std::min(count, room);
    std::memcpy(text + length, part, n);
    length += n;
    text[length] = '\0';
  };
  const std::string hero = SameNameKey(HeroName());
  int appended = 0;
  // Goes from the oldest row to the newest and leaves the hero out, so the text names the other
  // people in the order they were added.
  for (auto row = rows_.rbegin(); row != rows_.rend(); ++row) {
    const std::string name = SameNameKey(row->name);
    if (name == hero) continue;
    if (appended > 0) append(", ", 2);
    append(name.data(), name.size());
    // The third name ends the list and is followed by the dots: three others A, B and C give "A,
    // B, C...".
    if (++appended == 3) {
      append("...", 3);
      break;
    }
  }
}

int CUIChatPalListBox::RenderRow(int line) {
  const GUILDLIST_TEXT* row = CursorRow();
  if (row == nullptr) return 1;
  KitDraw().EnableAlphaTest(true);
  // Comes before the texts, so the bar lies under them and its text colour applies to both
  // columns.
  SocialSelection(IsSelectedLine(line), FocusedControlId == id_,
                  [&](float r, float g, float b, float a) { HighlightLine(line, r, g, b, a); });
  const int y = LinePosY(line);
  KitText().RenderText(x_ + 3, y, row->name, 0, 0, 1);
  if (showStatusColumn_ == 1) {
    std::string status;
    switch (row->server) {
      // Values 252 to 255 are states, not servers. Other values count from 0 and are shown from 1,
      // so server 0 reads as 1.
      case 255:
      case 254:
      case 252: status = text::GetGlobalText(1039); break;
      case 253: status = text::GetGlobalText(1041); break;
      default: status = text::FormatTextArgs(text::GetGlobalText(1042), {static_cast<int>(row->server) + 1}); break;
    }
    KitText().RenderText(x_ + 3 + nameColumnWidth_ + 4, y, status.c_str(), 0, 0, 1);
  }
  KitDraw().DisableAlphaBlend();
  return 1;
}

int CUIChatPalListBox::HandleRowMouse(int line) {
  if (!MouseOnLine(line)) return 1;
  if (listinput::LeftPress()) ClickRow(line);
  if (listinput::LeftDoubleClick()) {
    // The message carries this list's id, not the row. Clearing the double click afterwards keeps
    // it from being handled a second time.
    CUIWindowMgr::SendToWindow(parentId_, kSocialOpenMessage, static_cast<int>(id_), 0);
    listinput::ClearLeftDoubleClick();
  }
  return 1;
}

// ---- Letters ----------------------------------------------------------------------

CUILetterListBox::CUILetterListBox() {
  visibleLines_ = 6;
  keyboardSelect_ = 1;
  senderColumnWidth_ = ColumnWidth(text::GetGlobalText(1028).c_str());
  dateColumnWidth_ = ColumnWidth(text::GetGlobalText(1029).c_str());
  subjectColumnWidth_ = ColumnWidth(text::GetGlobalText(1030).c_str());
}

int CUILetterListBox::RenderRow(int line) {
  const LETTERLIST_TEXT* row = CursorRow();
  if (row == nullptr) return 1;
  IKitDrawLayer& draw = KitDraw();
  draw.EnableAlphaTest(true);
  SocialSelection(IsSelectedLine(line), FocusedControlId == id_,
                  [&](float r, float g, float b, float a) { HighlightLine(line, r, g, b, a); });
  const float x = static_cast<float>(x_);
  const int yi = LinePosY(line);
  const float y = static_cast<float>(yi);
  draw.DisableAlphaBlend();
  SetPresetColor(0, 1.0f);
  // Four one-unit bars outline a 9 by 9 check box, drawn with blending off; it is turned on again
  // for the bitmaps and texts.
  draw.ColorRect(x + 1, y - 1, 9, 1, 0, 0, true);
  draw.ColorRect(x + 1, y + 7, 9, 1, 0, 0, true);
  draw.ColorRect(x + 1, y - 1, 1, 9, 0, 0, true);
  draw.ColorRect(x + 9, y - 1, 1, 9, 0, 0, true);
  draw.EnableAlphaTestWhite();
  draw.EnableAlphaTest(true);
  const ListBoxTextures& textures = GetListBoxTextures();
  if (row->selected == 1) draw.Bitmap(textures.letterCheck, x + 3, y + 1, 5, 5, 0, 0, 0.625f, 0.625f, true, true, 0);
  // The read picture lies directly below the unread one in the texture and is one unit taller. It
  // starts one unit higher, so both end at y + 8.
  if (row->read == 1)
    draw.Bitmap(textures.letterMail, x + 11, y - 2, 13, 10, 0, 0.28125f, 0.8125f, 0.3125f, true, true, 0);
  else
    draw.Bitmap(textures.letterMail, x + 11, y - 1, 13, 9, 0, 0, 0.8125f, 0.28125f, true, true, 0);
  IKitTextRenderer& renderer = KitText();
  renderer.RenderText(x_ + firstColumnX_ + 4, yi, row->sender, senderColumnWidth_ - 4, 0, 2);
  // The first two characters of the date are left out, so "ABCDE" shows as "CDE". The min keeps
  // substr from throwing on a shorter date, which then shows as nothing.
  const std::size_t dateLength = strnlen(row->date, sizeof(row->date));
  renderer.RenderText(x_ + firstColumnX_ + senderColumnWidth_, yi,
                      std::string(row->date, dateLength).substr(std::min<std::size_t>(2, dateLength)).c_str(),
                      dateColumnWidth_, 0, 3);
  // The subject gets what the other columns and the scroll thumb leave. With a width of 300, a
  // thumb of 10 and 170 units of columns, 116 remain; as the text starts 4 units after the date
  // column, it ends where the thumb's strip begins.
  const int subjectWidth = static_cast<int>(static_cast<float>(width_) - thumbWidth_ -
                                            static_cast<float>(dateColumnWidth_ + firstColumnX_ + senderColumnWidth_) -
                                            4.0f);
  const std::string subject(row->subject, strnlen(row->subject, sizeof(row->subject)));
  renderer.RenderText(x_ + firstColumnX_ + senderColumnWidth_ + dateColumnWidth_ + 4, yi, subject.c_str(),
                      subjectWidth, 0, 2);
  draw.DisableAlphaBlend();
  return 1;
}

int CUILetterListBox::HandleRowMouse(int line) {
  if (!MouseOnLine(line)) return 1;
  if (listinput::LeftPress()) {
    // A press on the check box flips the mark and passes it on through the hook with the letter's
    // id. The row is selected and the press consumed in either case.
    if (listinput::MouseInRect(x_, LinePosY(line) - 3, 12, 13)) {
      if (LETTERLIST_TEXT* row = CursorRow()) {
        row->selected = row->selected == 1 ? 0 : 1;
        if (const auto& store = GetClassicListHooks().setLetterCheck) store(row->id, row->selected);
      }
    }
    SetSelectedLine(LineNumber(line));
    listinput::ClearLeftPress();
  }
  // The check box area is excluded, so two quick clicks on it do not open the letter.
  if (listinput::LeftDoubleClick() && listinput::MouseX() > static_cast<float>(x_ + 12)) {
    CUIWindowMgr::SendToWindow(parentId_, kSocialOpenMessage, static_cast<int>(id_), 0);
    listinput::ClearLeftDoubleClick();
  }
  return 1;
}

// ---- One letter's text --------------------------------------------------------------

CUILetterTextListBox::CUILetterTextListBox() {
  visibleLines_ = 6;
  keyboardSelect_ = 0;
  countDisplayLines_ = 1;
  keepLastLineOnResize_ = 1;
}

void CUILetterTextListBox::AddText(const char* text) {
  if (text == nullptr || text[0] == '\0') return;
  LETTER_TEXT row;
  CopyListText(row.text, kLetterPieceChars + 1, text);
  rows_.push_front(row);
  SetSelectedLine(0);
  RelayoutRows();
}

void CUILetterTextListBox::AddDisplayLines(const char* text) {
  if (text == nullptr) return;
  LETTER_TEXT shown;
  if (std::strlen(text) < kWrapMinimumBytes) {
    CopyListText(shown.text, kWrapLineBytes, text);
    displayLines_.push_front(shown);
    return;
  }
  // The 30 units taken off the width cover the 10-unit left margin used when drawing and leave 20
  // at the right.
  for (const std::string& line : WrappedLines(text, width_ - 30, kLetterPieceMaxLines, 0)) {
    CopyListText(shown.text, kWrapLineBytes, line.c_str());
    displayLines_.push_front(shown);
  }
}

void CUILetterTextListBox::RelayoutRows() {
  // Runs before the wrapping, which depends on width_.
  ApplyResizeRuleToParent();
  displayLines_.clear();
  // Walking oldest first and pushing to the front gives displayLines_ the same newest-first order
  // as rows_. A row wrapped into A and B ends up as B, A from the front.
  for (auto row = rows_.rbegin(); row != rows_.rend(); ++row) AddDisplayLines(row->text);
}

int CUILetterTextListBox::RenderRow(int line) {
  const LETTER_TEXT* shown = CursorRow();
  if (shown == nullptr) return 1;
  KitDraw().EnableAlphaTest(true);
  KitText().SetTextColor(kSocialRowText);
  KitText().SetBgColor(0);
  KitText().RenderText(x_ + 10, LinePosY(line), shown->text, 0, 0, 1);
  KitDraw().DisableAlphaBlend();
  return 1;
}

// ---- Chat-room messages -----------------------------------------------------------

CUISimpleChatListBox::CUISimpleChatListBox() {
  visibleLines_ = 6;
  keyboardSelect_ = 0;
  countDisplayLines_ = 1;
}

void CUISimpleChatListBox::AddText(const char* name, const char* text, int type, int extra) {
  const bool noName = name == nullptr || name[0] == '\0';
  const bool noText = text == nullptr || text[0] == '\0';
  // A message with only a name or only a text is kept.
  if (noName && noText) return;
  WHISPER_TEXT row;
  CopyListText(row.name, sizeof(row.name), name);
  CopyListText(row.text, sizeof(row.text), text);
  row.type = type;
  row.extra = extra;
  rows_.push_front(row);
  // A room keeps its newest messages only, so a peer cannot grow the list
  // (and the relayout below) without end.
  while (static_cast<int>(rows_.size()) > maxRows_) rows_.pop_back();
  RelayoutRows();
}

void CUISimpleChatListBox::AddDisplayLines(const char* name, const char* text, int type, int extra) {
  if (name == nullptr || text == nullptr) return;
  WHISPER_TEXT shown;
  shown.type = type;
  shown.extra = extra;
  if (std::strlen(name) + std::strlen(text) < kWrapMinimumBytes) {
    CopyListText(shown.name, sizeof(shown.name), name);
    CopyListText(shown.text, sizeof(shown.text), text);
    displayLines_.push_front(shown);
    return;
  }
  const int nameWidth = KitText().GetTextExtentPoint(name).cx;
  // The name takes room on the first line only, so its width is passed to the wrapper in UI units:
  // 55 pixels plus 5 at a scale of 1.5 make 40.
  const int firstLineExtra = static_cast<int>(static_cast<float>(nameWidth + 5) / KitScaleX());
  bool first = true;
  std::vector<char> buffer(static_cast<std::size_t>(kChatMessageMaxLines) * kWrapLineBytes, '\0');
  const int count = text::WrapTextToWidth(text, buffer.data(), width_ - 30, kChatMessageMaxLines,
                                          static_cast<int>(kWrapLineBytes), firstLineExtra);
  for (int i = 0; i < count; ++i, first = false) {
    const char* line = buffer.data() + static_cast<std::size_t>(i) * kWrapLineBytes;
    if (line[0] == '\0') continue;
    // Later pieces carry an empty name, which makes RenderRow start them at the left margin. They
    // keep type and extra, so the colours stay the same across the message.
    CopyListText(shown.name, sizeof(shown.name), first ? name : "");
    CopyListText(shown.text, sizeof(shown.text), line);
    displayLines_.push_front(shown);
  }
}

void CUISimpleChatListBox::RelayoutRows() {
  ApplyResizeRuleToParent();
  displayLines_.clear();
  for (auto row = rows_.rbegin(); row != rows_.rend(); ++row) AddDisplayLines(row->name, row->text, row->type, row->extra);
}

int CUISimpleChatListBox::RenderRow(int line) {
  const WHISPER_TEXT* shown = CursorRow();
  if (shown == nullptr) return 1;
  IKitDrawLayer& draw = KitDraw();
  IKitTextRenderer& renderer = KitText();
  const int y = y_ - 13 * line - 16;
  int nameWidth = 0;
  if (shown->name[0] != '\0') {
    SetChatColours(shown->type, true);
    draw.EnableAlphaTest(true);
    const std::string label = std::string(shown->name) + ": ";
    renderer.RenderText(x_ + 8, y, label.c_str(), 0, 0, 1);
    // Measured with the colon and space included and turned from pixels into units, so the text
    // starts right behind the label.
    nameWidth = static_cast<int>(static_cast<float>(renderer.GetTextExtentPoint(label.c_str()).cx) / KitScaleX());
    draw.DisableAlphaBlend();
  }
  SetChatColours(shown->type, false);
  draw.EnableAlphaTest(true);
  renderer.RenderText(x_ + 8 + nameWidth, y, shown->text, 0, 0, 1);
  draw.DisableAlphaBlend();
  return 1;
}

}  // namespace qx::ui

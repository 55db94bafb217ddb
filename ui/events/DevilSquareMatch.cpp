/*
 * Turns the server's match frames into a countdown caption and a final ranking. SetMatchState
 * decodes the stage into the base match's state, and Update reads it back to show, fill or hide
 * the shared time window. SetMatchResult stores the ranking twice, in the match's own rows for the
 * classic table drawn by RenderResult and in the DevilSquareRanking singleton for
 * RenderDevilSquareRankBoard, then raises the board. In both copies row 0 is the hero's own line
 * and the ranked places start at row 1.
 */
#include "ui/events/DevilSquareMatch.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>

#include "app/ClientWindowContext.h"
#include "app/Preferences.h"
#include "platform/ClientLogWrite.h"
#include "text/GlobalText.h"
#include "text/TextArgFormat.h"
#include "ui/boxes/EventResultBoards.h"
#include "ui/events/CastleMatches.h"
#include "ui/events/EventTimerWindows.h"
#include "ui/hud/HudDrawHelpers.h"
#include "ui/kit/GroupedNumbers.h"
#include "ui/kit/KitNeighbours.h"
#include "ui/kit/KitText.h"
#include "ui/kit/WindowFrame.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"

namespace qx::ui::events {

namespace {

constexpr int kDevilSquareFirstWorld = 9, kDevilSquareSecondWorld = 32;
constexpr int kDevilSquareNewLook = 6;

// Little-endian, so bytes 0x2C 0x01 give 300. A field that does not fit wholly inside the frame
// reads as 0, which lets short frames through without reading past their end.
int DevilU16(const uint8_t* packet, int size, int at) { return at + 1 < size ? packet[at] | packet[at + 1] << 8 : 0; }

uint32_t DevilColour(int r, int g, int b) {
  // Red sits in the lowest byte and alpha is always full: (255, 210, 120) becomes 0xFF78D2FF.
  return 0xFF000000u | static_cast<uint32_t>(b) << 16 | static_cast<uint32_t>(g) << 8 | static_cast<uint32_t>(r);
}

std::string DevilRowName(const MatchResultRow& row) { return std::string(row.name, strnlen(row.name, 10)); }

std::string DevilHeroName() {
  const char* name = world::Hero != nullptr ? world::Hero->Name : "";
  // sizeof does not evaluate its operand, so the hero is not dereferenced here when it is null;
  // the empty name then gives an empty string.
  return std::string(name, strnlen(name, sizeof(world::Hero->Name)));
}

void DevilText(int x, int y, const std::string& line, uint32_t colour, int w = 0, int h = 0, int alignment = 1) {
  IKitTextRenderer& text = KitText();
  text.SetTextColor(colour);
  text.RenderText(x, y, line.c_str(), w, h, alignment);
}

// One line of the classic table: place, name, A, B and C.
void DevilTableRow(int bx, int y, int place, const MatchResultRow& row, uint32_t colour) {
  // Sixteen bytes are enough: even the longest 32-bit number takes 11 characters and the
  // terminator.
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%2d", place);
  DevilText(bx + 15, y, buffer, colour);
  DevilText(bx + 30, y, DevilRowName(row), colour);
  std::snprintf(buffer, sizeof buffer, "%10d", row.values[0]);
  DevilText(bx + 90, y, buffer, colour);
  std::snprintf(buffer, sizeof buffer, "%6d", row.values[1]);
  DevilText(bx + 140, y, buffer, colour);
  std::snprintf(buffer, sizeof buffer, "%6d", row.values[2]);
  DevilText(bx + 178, y, buffer, colour);
}

// One row of the rank board: the place centred in column 0, the name left
// in 1, the three values right in 2 to 4.
void DevilBoardRow(int x, int y, int w, int place, const MatchResultRow& row, bool highlighted) {
  static constexpr int kColumns[] = {8, 26, 88, 136, 180};
  const uint32_t colour = highlighted ? DevilColour(255, 210, 120) : DevilColour(235, 228, 214);
  const int end = w - 8;
  // A column ends 3 pixels before the next one starts, and the last ends 2 before the right
  // margin. For w = 230 the widths are 15, 59, 45, 41 and 40. The headings in
  // RenderDevilSquareRankBoard repeat these offsets and widths as plain numbers, so both have to
  // change together.
  const auto width = [&](int c) { return (c + 1 < 5 ? kColumns[c + 1] : end) - kColumns[c] - (c + 1 < 5 ? 3 : 2); };
  DevilText(x + kColumns[0], y, std::to_string(place), colour, width(0), 14, 3);
  DevilText(x + kColumns[1], y, DevilRowName(row), colour, width(1), 14, 1);
  for (int c = 2; c < 5; ++c)
    DevilText(x + kColumns[c], y, FormatDotGroupedInt64(row.values[c - 2]), colour, width(c), 14, 4);
}

}  // namespace

DevilSquareRankData& DevilSquareRanking() {
  // Created on first use and shared from then on: SetMatchResult writes this object and the rank
  // board reads it.
  static DevilSquareRankData data;
  return data;
}

std::string DevilSquareCaption(int state, int stage, int value) {
  char line[64];
  // The value means points in this stage and a percentage in the boss stage. Any other state gives
  // an empty caption.
  if (state == kDevilSquareStagePoints) {
    std::snprintf(line, sizeof line, "DS %d \xC2\xB7 %s: %d", stage, client::SelectLanguageText("Pontos", "Score", "Puntos"),
                  value);
    return line;
  }
  if (state == kDevilSquareStageBoss) {
    std::snprintf(line, sizeof line, "%s: %d%%", client::SelectLanguageText("Chefe dourado", "Golden boss", "Jefe dorado"),
                  value);
    return line;
  }
  return {};
}

std::string FormatDotGroupedInt64(int64_t value, std::size_t size) {
  // Guards the unsigned `size - 2` below, which would wrap to a huge limit for 0 or 1.
  if (size < 2) return {};
  std::string out = std::to_string(value < 0 ? 0 : value);
  AddThousandsSeparators(out);
  // At most size - 2 characters are kept, separators included, and the cut falls on the last
  // digits: a size of 8 leaves 6 characters. Negative values have already become 0.
  if (out.size() > size - 2) out.resize(size - 2);
  return out;
}

void CSDevilSquareMatch::SetMatchState(const uint8_t* packet, int size) {
  // Four bytes are needed to read the kind in byte 3; the later fields fall back to 0 if the frame
  // ends before them.
  if (packet == nullptr || size < 4) return;
  const int kind = packet[3];
  const int seconds = DevilU16(packet, size, 4), stage = DevilU16(packet, size, 6);
  const int low = DevilU16(packet, size, 8), high = DevilU16(packet, size, 10);
  // The points come in two halves: low 1000 and high 2 make 1000 + 2 * 65536 = 132072. A high half
  // of 0xFFFF is not counted and leaves the low half alone. The sum is done in 64 bits because it
  // can exceed an int before it is capped.
  if (kind == 0) {
    // Points past the signed range stay at its top rather than turning negative.
    const int64_t points = high == 0xFFFF ? low : std::min<int64_t>(low + 65536LL * high, INT_MAX);
    SetMatchInfo(kDevilSquareStagePoints, seconds, seconds, stage, static_cast<int>(points));
  } else if (kind == 1) {
    // The boss stage carries no countdown, so the times are 0 and the low half is passed where the
    // points otherwise go.
    SetMatchInfo(kDevilSquareStageBoss, 0, 0, stage, low);
  } else {
    ClearMatchInfo();
  }
}

void CSDevilSquareMatch::Update() {
  ICastleMatchServices& services = CastleMatchServices();
  CNewUIBloodCastle* window = services.BloodCastleWindow();
  const int state = State() & 0xFF;
  const int world = services.CurrentWorld();
  const bool active = (state == kDevilSquareStagePoints || state == kDevilSquareStageBoss) &&
                      (world == kDevilSquareFirstWorld || world == kDevilSquareSecondWorld);
  // Outside the two stages or the two worlds the time window is emptied and hidden, but only if it
  // is visible, so idle updates do nothing.
  if (!active) {
    if (services.IsWindowVisible(kBloodCastleTimeWindowId)) {
      if (window != nullptr) window->SetTitle("");
      services.HideWindow(kBloodCastleTimeWindowId);
    }
    return;
  }
  if (!services.IsWindowVisible(kBloodCastleTimeWindowId)) services.ShowWindow(kBloodCastleTimeWindowId);
  if (window == nullptr) return;
  window->SetSharedMode(0);
  window->SetTitle(DevilSquareCaption(state, Stage(), Points()).c_str());
  // Only the points stage has time left to show; the boss stage clears the clock so the earlier
  // countdown does not stay on screen.
  if (state == kDevilSquareStagePoints)
    window->SetTime(TimeLeft());
  else
    window->ResetTime();
}

void CSDevilSquareMatch::SetMatchResult(int count, int ownRank, const uint8_t* rows, int rowBytes, int) {
  // A count at or above the limit drops the whole frame: the previous ranking stays and no board
  // is raised.
  if (count >= kDevilSquareRankLimit) return;
  // Only whole rows count, and null or empty data holds none. The clamp then keeps the number
  // between 0 and the table size, so a negative count ends as 0.
  const int held = rows != nullptr && rowBytes > 0 ? rowBytes / kMatchResultRowBytes : 0;
  const int kept = std::clamp(std::min(count, held), 0, kMatchResultRows);
  if (kept < count && kept < kMatchResultRows)
    ClientLogWrite("[EVENT] devil square ranking of %d rows carries %d\r\n", count, held);
  SetResultCount(kept);
  SetResultValue(ownRank);
  DevilSquareRankData& data = DevilSquareRanking();
  data.shown = kept;
  data.ownRank = ownRank;
  // The loop covers the full table, not just the kept rows, so that nothing from an earlier,
  // longer ranking survives. `rows` is touched only below `kept`, which is 0 when it is null.
  for (int i = 0; i < kMatchResultRows; ++i) {
    Row(i) = i < kept ? ReadMatchResultRow(rows + i * kMatchResultRowBytes) : MatchResultRow{};
    data.rows[static_cast<std::size_t>(i)] = Row(i);
  }
  // Comes last, once both copies of the ranking are filled.
  RaiseEventResultBoard(EventResultBoard::kDevilSquare);
}

void CSDevilSquareMatch::RenderResult() {
  const int bx = BoardX(), by = BoardY();
  IKitTextRenderer& text = KitText();
  // The text renderer is shared, so its colours are saved here and put back at the end.
  const uint32_t keptColour = text.GetTextColor(), keptBack = text.GetBgColor();
  text.SetBgColor(0);
  text.SetFont(kKitFontNormal);
  const uint32_t white = DevilColour(255, 255, 255), green = DevilColour(0, 255, 0);
  DevilText(bx + 30, by + 40, text::GetGlobalText(647), white);
  DevilText(bx + 30, by + 56, text::FormatTextArgs(text::GetGlobalText(648), {DevilHeroName()}), white);
  DevilText(bx + 30, by + 80, text::GetGlobalText(680), green, 75, 3);
  DevilText(bx + 90, by + 80, text::GetGlobalText(682), green, 50, 3);
  DevilText(bx + 140, by + 80, text::GetGlobalText(683), green, 38, 3);
  const int lastWidth = (static_cast<int>(client::GetScreenWidth()) - 230) / 2 + 210 - (bx + 178);
  DevilText(bx + 178, by + 80, text::GetGlobalText(684), green, lastWidth, 3);
  // Starts at 1, so the index is also the printed place and row 0 stays out of the list.
  for (int i = 1; i < ResultCount(); ++i)
    DevilTableRow(bx, by + 100 + 16 * (i - 1), i, ResultRows()[static_cast<std::size_t>(i)], DevilColour(255, 255, 0));
  DevilText(bx, by + 260, text::GetGlobalText(685), DevilColour(200, 120, 0), 230, 0, 3);
  // The hero's row carries no place of its own; it comes from the own rank that SetMatchResult
  // stored as the result value.
  if (ResultCount() > 0) DevilTableRow(bx, by + 280, ResultValue(), ResultRows()[0], DevilColour(255, 255, 255));
  text.SetTextColor(keptColour);
  text.SetBgColor(keptBack);
}

void RenderDevilSquareRankBoard(int x, int y, int w, int h) {
  const DevilSquareRankData& data = DevilSquareRanking();
  IKitTextRenderer& text = KitText();
  const uint32_t keptColour = text.GetTextColor(), keptBack = text.GetBgColor();
  text.SetBgColor(0);
  int line = 0;
  // This look draws the title as part of the window frame, so the content can start at y + 22;
  // otherwise the title is a text line and the content starts at y + 56.
  if (GetHudLook() == kDevilSquareNewLook) {
    RenderWindowFrame(static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h),
                      text::GetGlobalText(647).c_str(), false);
    line = y + 22;
  } else {
    text.SetFont(kKitFontNormal);
    DevilText(x, y + 40, text::GetGlobalText(647), DevilColour(255, 210, 120), w, 0, 3);
    line = y + 56;
  }
  text.SetFont(kKitFontNormal);
  DevilText(x, line, text::FormatTextArgs(text::GetGlobalText(648), {DevilHeroName()}), DevilColour(235, 228, 214), w,
            0, 3);
  hud::RenderInsetBox(static_cast<float>(x + 6), static_cast<float>(line + 15), static_cast<float>(w - 12), 15, 0.6f);
  // Set again after the box so that the headings have no background, whatever colour the box
  // drawing left.
  KitText().SetBgColor(0);
  const uint32_t head = DevilColour(120, 220, 140);
  DevilText(x + 26, line + 18, text::GetGlobalText(680), head, 62, 0, 1);
  DevilText(x + 88, line + 18, text::GetGlobalText(682), head, 45, 0, 4);
  DevilText(x + 136, line + 18, text::GetGlobalText(683), head, 41, 0, 4);
  DevilText(x + 180, line + 18, text::GetGlobalText(684), head, w - 8 - 180 - 2, 0, 4);
  // The hero's line in the ranking is found by comparing names with row 0. An empty name marks
  // nothing, otherwise blank rows would all light up.
  const std::string ownName = data.shown > 0 ? DevilRowName(data.rows[0]) : std::string();
  for (int i = 1; i < data.shown; ++i) {
    const MatchResultRow& row = data.rows[static_cast<std::size_t>(i)];
    DevilBoardRow(x, line + 35 + 14 * (i - 1), w, i, row, !ownName.empty() && DevilRowName(row) == ownName);
  }
  // Placed from y and not from `line`, so the hero's box sits at the same height in both looks.
  hud::RenderInsetBox(static_cast<float>(x + 6), static_cast<float>(y + 203), static_cast<float>(w - 12), 32, 0.6f);
  KitText().SetBgColor(0);
  DevilText(x, y + 206, text::GetGlobalText(685), DevilColour(255, 170, 60), w, 0, 3);
  if (data.shown > 0) DevilBoardRow(x, y + 220, w, data.ownRank, data.rows[0], true);
  text.SetTextColor(keptColour);
  text.SetBgColor(keptBack);
}

}  // namespace qx::ui::events

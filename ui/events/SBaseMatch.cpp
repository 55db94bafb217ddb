/*
 * Keeps the stage values and the last announcement of a timed event, and turns the announcement
 * into a count-down line. SetEventNotice stores a code with its time, and RenderEventNotice later
 * measures the age against its own argument, so both must be given the same millisecond clock.
 * EventNoticeLine maps the code to its text, and an expired code is cleared during drawing. A
 * separate counter follows the construction and destruction of match objects.
 */
#include "ui/events/SBaseMatch.h"

#include <cstring>

#include "app/ClientWindowContext.h"
#include "text/GlobalText.h"
#include "text/TextArgFormat.h"
#include "ui/hud/HudMetrics.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"

namespace qx::ui::events {

namespace {

constexpr int kFirstHeldNotice = 17;
constexpr int kLastHeldNotice = 20;
constexpr int kBoardFromRight = 115;
constexpr int kBoardTop = 100;
constexpr int kNoticeCentredOnX = 8;

int g_liveMatchObjects = 0;

bool IsHeldNotice(int code) { return code >= kFirstHeldNotice && code <= kLastHeldNotice; }

// The bytes are joined as unsigned values so that a high top byte is not shifted into the sign of
// an int: 10 27 00 00 gives 10000 and FF FF FF FF gives -1.
int32_t MatchRowValueAt(const uint8_t* bytes, int at) {
  return static_cast<int32_t>(static_cast<uint32_t>(bytes[at]) | static_cast<uint32_t>(bytes[at + 1]) << 8 |
                              static_cast<uint32_t>(bytes[at + 2]) << 16 | static_cast<uint32_t>(bytes[at + 3]) << 24);
}

}  // namespace

MatchResultRow ReadMatchResultRow(const uint8_t* bytes) {
  MatchResultRow row;
  std::memcpy(row.name, bytes, kMatchRowNameBytes);
  // A name may fill all 10 bytes, so the terminator goes into the extra eleventh char.
  row.name[kMatchRowNameBytes] = '\0';
  for (int i = 0; i < 3; ++i) row.values[i] = MatchRowValueAt(bytes, 12 + 4 * i);
  return row;
}

CSBaseMatch::CSBaseMatch(MatchKind kind) : kind_(kind) { ++g_liveMatchObjects; }

CSBaseMatch::~CSBaseMatch() { --g_liveMatchObjects; }

void CSBaseMatch::SetMatchInfo(int state, int timerBase, int timeLeft, int counterA, int counterB) {
  state_ = static_cast<uint8_t>(state);
  timerBase_ = timerBase;
  timeLeft_ = timeLeft;
  counterA_ = counterA;
  counterB_ = counterB;
  SetResultBoardPos(static_cast<int>(client::GetScreenWidth()) - kBoardFromRight, kBoardTop);
}

void CSBaseMatch::ClearMatchInfo() { SetMatchInfo(0, -1, -1, -1, -1); }

void CSBaseMatch::SetResultBoardPos(int x, int y) {
  boardX_ = x;
  boardY_ = y;
}

bool CSBaseMatch::SetEventNotice(int code, uint32_t nowMs) {
  // A refused code leaves the time alone too, so the held line counts on: a stored 18 turns away 5
  // but takes 17.
  if (IsHeldNotice(noticeCode_) && !IsHeldNotice(code) && code != 0) return false;
  noticeCode_ = code;
  noticeTime_ = nowMs;
  return true;
}

std::string EventNoticeLine(int code, int s) {
  auto withWord = [s](int format, int word) {
    return text::FormatTextArgs(text::GetGlobalText(format), {text::GetGlobalText(word), s});
  };
  auto plain = [s](int format) { return text::FormatTextArgs(text::GetGlobalText(format), {s}); };
  if (code >= 4 && code <= 7) return withWord(code + 820, 1146);
  if (code == 11 || code == 13 || code == 14) return withWord(code + 813, 1147);
  // Code 12 breaks the row of its neighbours: 11, 13 and 14 give 824, 826 and 827, but 12 gives
  // 828.
  if (code == 12) return withWord(828, 1147);
  if (code == 15) return plain(2384);
  if (code == 16) return plain(2386);
  // The special codes must be tested before the general range, which contains them: 17 gives 2860
  // here but would give 656 below.
  if (IsHeldNotice(code)) return plain(code + 2843);
  if (code >= 1 && code <= 22) return plain(code + 639);
  return {};
}

void CSBaseMatch::RenderEventNotice(uint32_t nowMs) {
  if (noticeCode_ < 1 || noticeCode_ > 22) return;
  // Unsigned subtraction keeps the age right when the tick wraps past zero.
  const uint32_t elapsed = nowMs - noticeTime_;
  if (elapsed > kEventNoticeShownMs) {
    noticeCode_ = 0;
    return;
  }
  // Whole elapsed seconds come off 30: at 12400 ms the line shows 18, and at exactly 30000 ms it
  // still shows 0.
  const std::string line = EventNoticeLine(noticeCode_, 30 - static_cast<int>(elapsed / 1000));
  KitDraw().EnableAlphaTest(false);
  IKitTextRenderer& text = KitText();
  text.SetFont(kKitFontNormal);
  text.SetTextColor(hud::HudColor(128, 128, 255, 255));
  text.SetBgColor(hud::HudColor(0, 0, 0, 128));
  const float hudHeight = hud::CurrentHudMetrics().scale * 180.0f + 4.0f;
  const int y = static_cast<int>(client::GetScreenHeight() - hudHeight) - 24;
  text.RenderText(static_cast<int>(client::GetScreenWidth()) / 2, y, line.c_str(), 0, 0, kNoticeCentredOnX);
}

int LiveMatchObjects() { return g_liveMatchObjects; }

}  // namespace qx::ui::events

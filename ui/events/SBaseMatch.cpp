#include "ui/events/SBaseMatch.h"

#include <cstring>

#include "app/ClientWindowContext.h"

namespace qx::ui::events {

namespace {

constexpr int kFirstHeldNotice = 17;
constexpr int kLastHeldNotice = 20;
constexpr int kBoardFromRight = 115;
constexpr int kBoardTop = 100;

int g_liveMatchObjects = 0;

bool IsHeldNotice(int code) { return code >= kFirstHeldNotice && code <= kLastHeldNotice; }

int32_t MatchRowValueAt(const uint8_t* bytes, int at) {
  return static_cast<int32_t>(static_cast<uint32_t>(bytes[at]) | static_cast<uint32_t>(bytes[at + 1]) << 8 |
                              static_cast<uint32_t>(bytes[at + 2]) << 16 | static_cast<uint32_t>(bytes[at + 3]) << 24);
}

}  // namespace

MatchResultRow ReadMatchResultRow(const uint8_t* bytes) {
  MatchResultRow row;
  std::memcpy(row.name, bytes, kMatchRowNameBytes);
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
  if (IsHeldNotice(noticeCode_) && !IsHeldNotice(code) && code != 0) return false;
  noticeCode_ = code;
  noticeTime_ = nowMs;
  return true;
}

int LiveMatchObjects() { return g_liveMatchObjects; }

}  // namespace qx::ui::events

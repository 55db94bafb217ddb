// The event match objects: while the hero is in a timed event world, one
// match object keeps the event's stage, clock, counters, last announcement
// and result rows. `CSBaseMatch` is their base; the factory
// (ui/events/MatchFactory) chooses the object by the world.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace qx::ui::events {

enum class MatchKind : uint8_t {
  kNone = 0,
  kDevilSquare = 1,
  kBloodCastle = 2,
  kChaosCastle = 3,
  kCursedTemple = 4,
  kDoppelGanger = 5,
  kBattleIce3 = 6,
};

inline constexpr int kMatchResultRows = 11;
inline constexpr int kMatchResultRowBytes = 24;
inline constexpr int kMatchRowNameBytes = 10;

// One result row as the result frame carries it: the name (not terminated
// when 10 long), two padding bytes, then three signed 32-bit values.
struct MatchResultRow {
  char name[kMatchRowNameBytes + 1] = {};
  int32_t values[3] = {};
};
// Reads a row from its 24 bytes (little-endian values at 12, 16 and 20).
MatchResultRow ReadMatchResultRow(const uint8_t* bytes);

class CSBaseMatch {
 public:
  explicit CSBaseMatch(MatchKind kind);
  virtual ~CSBaseMatch();
  CSBaseMatch(const CSBaseMatch&) = delete;
  CSBaseMatch& operator=(const CSBaseMatch&) = delete;

  // Every frame: shows, feeds and hides the event's timer window.
  virtual void Update() = 0;
  // A state frame (head 0x9B) from its start: byte 3 the state type, 16-bit values from 4; size its length.
  virtual void SetMatchState(const uint8_t* packet, int size) = 0;
  // A result frame (head 0x93): kind = byte 4, flag = byte 3 (twice), rows = the frame from byte 5 on.
  virtual void SetMatchResult(int resultKind, int flag, const uint8_t* rows, int rowBytes, int flag2) = 0;
  // Draws the result texts at the board position (inside a result box).
  virtual void RenderResult() = 0;

  // The stage's values; the result board goes to (UI width - 115, 100).
  void SetMatchInfo(int state, int timerBase, int timeLeft, int counterA, int counterB);
  // State 0, the four values -1, the board as above.
  void ClearMatchInfo();
  void SetResultBoardPos(int x, int y);
  // Stores the announcement code and when; a stored code of 17 to 20 gives
  // way only to another of 17 to 20 or to 0. False when it was kept out.
  bool SetEventNotice(int code, uint32_t nowMs);
  // Every frame: a stored code of 1 to 22 younger than 30 s is drawn as one
  // line above the main bar with its count-down; an older one is cleared.
  void RenderEventNotice(uint32_t nowMs);

  MatchKind Kind() const { return kind_; }
  int NoticeCode() const { return noticeCode_; }
  uint32_t NoticeTime() const { return noticeTime_; }
  int State() const { return state_; }
  int TimerBase() const { return timerBase_; }
  int TimeLeft() const { return timeLeft_; }
  int CounterA() const { return counterA_; }
  int CounterB() const { return counterB_; }
  int ResultCount() const { return resultCount_; }
  int ResultValue() const { return resultValue_; }
  const std::array<MatchResultRow, kMatchResultRows>& ResultRows() const { return rows_; }
  int BoardX() const { return boardX_; }
  int BoardY() const { return boardY_; }

 protected:
  void SetResultCount(int count) { resultCount_ = count; }
  void SetResultValue(int value) { resultValue_ = value; }
  MatchResultRow& Row(int i) { return rows_[static_cast<std::size_t>(i)]; }

 private:
  MatchKind kind_;
  int noticeCode_ = 0;
  uint32_t noticeTime_ = 0;
  uint8_t state_ = 0;
  int timerBase_ = -1;
  int timeLeft_ = -1;
  int counterA_ = -1;
  int counterB_ = -1;
  int resultCount_ = 0;
  int resultValue_ = 0;
  std::array<MatchResultRow, kMatchResultRows> rows_{};
  int boardX_ = 0;
  int boardY_ = 0;
};

// The temple's kind (4), the `CCursedTempleMatch`: the base's values are kept
// and the four slots do nothing; its worlds draw the match with their own
// windows.
class CPlainEventMatch final : public CSBaseMatch {
 public:
  explicit CPlainEventMatch(MatchKind kind) : CSBaseMatch(kind) {}
  void Update() override {}
  void SetMatchState(const uint8_t*, int) override {}
  void SetMatchResult(int, int, const uint8_t*, int, int) override {}
  void RenderResult() override {}
};

// Worlds 65 to 68: an object for the announcements to be stored in; the
// four slots do nothing.
class CDoppelGangerMatch final : public CSBaseMatch {
 public:
  CDoppelGangerMatch() : CSBaseMatch(MatchKind::kDoppelGanger) {}
  void Update() override {}
  void SetMatchState(const uint8_t*, int) override {}
  void SetMatchResult(int, int, const uint8_t*, int, int) override {}
  void RenderResult() override {}
};

// The announcement line of a code (1 to 22) with s seconds left; empty for
// any other code.
std::string EventNoticeLine(int code, int secondsLeft);
inline constexpr uint32_t kEventNoticeShownMs = 30000;

// Match objects alive now (tests watch lifetimes with it).
int LiveMatchObjects();

}  // namespace qx::ui::events

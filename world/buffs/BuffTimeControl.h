// The hero's buff times: one window timer per timed buff (timer id = buff
// id + 1005) counts its remaining milliseconds down on the client tick.
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace qx::world {

class BuffScriptLoader;

inline constexpr unsigned kBuffTimerBase = 1005;
inline constexpr unsigned kBuffTimerPeriodMs = 900;

struct BuffTimeRecord {
  uint64_t RemainingMs = 0;
  uint32_t LastTick = 0;
};

class BuffTimeControl {
 public:
  // The table decides which ids are buffs; null rejects every id.
  explicit BuffTimeControl(const BuffScriptLoader* table) : table_(table) {}
  virtual ~BuffTimeControl();
  BuffTimeControl(const BuffTimeControl&) = delete;
  BuffTimeControl& operator=(const BuffTimeControl&) = delete;

  // buff id + 1005 for a buff of the table; 0 otherwise.
  unsigned TimerIdOf(int buffId) const;
  // Starts or restarts the time; seconds 0 takes the granting item's time,
  // -1 (or no time at all) leaves the buff untimed.
  void RegisterBuffTime(int buffId, int seconds);
  bool UnregisterBuffTime(int buffId);
  // True for a timer message of one of the records.
  bool HandleWindowMessage(unsigned message, uintptr_t wParam, intptr_t lParam);
  // Leaves text unchanged when the buff has no time.
  void GetBuffTimeText(int buffId, std::string& text);
  const BuffTimeRecord* Find(int buffId) const;

  static void FormatTimeText(uint64_t seconds, std::string& text);

 private:
  bool UpdateRemaining(unsigned timerId);

  const BuffScriptLoader* table_;
  std::map<unsigned, BuffTimeRecord> records_;
};

}  // namespace qx::world

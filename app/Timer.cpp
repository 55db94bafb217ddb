/*
 * Measures elapsed time: CTimer subtracts floating millisecond readings, while CheckTime and
 * IntervalGate compare 32-bit ticks through NotYetDue. A call that finds its interval over only
 * marks it for re-arming; the next call takes the new start tick, so time between those two calls
 * is not counted.
 */
#include "app/Timer.h"

#include <cstdint>

#include "app/ClientClock.h"

namespace qx::client {

namespace {

// Tick arithmetic is 32-bit and wraps, as the millisecond tick itself does.
bool NotYetDue(int startTick, int intervalMs, int nowTick) {
  // Added unsigned because signed overflow is undefined. Start 1000 with interval 500 is due at
  // 1500: tick 1499 is too early, 1500 passes.
  const int32_t due = static_cast<int32_t>(static_cast<uint32_t>(startTick) + static_cast<uint32_t>(intervalMs));
  return due > nowTick;
}

int NowTick() { return static_cast<int32_t>(GetClientTickCount()); }

// Unlike a new CheckTime id, the gate begins unarmed at tick 0, so its first call measures from
// there.
int g_gateStartTick = 0;
bool g_gateRearm = false;

}  // namespace

CTimer::CTimer() : startMs_(GetClientElapsedMs()) {}

double CTimer::GetTimeElapsed() const { return GetClientElapsedMs() - startMs_; }

void CTimer::ResetTimer() { startMs_ = GetClientElapsedMs(); }

bool CTimeCheck::CheckTime(int id, int intervalMs) {
  Entry* entry = nullptr;
  for (Entry& candidate : entries_) {
    if (candidate.id == id) {
      entry = &candidate;
      break;
    }
  }
  if (!entry) entry = &entries_.emplace_back(Entry{id, 0, true});

  const int now = NowTick();
  if (entry->armed) {
    entry->startTick = now;
    entry->armed = false;
  }
  if (NotYetDue(entry->startTick, intervalMs, now)) return false;
  entry->armed = true;
  return true;
}

bool IntervalGate(int intervalMs) {
  const int now = NowTick();
  if (g_gateRearm) {
    g_gateStartTick = now;
    g_gateRearm = false;
  }
  if (NotYetDue(g_gateStartTick, intervalMs, now)) return false;
  g_gateRearm = true;
  return true;
}

void ResetIntervalGate() {
  g_gateStartTick = 0;
  g_gateRearm = false;
}

double GetClientElapsedMsNow() { return GetClientElapsedMs(); }

}  // namespace qx::client

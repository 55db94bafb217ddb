// Elapsed-time checks on the client clock: a timer since its last reset,
// per-id interval checks, and one process-wide interval gate.
#pragma once

#include <vector>

#include "app/Singleton.h"

namespace qx::client {

// Measures the time since it was created or last reset.
class CTimer {
 public:
  CTimer();
  virtual ~CTimer() = default;
  // Milliseconds since the start.
  double GetTimeElapsed() const;
  // Starts measuring again from now.
  void ResetTimer();

 private:
  double startMs_;
};

// Answers, for any number of ids, whether an interval has passed since the id was armed.
class CTimeCheck : public Singleton<CTimeCheck> {
 public:
  // The first call for an id starts its interval; the call that finds the
  // interval elapsed answers true, and the next call starts a new one.
  bool CheckTime(int id, int intervalMs);

 private:
  struct Entry {
    int id;
    int startTick;
    bool armed;
  };
  std::vector<Entry> entries_;
};

// The CTimeCheck rule for one process-wide id, used by scripted event cameras.
bool IntervalGate(int intervalMs);
// Puts the gate back to its state at process start.
void ResetIntervalGate();

double GetClientElapsedMsNow();

}  // namespace qx::client

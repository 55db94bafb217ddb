// Numbers that count up or down to a new value over 2.5 seconds on a
// decelerating curve, one record per key, kept for the whole run: a change
// of at most 1 (or a key not asked for in 400 ms) jumps at once.
#pragma once

#include <map>
#include <string>

namespace qx::ui {

class EasedValues {
 public:
  // The value to show for the key at time now (ms); settled tells whether
  // the easing has ended.
  double Ease(const std::string& key, double target, double nowMs, bool* settled);

  static constexpr double kDurationMs = 2500.0, kSeenWindowMs = 400.0;

 private:
  struct Record {
    double target = 0, start = 0, startTime = 0, lastSeen = 0;
    bool seen = false;
  };
  static double ValueAt(const Record& record, double nowMs);

  std::map<std::string, Record> records_;
};

// The one set of the client (the inventory's zen).
EasedValues& ClientEasedValues();

}  // namespace qx::ui

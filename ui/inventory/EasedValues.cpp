/*
 * Stores where and when each key's run began and computes the shown value from the clock, so
 * nothing has to be advanced between calls.
 */
#include "ui/inventory/EasedValues.h"

#include <cmath>

namespace qx::ui {

double EasedValues::ValueAt(const Record& record, double nowMs) {
  double t = (nowMs - record.startTime) / kDurationMs;
  if (t >= 1.0) return record.target;
  if (t < 0.0) t = 0.0;
  const double rest = 1.0 - t;
  // Cubic ease-out: at half the time rest is 0.5, and 1 - 0.125 puts the value 87.5 % of the way.
  return record.start + (record.target - record.start) * (1.0 - rest * rest * rest);
}

double EasedValues::Ease(const std::string& key, double target, double nowMs, bool* settled) {
  Record& record = records_[key];
  const bool recent = record.seen && nowMs - record.lastSeen <= kSeenWindowMs;
  const double current = ValueAt(record, nowMs);
  if (!recent || record.target != target) {
    if (!record.seen || std::fabs(target - current) <= 1.0) {
      record.start = target;
      // Backdating the start by the whole duration makes ValueAt return the target at once.
      record.startTime = nowMs - kDurationMs;
    } else {
      record.start = current;
      record.startTime = nowMs;
    }
    record.target = target;
  }
  record.lastSeen = nowMs;
  record.seen = true;
  if (settled != nullptr) *settled = nowMs - record.startTime >= kDurationMs || record.start == record.target;
  return ValueAt(record, nowMs);
}

EasedValues& ClientEasedValues() {
  static EasedValues values;
  return values;
}

}  // namespace qx::ui

/*
 * Builds the stored reset and master reset records from values that were already read. Both
 * setters share one builder and replace the whole record, so no item of an earlier answer stays
 * behind.
 */
#include "framework/providers/SFDataResetInfo.h"

namespace qx::framework {

namespace {

ResetRecord ResetRecordFrom(const ResetRecordValues& values, const int32_t* itemIndexes, const int32_t* itemCounts,
                            int pairCount) {
  ResetRecord record;
  // Set even when no item is required; HasResetInfo and HasMasterResetInfo report this flag.
  record.enabled = true;
  record.current = values.current;
  record.max = values.max;
  record.min_level = values.min_level;
  record.min_reset = values.min_reset;
  record.req_money = values.req_money;
  record.reward_item = values.reward_item;
  record.reward_point = values.reward_point;
  if (itemIndexes == nullptr || itemCounts == nullptr) return record;
  // Both arrays must hold this many entries. A pairCount of 0 or less reads none.
  const int pairs = pairCount < SFDataResetInfo::kMaxRequiredItems ? pairCount : SFDataResetInfo::kMaxRequiredItems;
  for (int i = 0; i < pairs; ++i) {
    // Indexes 5, 0, 7 with counts 1, 3, 0 leave only the pair 5 and 1.
    if (itemIndexes[i] > 0 && itemCounts[i] > 0) record.required_items.push_back({itemIndexes[i], itemCounts[i]});
  }
  return record;
}

}  // namespace

SFDataResetInfo& SFDataResetInfo::Instance() {
  static SFDataResetInfo instance;
  return instance;
}

void SFDataResetInfo::SetResetInfo(const ResetRecordValues& values, const int32_t* itemIndexes,
                                   const int32_t* itemCounts, int pairCount) {
  // Works on a copy because the caller's values are const and min_reset must be zeroed.
  ResetRecordValues withoutResets = values;
  withoutResets.min_reset = 0;
  reset_ = ResetRecordFrom(withoutResets, itemIndexes, itemCounts, pairCount);
  ++version_;
}

void SFDataResetInfo::SetMasterResetInfo(const ResetRecordValues& values, const int32_t* itemIndexes,
                                         const int32_t* itemCounts, int pairCount) {
  master_ = ResetRecordFrom(values, itemIndexes, itemCounts, pairCount);
  ++version_;
}

void SFDataResetInfo::Clear() {
  reset_ = ResetRecord{};
  master_ = ResetRecord{};
  ++version_;
}

}  // namespace qx::framework

// The requirements and rewards of the two character resets the server
// offers, the reset and the master reset (answers 4E 39 and 4E 3A).
#pragma once

#include <cstdint>
#include <vector>

namespace qx::framework {

struct ResetRequiredItem {
  int32_t item_index = 0;
  int32_t item_count = 0;
  bool operator==(const ResetRequiredItem&) const = default;
};

struct ResetRecord {
  bool enabled = false;
  int32_t current = 0;
  int32_t max = 0;
  int32_t min_level = 0;
  int32_t min_reset = 0;
  uint32_t req_money = 0;
  int32_t reward_item = 0;
  int32_t reward_point = 0;
  std::vector<ResetRequiredItem> required_items;
  bool operator==(const ResetRecord&) const = default;
};

// The values of one reset record as the handler read them.
struct ResetRecordValues {
  int32_t current = 0;
  int32_t max = 0;
  int32_t min_level = 0;
  int32_t min_reset = 0;  // the master record only
  uint32_t req_money = 0;
  int32_t reward_item = 0;
  int32_t reward_point = 0;
};

class SFDataResetInfo {
 public:
  static constexpr int kMaxRequiredItems = 10;

  SFDataResetInfo() = default;
  virtual ~SFDataResetInfo() = default;
  SFDataResetInfo(const SFDataResetInfo&) = delete;
  SFDataResetInfo& operator=(const SFDataResetInfo&) = delete;

  static SFDataResetInfo& Instance();

  // The pairs are parallel item numbers and counts (at most 10 are read); a
  // pair is kept when both are above 0. The reset record ignores min_reset.
  void SetResetInfo(const ResetRecordValues& values, const int32_t* itemIndexes, const int32_t* itemCounts,
                    int pairCount);
  void SetMasterResetInfo(const ResetRecordValues& values, const int32_t* itemIndexes, const int32_t* itemCounts,
                          int pairCount);

  // Both records back to not offered (a new character; tests).
  void Clear();

  const ResetRecord& GetResetInfo() const { return reset_; }
  const ResetRecord& GetMasterResetInfo() const { return master_; }
  bool HasResetInfo() const { return reset_.enabled; }
  bool HasMasterResetInfo() const { return master_.enabled; }
  uint32_t GetVersion() const { return version_; }

 private:
  ResetRecord reset_;
  ResetRecord master_;
  uint32_t version_ = 1;
};

}  // namespace qx::framework

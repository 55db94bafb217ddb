// The hero's season pass: season, pass level and experience, the daily and
// weekly counters and up to 64 missions (answer F3 F2).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qx::framework {

struct SeasonMissionRow {
  std::string id;
  std::string title;
  std::string description;
  std::string objective_type;
  std::string period;
  std::string period_key;
  std::string unit;
  std::string reward_text;
  int32_t required = 0;
  int32_t progress = 0;
  int32_t state = 0;
  int32_t exp = 0;
  int32_t mission_level = 0;
  bool available = false;
  bool premium = false;
  bool operator==(const SeasonMissionRow&) const = default;
};

class SFDataSeasonPass {
 public:
  static constexpr int kHeadSize = 48;
  static constexpr int kMissionSize = 568;
  static constexpr int kMaxMissions = 64;

  SFDataSeasonPass() = default;
  virtual ~SFDataSeasonPass() = default;
  SFDataSeasonPass(const SFDataSeasonPass&) = delete;
  SFDataSeasonPass& operator=(const SFDataSeasonPass&) = delete;

  static SFDataSeasonPass& Instance();

  // The answer from its first byte and its length; below the 48-byte head it
  // is refused (false) and changes nothing. Missions that do not fit whole
  // are not read.
  bool ApplySeasonPass(const uint8_t* packet, int length);

  int32_t GetSeasonId() const { return season_id_; }
  int32_t GetTotalExp() const { return total_exp_; }
  int32_t GetLevel() const { return level_; }
  int32_t GetCurrentLevelExp() const { return current_level_exp_; }
  int32_t GetNextLevelExp() const { return next_level_exp_; }
  int32_t GetDailyCompleted() const { return daily_completed_; }
  int32_t GetMaxPerDay() const { return max_per_day_; }
  int32_t GetWeeklyCompleted() const { return weekly_completed_; }
  int32_t GetMaxPerWeek() const { return max_per_week_; }
  const std::vector<SeasonMissionRow>& GetMissions() const { return missions_; }
  int GetMissionCount() const { return static_cast<int>(missions_.size()); }
  uint32_t GetVersion() const { return version_; }
  // Progress through the current pass level, 0..1.
  double GetPassRatio() const;

 private:
  int32_t season_id_ = 0;
  int32_t total_exp_ = 0;
  int32_t level_ = 1;
  int32_t current_level_exp_ = 0;
  int32_t next_level_exp_ = 0;
  int32_t daily_completed_ = 0;
  int32_t max_per_day_ = 0;
  int32_t weekly_completed_ = 0;
  int32_t max_per_week_ = 0;
  std::vector<SeasonMissionRow> missions_;
  uint32_t version_ = 1;
};

}  // namespace qx::framework

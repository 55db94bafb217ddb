/*
 * Decodes the season pass answer into counters and mission rows, and works out how full the pass
 * level is. Values are bounded while they are read, so GetPassRatio and the getters work on stored
 * numbers that already keep their order and lower limits. A successful answer replaces the whole
 * mission list and moves version_.
 */
#include "framework/providers/SFDataSeasonPass.h"

#include <algorithm>

#include "framework/providers/ProviderBytes.h"

namespace qx::framework {

namespace {

int32_t SeasonAtLeast(int32_t floor, int32_t value) { return value < floor ? floor : value; }

}  // namespace

SFDataSeasonPass& SFDataSeasonPass::Instance() {
  static SFDataSeasonPass instance;
  return instance;
}

bool SFDataSeasonPass::ApplySeasonPass(const uint8_t* packet, int length) {
  using namespace provider_bytes;
  if (packet == nullptr || length < kHeadSize) return false;
  // A negative count becomes 0 here, before the cast to size_t in reserve could turn it into a
  // huge size.
  int32_t count = SeasonAtLeast(0, I32At(packet, 44));
  // Counts whole missions only: 1284 bytes leave 1236 after the head, which is room for two.
  count = std::min(count, static_cast<int32_t>((length - kHeadSize) / kMissionSize));
  count = std::min(count, static_cast<int32_t>(kMaxMissions));

  season_id_ = I32At(packet, 8);
  total_exp_ = SeasonAtLeast(0, I32At(packet, 12));
  level_ = SeasonAtLeast(1, I32At(packet, 16));
  current_level_exp_ = SeasonAtLeast(0, I32At(packet, 20));
  // Never below the start of the level, so the span in GetPassRatio cannot be negative.
  next_level_exp_ = SeasonAtLeast(current_level_exp_, I32At(packet, 24));
  daily_completed_ = SeasonAtLeast(0, I32At(packet, 28));
  max_per_day_ = SeasonAtLeast(0, I32At(packet, 32));
  weekly_completed_ = SeasonAtLeast(0, I32At(packet, 36));
  max_per_week_ = SeasonAtLeast(0, I32At(packet, 40));

  missions_.clear();
  missions_.reserve(static_cast<size_t>(count));
  for (int32_t i = 0; i < count; ++i) {
    const int at = kHeadSize + kMissionSize * i;
    SeasonMissionRow row;
    row.id = TextAt(packet, at, 65);
    row.title = TextAt(packet, at + 65, 96);
    row.description = TextAt(packet, at + 161, 160);
    row.objective_type = TextAt(packet, at + 321, 32);
    row.period = TextAt(packet, at + 353, 16);
    row.period_key = TextAt(packet, at + 369, 24);
    row.unit = TextAt(packet, at + 393, 16);
    row.reward_text = TextAt(packet, at + 409, 128);
    // The texts end at offset 537 and the numbers start at 540, so three bytes are skipped.
    row.required = SeasonAtLeast(0, I32At(packet, at + 540));
    // Needs row.required first. With 10 required, a progress of 14 becomes 10 and -3 becomes 0.
    row.progress = SeasonAtLeast(0, std::min(I32At(packet, at + 544), row.required));
    row.state = I32At(packet, at + 548);
    row.exp = I32At(packet, at + 552);
    row.mission_level = I32At(packet, at + 556);
    row.available = I32At(packet, at + 560) != 0;
    row.premium = I32At(packet, at + 564) != 0;
    missions_.push_back(std::move(row));
  }
  ++version_;
  return true;
}

double SFDataSeasonPass::GetPassRatio() const {
  if (missions_.empty()) return 0.0;
  const double span = static_cast<double>(next_level_exp_) - static_cast<double>(current_level_exp_);
  // A level without a span counts as full, which also avoids a division by zero.
  if (span <= 0.0) return 1.0;
  // A total of 150 in a level from 100 to 300 gives 50 / 200 = 0.25.
  const double ratio = (static_cast<double>(total_exp_) - static_cast<double>(current_level_exp_)) / span;
  return std::clamp(ratio, 0.0, 1.0);
}

}  // namespace qx::framework

/*
 * Keeps up to four numbers per buff id and puts them into the buff's description when a tooltip is
 * built. SetBuffValues fills the records, and BuildTooltipLines joins them by buff id with the
 * name and description from the loader's table. A null table yields an empty BuffInfo rather than
 * a failure.
 */
#include "world/buffs/BuffStateValueControl.h"

#include "world/buffs/BuffScriptLoader.h"

namespace qx::world {

namespace {

// Replaces every from by to; true when there was one.
bool ReplaceAll(std::string& line, const std::string& from, const std::string& to) {
  bool found = false;
  // The search resumes behind the inserted text, so a replacement is not scanned again.
  for (size_t at = line.find(from); at != std::string::npos; at = line.find(from, at + to.size())) {
    line.replace(at, from.size(), to);
    found = true;
  }
  return found;
}

}  // namespace

void BuffStateValueControl::SetBuffValues(int buffId, std::optional<std::array<uint16_t, 4>> values) {
  BuffValueRecord& record = records_[buffId];
  record.Values = values.value_or(std::array<uint16_t, 4>{});
  // A call without values still leaves a record, so a non-null Find does not mean values exist;
  // test Present.
  record.Present = values.has_value();
}

const BuffValueRecord* BuffStateValueControl::Find(int buffId) const {
  const auto it = records_.find(buffId);
  return it == records_.end() ? nullptr : &it->second;
}

void BuffStateValueControl::BuildTooltipLines(std::vector<std::string>& lines, int buffId) const {
  const BuffInfo info = table_ != nullptr ? table_->GetBuffInfo(buffId) : BuffInfo{};
  const BuffValueRecord* record = Find(buffId);
  const bool apply = record != nullptr && record->Present;
  lines.clear();
  for (std::string line : info.DescriptionLines) {
    // "%d" becomes "{1}" first so the loop handles both forms: with values 15 and 3, "+%d / {2}"
    // turns into "+{1} / {2}" and then "+15 / 3".
    bool placeholder = ReplaceAll(line, "%d", "{1}");
    for (int k = 1; k <= 4; ++k) {
      const std::string value = apply ? std::to_string(record->Values[static_cast<size_t>(k - 1)]) : "0";
      // ReplaceAll stands left of || because it must run even after an earlier placeholder was
      // found.
      placeholder = ReplaceAll(line, "{" + std::to_string(k) + "}", value) || placeholder;
    }
    if (placeholder && !apply) continue;
    lines.push_back(std::move(line));
  }
  lines.insert(lines.begin(), "\n");
  lines.insert(lines.begin(), info.Name);
}

}  // namespace qx::world

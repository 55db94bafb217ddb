// Up to four values per buff that its description shows in place of
// "%d" and "{1}" to "{4}", and the tooltip lines built from them.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace qx::world {

class BuffScriptLoader;

struct BuffValueRecord {
  std::array<uint16_t, 4> Values{};
  bool Present = false;
};

class BuffStateValueControl {
 public:
  explicit BuffStateValueControl(const BuffScriptLoader* table) : table_(table) {}
  virtual ~BuffStateValueControl() = default;

  // With values: stores them and marks the record present; without: zeroes it.
  void SetBuffValues(int buffId, std::optional<std::array<uint16_t, 4>> values);
  // Name, a "\n" line, then the description lines with their values; lines
  // with placeholders go when the buff has no present values.
  void BuildTooltipLines(std::vector<std::string>& lines, int buffId) const;
  const BuffValueRecord* Find(int buffId) const;

 private:
  const BuffScriptLoader* table_;
  std::map<int, BuffValueRecord> records_;
};

}  // namespace qx::world

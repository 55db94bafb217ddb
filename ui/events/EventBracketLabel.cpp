/*
 * Builds an event level button's caption; the record's flags pick the unit word, so one format
 * serves both reset and level ranges.
 */
#include "ui/events/EventBracketLabel.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "text/TranslationTable.h"

namespace qx::ui::events {

std::string GetBracketUnitWord(const network::BracketRecord& record) {
  return text::TranslateText((record.flags & network::kBracketCountsResets) != 0 ? "Resets" : "Nível");
}

int FormatBracketLabel(char* buffer, int size, const char* name, const network::BracketRecord& record) {
  if (buffer == nullptr || size <= 0) return 0;
  // Widening to 64 bits before the + 1 keeps a 32-bit maximum from overflowing.
  const std::string label = std::string(name != nullptr ? name : "") + " " +
                            std::to_string(static_cast<int64_t>(record.number) + 1) + " (" +
                            GetBracketUnitWord(record) + " " + std::to_string(record.min) + "~" +
                            std::to_string(record.max) + ")";
  // One byte stays for the terminator: size 160 copies at most 159 bytes.
  const int length = std::min(static_cast<int>(label.size()), size - 1);
  std::memcpy(buffer, label.data(), static_cast<size_t>(length));
  buffer[length] = '\0';
  return length;
}

}  // namespace qx::ui::events

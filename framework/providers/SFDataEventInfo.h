// The server's scheduled events in three tabs, each with a countdown in
// seconds that runs down between server updates (answer F3 E8).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/providers/ProviderCountdown.h"

namespace qx::framework {

struct EventScheduleRow {
  int32_t index = 0;
  int32_t type = 0;
  std::string name;
  int32_t time_remaining = 0;
  bool operator==(const EventScheduleRow&) const = default;
};

class SFDataEventInfo {
 public:
  static constexpr int kTabCount = 3;
  static constexpr int kEntrySize = 44;

  SFDataEventInfo() = default;
  virtual ~SFDataEventInfo() = default;
  SFDataEventInfo(const SFDataEventInfo&) = delete;
  SFDataEventInfo& operator=(const SFDataEventInfo&) = delete;

  static SFDataEventInfo& Instance();

  // The whole answer from its first byte and the bytes received. Entries
  // stop at the end of the frame; a frame too short for its count byte is
  // refused (false) and changes nothing.
  bool ApplyEventList(const uint8_t* packet, int size);
  // Empties the tabs, restarts the clock and asks for the list.
  void ResetAndRequest();
  // Asks for the list; the tabs stay until the answer.
  bool RequestRefresh();
  bool Tick();
  void Clear();

  uint32_t GetVersion() const { return version_; }
  int GetTabCount() const { return kTabCount; }
  // A negative tab reads tab 0, any other tab mod 3.
  const std::vector<EventScheduleRow>& GetTabRows(int tab) const;
  int GetTotalRowCount() const;
  static bool IsBattleIce3Row(const EventScheduleRow& row) { return row.index == 8 && row.type == 0; }

 private:
  std::array<std::vector<EventScheduleRow>, kTabCount> tabs_;
  ProviderCountdown clock_;
  uint32_t version_ = 1;
};

}  // namespace qx::framework

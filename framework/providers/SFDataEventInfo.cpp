/*
 * Parses the event list into tabs and counts the rows down between answers. Applying, resetting
 * and a tick that changes a row raise the version, so a reader can compare versions to notice new
 * content.
 */
#include "framework/providers/SFDataEventInfo.h"

#include "framework/providers/ProviderBytes.h"
#include "net/requests/FeatureRequests.h"

namespace qx::framework {

namespace {

constexpr int kEventCountOffset = 5;
constexpr int kEventFirstEntry = 6;
constexpr int kEventNameWidth = 32;

}  // namespace

SFDataEventInfo& SFDataEventInfo::Instance() {
  static SFDataEventInfo instance;
  return instance;
}

bool SFDataEventInfo::ApplyEventList(const uint8_t* packet, int size) {
  using namespace provider_bytes;
  const int usable = TrustedFrameSize(packet, size);
  // Refused before Clear, so a frame that is too short leaves the old rows standing.
  if (usable <= kEventCountOffset) return false;
  Clear();
  const int count = packet[kEventCountOffset];
  for (int i = 0; i < count; ++i) {
    const int at = kEventFirstEntry + i * kEntrySize;
    // Only whole entries are read, whatever the count says: 94 usable bytes hold entries at 6 and
    // 50, and a third at 94 stops the loop.
    if (at + kEntrySize > usable) break;
    EventScheduleRow row;
    row.index = I32At(packet, at);
    row.type = I32At(packet, at + 4);
    row.time_remaining = I32At(packet, at + 8);
    // A remaining time of -1 leaves the event out of the tabs.
    if (row.time_remaining == -1) continue;
    row.name = TextAt(packet, at + 12, kEventNameWidth);
    // Type 4 goes to tab 1, and negative types go to tab 0.
    const int tab = row.type < 0 ? 0 : row.type % kTabCount;
    tabs_[static_cast<size_t>(tab)].push_back(std::move(row));
  }
  ++version_;
  return true;
}

void SFDataEventInfo::ResetAndRequest() {
  Clear();
  ++version_;
  clock_.Restart(1000.0);
  network::SendRequestEventInfo();
}

bool SFDataEventInfo::RequestRefresh() {
  network::SendRequestEventInfo();
  return true;
}

bool SFDataEventInfo::Tick() {
  if (!clock_.Due()) return false;
  bool changed = false;
  for (std::vector<EventScheduleRow>& tab : tabs_) {
    // Step stands left of the || so that it runs for every row; the other way round, rows after
    // the first change would be skipped.
    for (EventScheduleRow& row : tab) changed = ProviderCountdown::Step(row.time_remaining) || changed;
  }
  if (changed) ++version_;
  return changed;
}

void SFDataEventInfo::Clear() {
  for (std::vector<EventScheduleRow>& tab : tabs_) tab.clear();
}

const std::vector<EventScheduleRow>& SFDataEventInfo::GetTabRows(int tab) const {
  const int index = tab < 0 ? 0 : tab % kTabCount;
  return tabs_[static_cast<size_t>(index)];
}

int SFDataEventInfo::GetTotalRowCount() const {
  int total = 0;
  for (const std::vector<EventScheduleRow>& tab : tabs_) total += static_cast<int>(tab.size());
  return total;
}

}  // namespace qx::framework

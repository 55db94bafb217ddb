/*
 * Counts down the time left on timed buffs, with one record and one window timer per buff, both
 * keyed by the timer id. RegisterBuffTime fills a record, and timer messages and text requests
 * both go through UpdateRemaining, which subtracts the ticks passed since the last update. The
 * timer period therefore sets how often a record is refreshed, not how fast it runs down. A record
 * whose time has run out stays at zero until UnregisterBuffTime removes it.
 */
#include "world/buffs/BuffTimeControl.h"

#include <cstdio>

#include "app/ClientClock.h"
#include "app/DebugConsole.h"
#include "platform/PlatformServices.h"
#include "platform/WindowMessages.h"
#include "text/GlobalText.h"
#include "world/buffs/BuffScriptLoader.h"
#include "world/items/ItemAddOptionInfo.h"

namespace qx::world {

namespace {
uint32_t Now() { return client::runtime::GetClockService().TickCount(); }
}  // namespace

BuffTimeControl::~BuffTimeControl() {
  for (const auto& [timerId, record] : records_) client::platform::GetTimerService().KillTimer(timerId);
}

unsigned BuffTimeControl::TimerIdOf(int buffId) const {
  // Valid ids start at 1006 for buff 1, so 0 is free to mean "no such buff".
  if (buffId <= 0 || table_ == nullptr || table_->GetBuffCategory(buffId) == kNoSuchBuffCategory) return 0;
  return static_cast<unsigned>(buffId) + kBuffTimerBase;
}

void BuffTimeControl::RegisterBuffTime(int buffId, int seconds) {
  const unsigned timerId = TimerIdOf(buffId);
  if (timerId == 0) return;
  if (seconds == 0) {
    const BuffInfo info = table_->GetBuffInfo(buffId);
    // Item group 255 means no granting item. Otherwise the entry index is group * 512 + index, so
    // group 13, index 5 reads entry 6661.
    if (info.ItemGroup != 255) seconds = static_cast<int>(GetItemAddOptionInfo().Entry(info.ItemGroup * 512 + info.ItemIndex).duration);
  }
  // Tested after the item lookup, so an item duration of 0 or -1 also ends here, leaving an
  // existing record as it was.
  if (seconds == 0 || seconds == -1) return;
  // Widened before multiplying: 5,000,000 seconds are 5,000,000,000 ms, more than 32 bits hold.
  const uint64_t total = uint64_t{static_cast<uint32_t>(seconds)} * 1000u;
  auto [it, inserted] = records_.try_emplace(timerId);
  it->second.RemainingMs = total;
  it->second.LastTick = Now();
  if (inserted) client::platform::GetTimerService().SetTimer(timerId, kBuffTimerPeriodMs);
}

bool BuffTimeControl::UnregisterBuffTime(int buffId) {
  const unsigned timerId = TimerIdOf(buffId);
  const auto it = records_.find(timerId);
  if (timerId == 0 || it == records_.end()) return false;
  client::platform::GetTimerService().KillTimer(timerId);
  DebugConsoleWrite(GetDebugConsole(), 4, "[Buff End] No. %d\r\n", timerId);
  records_.erase(it);
  return true;
}

bool BuffTimeControl::UpdateRemaining(unsigned timerId) {
  const auto it = records_.find(timerId);
  if (it == records_.end()) return false;
  BuffTimeRecord& r = it->second;
  const uint32_t now = Now();
  // Unsigned subtraction survives the tick counter's wrap: from 4294967000 to 704 gives 1000 ms.
  const uint32_t elapsed = now - r.LastTick;
  r.LastTick = now;
  // The strict comparison keeps the unsigned remainder from wrapping below zero; an exact match
  // counts as run out.
  if (r.RemainingMs > elapsed) {
    r.RemainingMs -= elapsed;
    return true;
  }
  r.RemainingMs = 0;
  return false;
}

bool BuffTimeControl::HandleWindowMessage(unsigned message, uintptr_t wParam, intptr_t) {
  if (message != client::platform::WM_TIMER || wParam <= kBuffTimerBase) return false;
  const unsigned timerId = static_cast<unsigned>(wParam);
  // Timers without a record here are left to other handlers.
  if (records_.count(timerId) == 0) return false;
  if (!UpdateRemaining(timerId)) client::platform::GetTimerService().KillTimer(timerId);
  return true;
}

void BuffTimeControl::GetBuffTimeText(int buffId, std::string& text) {
  const unsigned timerId = TimerIdOf(buffId);
  if (timerId == 0 || records_.count(timerId) == 0) return;
  // Brings the record up to this moment, not just to the last timer message. The result is ignored
  // because a time that has run out still gets a text.
  UpdateRemaining(timerId);
  FormatTimeText(records_[timerId].RemainingMs / 1000, text);
}

const BuffTimeRecord* BuffTimeControl::Find(int buffId) const {
  const auto it = records_.find(TimerIdOf(buffId));
  return it == records_.end() ? nullptr : &it->second;
}

void BuffTimeControl::FormatTimeText(uint64_t s, std::string& text) {
  // Splits the seconds into units: 90061 gives 1 day, 1 hour, 1 minute and 1 second. The largest
  // non-zero unit picks the format, and smaller units are printed even when zero.
  const auto d = static_cast<unsigned long long>(s / 86400);
  const auto h = static_cast<unsigned long long>((s % 86400) / 3600);
  const auto m = static_cast<unsigned long long>((s % 3600) / 60);
  const auto r = static_cast<unsigned long long>(s % 60);
  const std::string days = text::GetGlobalText(2298), hours = text::GetGlobalText(2299),
                    minutes = text::GetGlobalText(2300), secs = text::GetGlobalText(2301);
  char buffer[256];
  if (d > 0) {
    std::snprintf(buffer, sizeof(buffer), "%llu %s %llu %s %llu %s %llu %s", d, days.c_str(), h, hours.c_str(), m,
                  minutes.c_str(), r, secs.c_str());
  } else if (h > 0) {
    std::snprintf(buffer, sizeof(buffer), "%llu %s %llu %s %llu %s", h, hours.c_str(), m, minutes.c_str(), r,
                  secs.c_str());
  } else if (m > 0) {
    std::snprintf(buffer, sizeof(buffer), "%llu %s %llu %s", m, minutes.c_str(), r, secs.c_str());
  } else {
    // Below one minute a fixed text replaces the count, for zero seconds too.
    text = text::GetGlobalText(2308);
    return;
  }
  text = buffer;
}

}  // namespace qx::world

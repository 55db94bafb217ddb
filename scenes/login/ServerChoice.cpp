/*
 * Picks a room to preselect, stores the chosen one and measures the ping from the timed list
 * requests. TickServerListRefresh sends a request and notes the time; when the answer arrives,
 * TakeServerListPingSample turns the elapsed time into a sample or rejects it because of a frame
 * hitch. Both work on the global timer state below, and the frame tracking must run each frame for
 * the hitch test to mean anything. The rooms themselves belong to CServerListManager.
 */
#include "scenes/login/ServerChoice.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "app/ClientClock.h"
#include "app/ConfigCache.h"
#include "net/requests/ConnectServerRequests.h"
#include "scenes/login/ServerListManager.h"
#include "text/GlobalText.h"
#include "ui/CommonMessageBox.h"

namespace qx::scenes {

int g_pingMs = -1;
bool g_listRequestPending = false;
uint32_t g_lastListRequestTick = 0;
double g_listRequestTimeMs = 0.0;
double g_lastFrameTimeMs = 0.0;
double g_maxFrameGapMs = 0.0;
double g_avgFrameGapMs = 16.0;
int g_pingRetries = 0;
// A ring of the last three samples; g_pingSampleCount keeps counting past 3 and selects the slot
// by its remainder.
std::array<int, 3> g_pingSamples = {-1, -1, -1};
int g_pingSampleCount = 0;

namespace {

constexpr uint32_t kServerListRefreshMs = 2000;
// A pending request gets longer before it is sent again, so that a slow answer isn't overtaken by
// the next request.
constexpr uint32_t kServerListUnansweredMs = 6000;
constexpr uint32_t kServerListRetryEarlierMs = 1500;
constexpr double kServerListSmoothedGapMs = 250.0;
constexpr double kServerListLeastHitchMs = 60.0;
constexpr int kServerListMostRejected = 4;
constexpr int kRoomTextClosed = 560;
constexpr int kRoomTextFull = 561;
constexpr int kRoomTextOpen = 562;

double ServerListHighResMs() { return client::GetClientElapsedMs(); }

bool IsOpenRoom(const CServerInfo& room) { return room.load < kRoomLoadFull; }

// The first room of the group, in list order, that passes the test.
CServerInfo* FirstRoomWhere(CServerGroup& group, const std::function<bool(const CServerInfo&)>& test) {
  for (const auto& room : group.servers)
    if (test(*room)) return room.get();
  return nullptr;
}

// The first room over all groups (ascending sort key) that passes the test.
bool FirstRoomOfAllWhere(const std::function<bool(const CServerInfo&)>& test, CServerGroup*& outGroup,
                    CServerInfo*& outRoom) {
  // Walks with the manager's single group cursor, so calling this inside another
  // BeginGroups/NextGroup loop would disturb that loop. The outputs are written only on success.
  CServerListManager& servers = CServerListManager::GetInstance();
  servers.BeginGroups();
  CServerGroup* group = nullptr;
  while (servers.NextGroup(group)) {
    if (CServerInfo* room = FirstRoomWhere(*group, test); room != nullptr) {
      outGroup = group;
      outRoom = room;
      return true;
    }
  }
  return false;
}

}  // namespace

void ResetServerListTimer() {
  g_pingMs = -1;
  g_listRequestPending = false;
  g_lastListRequestTick = 0;
  g_listRequestTimeMs = 0.0;
  g_lastFrameTimeMs = 0.0;
  g_maxFrameGapMs = 0.0;
  // Starts the average at about one frame at 60 per second.
  g_avgFrameGapMs = 16.0;
  g_pingRetries = 0;
  g_pingSamples = {-1, -1, -1};
  g_pingSampleCount = 0;
}

bool FindPreferredServer(CServerGroup* group, CServerGroup*& outGroup, CServerInfo*& outRoom) {
  outGroup = nullptr;
  outRoom = nullptr;
  const int last = clientconfig::ReadConfigIntCached(kServerSelSection, kServerSelLastKey, -1);
  // A remembered room that is full or closed doesn't count; the search then goes on to the first
  // open room.
  const auto remembered = [last](const CServerInfo& room) { return room.code == last && IsOpenRoom(room); };
  const auto take = [&](CServerGroup* in, CServerInfo* room) {
    if (room == nullptr) return false;
    outGroup = in;
    outRoom = room;
    return true;
  };
  if (group != nullptr) {
    if (last >= 0 && take(group, FirstRoomWhere(*group, remembered))) return true;
    if (take(group, FirstRoomWhere(*group, IsOpenRoom))) return true;
    // Accepts even a full or closed room, so the search over all groups below is reached only when
    // the group is null or has no rooms.
    if (take(group, FirstRoomWhere(*group, [](const CServerInfo&) { return true; }))) return true;
  }
  if (last >= 0 && FirstRoomOfAllWhere(remembered, outGroup, outRoom)) return true;
  if (FirstRoomOfAllWhere(IsOpenRoom, outGroup, outRoom)) return true;
  return FirstRoomOfAllWhere([](const CServerInfo&) { return true; }, outGroup, outRoom);
}

void TrackServerListFrameGap() {
  const double now = ServerListHighResMs();
  // The first call has no earlier frame to measure against and only stores the time.
  if (g_lastFrameTimeMs > 0.0) {
    const double gap = now - g_lastFrameTimeMs;
    // Gaps of 250 ms or more stay out of the average but still count for the maximum. With an
    // average of 16, a gap of 36 gives 0.05 * 36 + 0.95 * 16 = 17.
    if (gap < kServerListSmoothedGapMs) g_avgFrameGapMs = 0.05 * gap + 0.95 * g_avgFrameGapMs;
    if (gap > g_maxFrameGapMs) g_maxFrameGapMs = gap;
  }
  g_lastFrameTimeMs = now;
}

void TickServerListRefresh() {
  TrackServerListFrameGap();
  const uint32_t t = client::GetClientTickCount();
  // Unsigned difference: the tick wraps after 49 days.
  const uint32_t since = t - g_lastListRequestTick;
  if (since < (g_listRequestPending ? kServerListUnansweredMs : kServerListRefreshMs)) return;
  g_lastListRequestTick = t;
  g_listRequestPending = true;
  g_listRequestTimeMs = g_lastFrameTimeMs = ServerListHighResMs();
  // Only hitches after the request went out may disqualify its answer.
  g_maxFrameGapMs = 0.0;
  network::RequestServerListOrUpdate();
}

bool TakeServerListPingSample() {
  if (!g_listRequestPending) return false;
  g_listRequestPending = false;
  const double now = ServerListHighResMs();
  // Answers are handled once per frame, so a hitch while waiting would
  // lengthen the measured time: such an answer is not a sample.
  const double gap = std::max(now - g_lastFrameTimeMs, g_maxFrameGapMs);
  // With an average gap of 16 the limit is 60, since 2.5 * 16 is only 40; with 40 it is 100. After
  // four rejections in a row the fifth answer is taken anyway, so a slow machine still gets a
  // ping.
  if (gap > std::max(2.5 * g_avgFrameGapMs, kServerListLeastHitchMs) && g_pingRetries < kServerListMostRejected) {
    ++g_pingRetries;
    // Dating the request 1500 ms back leaves 500 of the 2000 ms to wait. The unsigned subtraction
    // may wrap, which the difference in TickServerListRefresh undoes.
    g_lastListRequestTick = client::GetClientTickCount() - kServerListRetryEarlierMs;
    return true;
  }
  g_pingRetries = 0;
  // At least 1, so an answer within half a millisecond doesn't read as 0.
  const int sample = std::max(1, static_cast<int>(std::lround(now - g_listRequestTimeMs)));
  g_pingSamples[static_cast<size_t>(g_pingSampleCount % 3)] = sample;
  ++g_pingSampleCount;
  // One sample: itself; two: the smaller; three: the middle one.
  const int a = g_pingSamples[0];
  const int b = g_pingSamples[1];
  const int c = g_pingSamples[2];
  if (g_pingSampleCount == 1) g_pingMs = a;
  else if (g_pingSampleCount == 2) g_pingMs = std::min(a, b);
  else g_pingMs = std::max(std::min(a, b), std::min(std::max(a, b), c));
  return true;
}

std::string GetRoomDisplayName(const CServerInfo& room) {
  const std::string& name = room.displayName;
  for (const int id : {kRoomTextClosed, kRoomTextFull, kRoomTextOpen}) {
    // Has to match the end of the format in CServerListManager::AddServer, which uses the same
    // three texts. A name built without a state passes through unchanged.
    const std::string suffix = " " + text::GetGlobalText(id);
    if (name.size() >= suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
      return name.substr(0, name.size() - suffix.size());
  }
  return name;
}

std::string GetRoomDisplayNameUtf8(const CServerInfo& room) { return ui::EnsureUtf8(GetRoomDisplayName(room)); }

void StoreServerSelection(const CServerGroup& group, const CServerInfo& room) {
  CServerListManager& servers = CServerListManager::GetInstance();
  const std::string& name = servers.NameSwitch() ? group.name : room.displayName;
  // 3 when no slot of the group has bit 0 set, else 2 for a room with that bit and 1 for one
  // without.
  const int kind = group.allPvp ? 3 : (room.type & 1) != 0 ? 2 : 1;
  servers.SetSelectServerInfo(name, room.number, kind, room.type, group.sortKey == 0 ? 1 : 0);
}

PingIndicatorLook LookForPing(int pingMs) {
  struct Row {
    int below;  // the row holds pings under this value
    PingIndicatorLook look;
  };
  // Must stay in ascending order, as the first match wins: 59 gets four bars, 60 three, and 160 or
  // more falls through to one red bar.
  static constexpr Row kRows[] = {
      {60, {0.4f, 1.0f, 0.45f, 4}},
      {80, {0.4f, 1.0f, 0.45f, 3}},
      {100, {1.0f, 0.85f, 0.35f, 3}},
      {150, {1.0f, 0.85f, 0.35f, 2}},
      {160, {1.0f, 0.4f, 0.3f, 2}},
  };
  // Has to come first, or an unmeasured -1 would match the row below 60.
  if (pingMs < 0) return {0.6f, 0.6f, 0.6f, 0};
  for (const Row& row : kRows)
    if (pingMs < row.below) return row.look;
  return {1.0f, 0.4f, 0.3f, 1};
}

std::string PingText(int pingMs) { return pingMs < 0 ? "... ms" : std::to_string(pingMs) + " ms"; }

}  // namespace qx::scenes

// What both server selection screens share: the room to preselect, what is
// stored about a chosen room, the timer that asks the connect server for the
// list again while a selection screen is up, and the round trip measured
// from those requests (shown as every room's ping).
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace qx::scenes {

class CServerGroup;
class CServerInfo;

// Loads from the connect server: below 100 open, 100..127 full, 128 and more closed.
inline constexpr int kRoomLoadFull = 100;
inline constexpr int kRoomLoadClosed = 128;
// The custom config's section and keys of the remembered room.
inline constexpr char kServerSelSection[] = "SERVERSEL";
inline constexpr char kServerSelRememberKey[] = "Remember";
inline constexpr char kServerSelLastKey[] = "Last";

// ---- The round-trip state (process-wide, never reset by the game) ----
extern int g_pingMs;                    // -1 until measured
extern bool g_listRequestPending;       // a timed list request waits for its answer
extern uint32_t g_lastListRequestTick;  // ms tick of the last timed request
extern double g_listRequestTimeMs;      // elapsed ms when it went out
extern double g_lastFrameTimeMs;        // elapsed ms of the previous frame the timer saw
extern double g_maxFrameGapMs;          // largest frame gap since the last timed request
extern double g_avgFrameGapMs;          // smoothed frame gap
extern int g_pingRetries;               // disturbed answers in a row
extern std::array<int, 3> g_pingSamples;
extern int g_pingSampleCount;

// Back to the start-up state (tests).
void ResetServerListTimer();

// The room to preselect (or to use for a saved-login click): the remembered
// room of the group when open, the group's first open room, its first room,
// then the same over all groups. Both outputs are cleared first; false when
// the list is empty.
bool FindPreferredServer(CServerGroup* group, CServerGroup*& outGroup, CServerInfo*& outRoom);

// The frame-gap bookkeeping of the timer alone (while the timer may not send).
void TrackServerListFrameGap();
// Once per frame while a selection screen is up: the bookkeeping, then a
// timed list request 2 s after the last one (6 s while it is unanswered).
void TickServerListRefresh();
// Before a received list is read: false when no timed request was pending;
// else true, with a round-trip sample taken unless a frame hitch made the
// answer late (then the next request goes out about 500 ms later).
bool TakeServerListPingSample();

// The room's display name without its " closed/full/open" state suffix.
std::string GetRoomDisplayName(const CServerInfo& room);
// The same as UTF-8, for the HTML panel.
std::string GetRoomDisplayNameUtf8(const CServerInfo& room);

// Stores the chosen room of the group as the selected server.
void StoreServerSelection(const CServerGroup& group, const CServerInfo& room);

// The signal indicator for a ping: its colour and how many of the four bars are lit.
struct PingIndicatorLook {
  float r = 0, g = 0, b = 0;
  int litBars = 0;
};
PingIndicatorLook LookForPing(int pingMs);
// "%d ms", or "... ms" while not measured.
std::string PingText(int pingMs);

}  // namespace qx::scenes

/*
 * Decodes two server packets into one process-wide record and answers questions about it. A data
 * packet brings either the header with the rewards or a batch of missions; a progress packet
 * replaces the XP, level, claim masks and mission progress. Missions and progress are vectors
 * indexed by mission id, with default entries in the gaps. Both receivers check sizes before
 * reading and raise the version once a packet is accepted, while the claim count and page
 * functions work from the record as it stands.
 */
#include "ui/seasonpass/SeasonPassState.h"

#include <algorithm>
#include <cstring>

#include "app/ClientClock.h"
#include "platform/ClientLogWrite.h"

namespace qx::ui::seasonpass {

namespace {

SeasonPassState g_seasonPass;

uint16_t SeasonU16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
uint32_t SeasonU32(const uint8_t* p) {
  // Each byte is widened before its shift, so a top byte of 0x80 or more does not run into the
  // sign bit of an int.
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
         static_cast<uint32_t>(p[3]) << 24;
}
int64_t SeasonI64(const uint8_t* p) {
  uint64_t v = 0;
  for (int i = 7; i >= 0; --i) v = v << 8 | p[i];
  return static_cast<int64_t>(v);
}

// The text field, always terminated at its last byte.
template <size_t N>
void SeasonText(std::array<char, N>& out, const uint8_t* p) {
  // Copies N bytes whatever the text's length, so the caller must have checked the record's size;
  // a 32-byte name keeps at most 31 characters.
  std::memcpy(out.data(), p, N);
  out[N - 1] = '\0';
}

SeasonPassHeader ReadSeasonHeader(const uint8_t* p) {
  SeasonPassHeader h;
  SeasonText(h.name, p + 4);
  h.startSeconds = SeasonI64(p + 36);
  h.endSeconds = SeasonI64(p + 44);
  h.serverSeconds = SeasonI64(p + 52);
  h.premiumPrice = static_cast<int32_t>(SeasonU32(p + 60));
  h.maxLevel = p[64];
  // 32 thresholds of 4 bytes from offset 65 end at 193, the size in kSeasonHeaderBytes.
  for (size_t i = 0; i < h.thresholds.size(); ++i) h.thresholds[i] = SeasonU32(p + 65 + 4 * i);
  return h;
}

SeasonReward ReadSeasonReward(const uint8_t* p) {
  SeasonReward r;
  r.level = p[0];
  r.track = p[1];
  r.kind = p[2];
  r.itemGroup = p[3];
  r.itemIndex = SeasonU16(p + 4);
  r.itemLevel = p[6];
  SeasonText(r.name, p + 9);
  return r;
}

SeasonMission ReadSeasonMission(const uint8_t* p) {
  SeasonMission m;
  m.id = SeasonU16(p);
  m.category = p[2];
  m.repeatKind = p[3];
  m.xpReward = SeasonU16(p + 4);
  m.target = SeasonU32(p + 6);
  m.dailyLimit = SeasonU16(p + 10);
  m.daily = p[12];
  SeasonText(m.iconKey, p + 13);
  SeasonText(m.title, p + 37);
  SeasonText(m.description, p + 85);
  return m;
}

// A reward that the server can still hand out: within the level, with a
// claim bit (levels above 32 have none, so a claim of one could never show),
// not claimed and not on a locked premium track.
bool SeasonRewardClaimable(const SeasonPassState& s, const SeasonReward& r) {
  if (r.level > s.level || r.level > kSeasonClaimBitLevels) return false;
  if (r.track == kSeasonTrackPremium && !s.premiumActive) return false;
  return !s.Claimed(r.level, r.track);
}

}  // namespace

bool SeasonPassState::Claimed(int rewardLevel, uint8_t track) const {
  // Keeps the shift below within 0..31: level 1 is bit 0 and level 32 is bit 31, so a mask of 5
  // means levels 1 and 3 are claimed.
  if (rewardLevel < 1 || rewardLevel > kSeasonClaimBitLevels) return false;
  const uint32_t mask = track == kSeasonTrackPremium ? premiumClaimed : freeClaimed;
  return (mask >> (rewardLevel - 1) & 1u) != 0;
}

const SeasonReward* SeasonPassState::FindReward(int rewardLevel, uint8_t track) const {
  // The result points into the rewards vector, so it must not be kept past the next header packet,
  // which clears that vector.
  for (const SeasonReward& r : rewards)
    if (r.level == rewardLevel && r.track == track) return &r;
  return nullptr;
}

const SeasonMissionProgress* SeasonPassState::FindProgress(uint16_t missionId) const {
  if (missionId >= progress.size()) return nullptr;
  const SeasonMissionProgress& p = progress[missionId];
  // A slot that no record filled still has the default id, which tells it from real progress of
  // zero.
  return p.id == kNoSeasonMission ? nullptr : &p;
}

bool SeasonPassState::MissionCompleted(const SeasonMission& mission) const {
  const SeasonMissionProgress* p = FindProgress(mission.id);
  if (p == nullptr || p->state < 2) return false;
  if (mission.daily == 0) return true;
  // A daily mission is done once today's count reaches its limit: with a limit of 3, a count of 2
  // is still open. A limit of 0 never completes.
  return mission.dailyLimit != 0 && p->today >= mission.dailyLimit;
}

int SeasonPassState::NonEmptyMissions() const {
  return static_cast<int>(std::count_if(missions.begin(), missions.end(), [](const SeasonMission& m) { return !m.Empty(); }));
}

SeasonPassState& GetSeasonPassState() { return g_seasonPass; }
void ResetSeasonPassState() { g_seasonPass = SeasonPassState{}; }

void ReceiveSeasonPassData(const uint8_t* packet, int size) {
  if (packet == nullptr || size < kSeasonDataHeadBytes) return;
  SeasonPassState& s = g_seasonPass;
  const int count = SeasonU16(packet + 8);
  if (packet[5] == 0) {
    if (size < kSeasonHeaderPacketBytes) return;
    s.header = ReadSeasonHeader(packet + kSeasonDataHeadBytes);
    s.loaded = true;
    s.headerTick = client::GetClientTickCount();
    s.rewards.clear();
    // Takes the smaller of the announced count and the whole records that fit: 374 bytes hold 3
    // rewards after the first 203, even if the count says 10.
    const int records = std::min((size - kSeasonHeaderPacketBytes) / kSeasonRewardBytes, count);
    for (int i = 0; i < records; ++i)
      s.rewards.push_back(ReadSeasonReward(packet + kSeasonHeaderPacketBytes + kSeasonRewardBytes * i));
  } else {
    // A 0 in byte 6 starts a new list and other values add to it, so a list can span several
    // packets.
    if (packet[6] == 0) s.missions.clear();
    const int records = std::min((size - kSeasonDataHeadBytes) / kSeasonMissionBytes, count);
    int refused = 0;
    for (int i = 0; i < records; ++i) {
      const SeasonMission m = ReadSeasonMission(packet + kSeasonDataHeadBytes + kSeasonMissionBytes * i);
      if (m.id > kMaxSeasonMissionId) {
        ++refused;
        continue;
      }
      // Id 12 in an empty list makes 13 slots, 12 of them empty; a repeated id overwrites its
      // slot. Growing can move the missions, so references to them do not survive it.
      if (m.id >= s.missions.size()) s.missions.resize(static_cast<size_t>(m.id) + 1);
      s.missions[m.id] = m;
    }
    if (refused > 0) ClientLogWrite("[SEASON] %d mission(s) with an id above %d refused\r\n", refused, kMaxSeasonMissionId);
  }
  ++s.version;
}

void ReceiveSeasonPassProgress(const uint8_t* packet, int size) {
  if (packet == nullptr || size < kSeasonProgressHeadBytes) return;
  SeasonPassState& s = g_seasonPass;
  s.totalXp = static_cast<int32_t>(SeasonU32(packet + 9));
  s.level = std::max<int32_t>(packet[13], 1);
  s.premiumActive = packet[14] != 0;
  s.freeClaimed = SeasonU32(packet + 15);
  s.premiumClaimed = SeasonU32(packet + 19);
  const int count = SeasonU16(packet + 23);
  // Resets every slot, so a mission left out of the packet has no progress. Ids above 255 fit only
  // if the mission list already reaches them; records beyond the end are skipped below.
  s.progress.assign(std::max<size_t>(kMinSeasonProgressSlots, s.missions.size()), SeasonMissionProgress{});
  const int records = std::min((size - kSeasonProgressHeadBytes) / kSeasonProgressBytes, count);
  for (int i = 0; i < records; ++i) {
    const uint8_t* p = packet + kSeasonProgressHeadBytes + kSeasonProgressBytes * i;
    const uint16_t id = SeasonU16(p);
    if (id >= s.progress.size()) continue;
    s.progress[id] = {id, SeasonU32(p + 2), SeasonU16(p + 6), p[8]};
  }
  ++s.version;
  ClientLogWrite("[SEASON] progress: level %d, %d XP, %d reward(s) claimable\r\n", s.level, s.totalXp,
                 CountClaimableSeasonRewards());
}

int CountClaimableSeasonRewards() {
  const SeasonPassState& s = g_seasonPass;
  int count = 0;
  for (size_t i = 0; i < s.rewards.size(); ++i) {
    const SeasonReward& r = s.rewards[i];
    if (!SeasonRewardClaimable(s, r)) continue;
    // Claims go by level and track, so two records of one pair count once.
    const bool earlier = std::any_of(s.rewards.begin(), s.rewards.begin() + static_cast<std::ptrdiff_t>(i),
                                     [&](const SeasonReward& o) { return o.level == r.level && o.track == r.track; });
    if (!earlier) ++count;
  }
  return count;
}

int GetSeasonRewardLastPage() {
  const int maxLevel = g_seasonPass.MaxLevel();
  // A page is a zero-based level offset: 30 levels give 29 / 5 * 5 = 25, the page of levels 26 to
  // 30.
  return std::max(0, (maxLevel - 1) / kSeasonRewardPageLevels * kSeasonRewardPageLevels);
}

int GetSeasonRewardStartPage() {
  const SeasonPassState& s = g_seasonPass;
  if (s.level <= 0) return 0;
  // Stays at the hero's own level when the loop finds nothing open.
  int first = s.level;
  for (int l = 1; l <= s.level; ++l) {
    const bool freeOpen = s.FindReward(l, kSeasonTrackFree) != nullptr && !s.Claimed(l, kSeasonTrackFree);
    const bool premiumOpen =
        s.premiumActive && s.FindReward(l, kSeasonTrackPremium) != nullptr && !s.Claimed(l, kSeasonTrackPremium);
    if (freeOpen || premiumOpen) {
      first = l;
      break;
    }
  }
  // A first open level of 7 gives page 5, levels 6 to 10. The cap matters when the hero's level is
  // above the season's maximum.
  const int page = std::min((first - 1) / kSeasonRewardPageLevels * kSeasonRewardPageLevels, GetSeasonRewardLastPage());
  return page < kSeasonRewardPageLevels ? 0 : page;
}

}  // namespace qx::ui::seasonpass

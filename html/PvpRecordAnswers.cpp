/*
 * Turns two kinds of received byte packets into plain records. Each reader checks the packet
 * through IsLongFrame, resets the caller's record, reads the fixed head at byte offsets and then
 * walks the entries behind it. The entry counts come from the packet, but the size passed in
 * bounds the walk, so a short packet yields fewer entries and still returns true. Texts and
 * numbers are copied out, so the records keep no pointer into the packet.
 */
#include "html/PvpRecordAnswers.h"

#include <algorithm>
#include <cstring>

namespace qxrml {

namespace {

constexpr size_t kNameField = 10;

uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
uint32_t U32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
         static_cast<uint32_t>(p[3]) << 24;
}

// At most 10 bytes, up to the first zero.
std::string NameField(const uint8_t* p) {
  // A null result means none of the ten bytes is zero, and the name then takes all ten.
  const auto* end = static_cast<const uint8_t*>(std::memchr(p, 0, kNameField));
  return std::string(reinterpret_cast<const char*>(p), end != nullptr ? static_cast<size_t>(end - p) : kNameField);
}

bool IsLongFrame(const uint8_t* packet, size_t size, size_t head) {
  // The order matters: the first byte is read only once the pointer and the size have passed.
  return packet != nullptr && size >= head && packet[0] == 0xC2;
}

}  // namespace

bool ReadKillLogAnswer(const uint8_t* packet, size_t size, KillLogAnswer& out) {
  if (!IsLongFrame(packet, size, kKillLogAnswerHead)) return false;
  // Runs after the check, so a refused packet leaves the caller's record as it was, while an
  // accepted one drops the entries of an earlier answer.
  out = KillLogAnswer{};
  out.success = packet[5] == 1;
  out.totalKills = static_cast<int32_t>(U32(packet + 6));
  out.totalDeaths = static_cast<int32_t>(U32(packet + 10));
  const int opponents = packet[14], fights = packet[15];
  size_t at = kKillLogAnswerHead;
  // With a size of 100 and three opponents announced, entries end at 53 and 90; the third would
  // end at 127 and is left out.
  for (int i = 0; i < opponents && at + kKillLogOpponentSize <= size; ++i, at += kKillLogOpponentSize) {
    const uint8_t* r = packet + at;
    KillLogOpponent o;
    o.name = NameField(r);
    o.guild = NameField(r + 11);
    o.world = U16(r + 22);
    o.kind = r[24];
    o.deaths = U16(r + 25);
    o.kills = U16(r + 27);
    o.date = U32(r + 29);
    o.time = U32(r + 33);
    out.opponents.push_back(std::move(o));
  }
  // Goes on where the opponents stopped. If an opponent was cut off, fewer than 37 bytes remain,
  // too few for a 57-byte fight, so its bytes are not misread as one.
  for (int j = 0; j < fights && at + kKillLogFightSize <= size; ++j, at += kKillLogFightSize) {
    const uint8_t* r = packet + at;
    KillLogFight f;
    f.killerName = NameField(r);
    f.killerGuild = NameField(r + 11);
    f.victimName = NameField(r + 22);
    f.victimGuild = NameField(r + 33);
    f.world = U16(r + 44);
    f.x = r[46];
    f.y = r[47];
    f.kind = r[48];
    f.date = U32(r + 49);
    f.time = U32(r + 53);
    out.fights.push_back(std::move(f));
  }
  return true;
}

bool ReadCharacterOverviewAnswer(const uint8_t* packet, size_t size, CharacterOverviewAnswer& out) {
  if (!IsLongFrame(packet, size, kOverviewAnswerHead)) return false;
  out = CharacterOverviewAnswer{};
  out.found = packet[5] == 1;
  out.name = NameField(packet + 6);
  out.classCode = packet[16];
  out.level = U16(packet + 17);
  out.masterLevel = U16(packet + 19);
  out.resets = U32(packet + 21);
  out.grandResets = U32(packet + 25);
  out.guild = NameField(packet + 29);
  const int count = packet[39];
  size_t at = kOverviewAnswerHead;
  for (int i = 0; i < count && at + kOverviewItemEntrySize <= size; ++i, at += kOverviewItemEntrySize) {
    // The loop's step still runs on continue, so a skipped entry moves the offset on by its 13
    // bytes.
    if (packet[at] >= kOverviewSlots) continue;
    OverviewItemEntry entry;
    entry.slot = packet[at];
    std::copy_n(packet + at + 1, entry.bytes.size(), entry.bytes.begin());
    out.items.push_back(entry);
  }
  return true;
}

}  // namespace qxrml

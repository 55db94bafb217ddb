/*
 * Turns a list of party members into two wire frames: a member list with one 28-byte record each,
 * and a shorter frame with one life byte each. Both walk the vector in order, so a member's
 * position in it links the two.
 */
#include "tools/demo/DemoPartyFrames.h"

#include <algorithm>

#include "tools/writers/PeerFrames.h"

namespace qx::demo {

namespace {

constexpr size_t kRecordSize = 28;
constexpr uint8_t kFullLifeLevel = 10;

void PutLE32(test::Bytes& record, size_t at, uint32_t value) {
  for (size_t i = 0; i < 4; ++i) record[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

}  // namespace

test::Bytes MakeDemoPartyListFrame(const std::vector<DemoPartyMember>& members) {
  test::Bytes data{0, static_cast<uint8_t>(members.size())};
  uint8_t number = 0;
  for (const DemoPartyMember& member : members) {
    test::Bytes record(kRecordSize, 0);
    // A longer name is cut at ten bytes; a shorter one is padded by the record's zeros.
    for (size_t k = 0; k < 10 && k < member.name.size(); ++k) record[k] = static_cast<uint8_t>(member.name[k]);
    record[10] = number++;
    record[11] = member.world;
    record[12] = member.x;
    record[13] = member.y;
    PutLE32(record, 16, member.life);
    PutLE32(record, 20, member.maxLife);
    record[24] = static_cast<uint8_t>(member.level);
    record[25] = static_cast<uint8_t>(member.level >> 8);
    data.insert(data.end(), record.begin(), record.end());
  }
  return test::MakeC2Frame(0x42, data);
}

test::Bytes MakeDemoPartyLifeFrame(const std::vector<DemoPartyMember>& members) {
  test::Bytes data{static_cast<uint8_t>(members.size())};
  for (const DemoPartyMember& member : members) {
    const uint64_t life = std::min(member.life, member.maxLife);
    // Rounds up in 64 bits, so 1 of 300 life gives (10 + 299) / 300 = 1, not 0; a zero maximum
    // skips the division.
    const uint64_t tenths = member.maxLife == 0 ? 0 : (life * kFullLifeLevel + member.maxLife - 1) / member.maxLife;
    data.push_back(static_cast<uint8_t>(tenths));
  }
  return test::MakeC1Frame(0x44, data);
}

}  // namespace qx::demo

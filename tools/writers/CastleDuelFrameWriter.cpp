/*
 * Builds server answers as byte frames: each function lays out a payload and hands it, with a head
 * byte, to MakeC1Frame or MakeC2Frame. The offsets given in the header count from the start of the
 * frame, so payload index 0 is byte 3 of a C1 frame and byte 4 of a C2 frame. Byte order differs
 * from field to field, even within one frame, which is why there are separate high-byte-first and
 * low-byte-first helpers. Fixed-width names and zero padding keep later fields at their offsets.
 * The functions keep no state between calls.
 */
#include "tools/writers/CastleDuelFrameWriter.h"

#include <algorithm>

#include "tools/writers/PeerFrames.h"

namespace qx::test {

namespace {

constexpr uint8_t kDuelHead = 0xAA;
constexpr uint8_t kCastleHead = 0xB2;
constexpr uint8_t kCastleNpcListHead = 0xB3;
constexpr uint8_t kSiegeDeclaredListHead = 0xB4;
constexpr uint8_t kChaosCastleHead = 0xAF;
constexpr uint8_t kMatchStateHead = 0x92;
constexpr size_t kNameBytes = 10;

// High byte first: key 0x1234 becomes 12 34 in hex.
void PutKey(Bytes& out, uint16_t key) {
  out.push_back(static_cast<uint8_t>(key >> 8));
  out.push_back(static_cast<uint8_t>(key));
}
void PutName(Bytes& out, const std::string& name) {
  // The field is 10 bytes wide whatever the name's length: a shorter name is filled up with zeros,
  // a longer one is cut, and one of exactly 10 has no zero after it.
  for (size_t i = 0; i < kNameBytes; ++i) out.push_back(i < name.size() ? static_cast<uint8_t>(name[i]) : 0);
}
void PutLE32(Bytes& out, int32_t value) {
  // The shifts work on the unsigned form, so -1 goes out as four FF bytes and 258 as 02 01 00 00.
  const auto u = static_cast<uint32_t>(value);
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<uint8_t>(u >> shift));
}
void PutBE32(Bytes& out, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(value >> shift));
}
void PutBE64(Bytes& out, uint64_t value) {
  for (int shift = 56; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(value >> shift));
}

// Shared layout of the duel's start and end answers, which differ in sub-code alone: 1 + 1 + 2 +
// 10 = 14 payload bytes.
Bytes KeyNameAnswer(uint8_t sub, uint8_t result, uint16_t key, const std::string& name) {
  Bytes data{sub, result};
  PutKey(data, key);
  PutName(data, name);
  return MakeC1Frame(kDuelHead, data);
}

}  // namespace

Bytes MakeDuelStartResult(uint8_t result, uint16_t key, const std::string& name) {
  return KeyNameAnswer(0x01, result, key, name);
}

Bytes MakeDuelInviteAnswer(uint16_t key, const std::string& name) {
  // No result byte here, so the key starts one byte earlier than in the start and end answers.
  Bytes data{0x02};
  PutKey(data, key);
  PutName(data, name);
  return MakeC1Frame(kDuelHead, data);
}

Bytes MakeDuelEndAnswer(uint8_t result, uint16_t key, const std::string& name) {
  return KeyNameAnswer(0x03, result, key, name);
}

Bytes MakeDuelScoreAnswer(uint16_t firstKey, uint16_t secondKey, uint8_t firstScore, uint8_t secondScore) {
  Bytes data{0x04};
  PutKey(data, firstKey);
  PutKey(data, secondKey);
  data.push_back(firstScore);
  data.push_back(secondScore);
  return MakeC1Frame(kDuelHead, data);
}

Bytes MakeDuelLifeAnswer(uint16_t firstKey, uint16_t secondKey, uint8_t firstLife, uint8_t secondLife,
                         uint8_t firstShield, uint8_t secondShield) {
  Bytes data{0x05};
  PutKey(data, firstKey);
  PutKey(data, secondKey);
  data.insert(data.end(), {firstLife, secondLife, firstShield, secondShield});
  return MakeC1Frame(kDuelHead, data);
}

Bytes MakeDuelResultAnswer(const std::string& winner, const std::string& loser) {
  Bytes data{0x0C};
  PutName(data, winner);
  PutName(data, loser);
  return MakeC1Frame(kDuelHead, data);
}

Bytes MakeDuelWatchJoinAnswer(uint8_t result, uint8_t channel, uint16_t firstKey, const std::string& firstName,
                              uint16_t secondKey, const std::string& secondName) {
  Bytes data{0x07, result, channel};
  // Both names come before both keys on the wire, although the parameters pair each key with its
  // name.
  PutName(data, firstName);
  PutName(data, secondName);
  PutKey(data, firstKey);
  PutKey(data, secondKey);
  return MakeC1Frame(kDuelHead, data);
}

Bytes MakeDuelWatcherListAnswer(const std::vector<std::string>& names) {
  // The count is a single byte, so it matches the names that follow for up to 255 of them.
  Bytes data{0x0B, static_cast<uint8_t>(names.size())};
  for (const std::string& name : names) PutName(data, name);
  return MakeC1Frame(kDuelHead, data);
}

Bytes MakeDuelRoomListAnswer(const std::array<DuelRoomFields, 4>& rooms) {
  Bytes data{0x06};
  for (const DuelRoomFields& room : rooms) {
    PutName(data, room.first);
    PutName(data, room.second);
    data.push_back(room.open ? 1 : 0);
    data.push_back(room.watchable ? 1 : 0);
  }
  return MakeC1Frame(kDuelHead, data);
}

Bytes MakeCastleNpcListAnswer(uint8_t result, const std::vector<CastleNpcFields>& records) {
  // Three zeros after the result bring the 32-bit count to byte 8 of the frame.
  Bytes data{result, 0, 0, 0};
  PutLE32(data, static_cast<int32_t>(records.size()));
  for (const CastleNpcFields& r : records) {
    for (const int32_t v : {r.kind, r.index, r.defenceLevel, r.regenerationLevel, r.maxLife, r.life}) PutLE32(data, v);
    // The last zero pads the record: six 32-bit values and these four bytes make 28.
    data.insert(data.end(), {r.x, r.y, r.alive, 0});
  }
  return MakeC2Frame(kCastleNpcListHead, data);
}

Bytes MakeSiegeStateAnswer(uint8_t result, int8_t state, const std::array<SiegeDateFields, 3>& dates,
                           const std::string& ownerGuild, const std::string& ownerMaster, uint32_t seconds) {
  // The signed state keeps its bit pattern, so -1 travels as FF.
  Bytes data{0x00, result, static_cast<uint8_t>(state)};
  for (const SiegeDateFields& d : dates) {
    // PutKey serves for the year because it has the same high-byte-first form: 2024 becomes 07 E8.
    // With the four bytes below, a date takes 6 bytes.
    PutKey(data, d.year);
    data.insert(data.end(), {d.month, d.day, d.hour, d.minute});
  }
  // Guild names have 8 bytes, not the 10 of PutName, so they are cut and padded here.
  for (size_t i = 0; i < 8; ++i) data.push_back(i < ownerGuild.size() ? static_cast<uint8_t>(ownerGuild[i]) : 0);
  PutName(data, ownerMaster);
  PutBE32(data, seconds);
  return MakeC1Frame(kCastleHead, data);
}

Bytes MakeSiegeRegisterInfoAnswer(uint8_t result, uint32_t marks, bool givenUp) {
  Bytes data{0x03, result};
  // The name stays all zeros. Growing the payload to 10 bytes puts the marks at index 10, which is
  // byte 13 of the frame.
  data.resize(10, 0);  // bytes 4..12: result and the guild's name
  PutBE32(data, marks);
  data.push_back(givenUp ? 1 : 0);
  return MakeC1Frame(kCastleHead, data);
}

Bytes MakeSiegeDeclaredGuildsAnswer(uint8_t result, const std::vector<DeclaredGuildFields>& guilds) {
  Bytes data{result, 0, 0, 0};
  // The count is low byte first, while the marks in each row below are high byte first.
  PutLE32(data, static_cast<int32_t>(guilds.size()));
  for (const DeclaredGuildFields& g : guilds) {
    for (size_t i = 0; i < 8; ++i) data.push_back(i < g.name.size() ? static_cast<uint8_t>(g.name[i]) : 0);
    PutBE32(data, g.marks);
    // These two bytes close the row: 8 for the name, 4 for the marks and 2 here make 14.
    data.insert(data.end(), {g.flag, g.rank});
  }
  return MakeC2Frame(kSiegeDeclaredListHead, data);
}

Bytes MakeCastleTaxInfoAnswer(uint8_t result, uint8_t chaosMixTax, uint8_t shopTax, uint64_t money) {
  Bytes data{0x08, result, chaosMixTax, shopTax};
  PutBE64(data, money);
  return MakeC1Frame(kCastleHead, data);
}

Bytes MakeCastleTaxChangeAnswer(uint8_t result, uint8_t kind, uint32_t value) {
  Bytes data{0x09, result, kind};
  PutBE32(data, value);
  return MakeC1Frame(kCastleHead, data);
}

Bytes MakeCastleNpcBuyAnswer(uint8_t result, int32_t kind, int32_t index) {
  // The three zeros fill bytes 5 to 7, so the kind lands on byte 8 and the index on byte 12.
  Bytes data{0x05, result, 0, 0, 0};
  PutLE32(data, kind);
  PutLE32(data, index);
  return MakeC1Frame(kCastleHead, data);
}

Bytes MakeGateKeeperAnswer(uint8_t state, bool isPublic, int32_t fee, int32_t maxFee, int32_t step) {
  // Two zeros suffice here because the public flag already takes byte 5; the fee then starts at
  // byte 8.
  Bytes data{0x03, state, static_cast<uint8_t>(isPublic ? 1 : 0), 0, 0};
  PutLE32(data, fee);
  PutLE32(data, maxFee);
  PutLE32(data, step);
  return MakeC1Frame(0xB9, data);
}

Bytes MakeCastleMoneyOutAnswer(uint8_t result, uint64_t money) {
  Bytes data{0x10, result};
  PutBE64(data, money);
  return MakeC1Frame(kCastleHead, data);
}

Bytes MakeGateSwitchInfoAnswer(uint8_t result, uint16_t gateKey) {
  Bytes data{0x11, result};
  PutKey(data, gateKey);
  return MakeC1Frame(kCastleHead, data);
}

Bytes MakeGateOperateAnswer(uint8_t result, bool open, uint16_t gateKey) {
  Bytes data{0x12, result, static_cast<uint8_t>(open ? 1 : 0)};
  PutKey(data, gateKey);
  return MakeC1Frame(kCastleHead, data);
}

Bytes MakeEventEntryResult(uint8_t head, uint8_t result) {
  // This head carries a sub-code before the result; every other head gets the result alone.
  if (head == kChaosCastleHead) return MakeC1Frame(head, {0x01, result});
  return MakeC1Frame(head, {result});
}

Bytes MakeMatchStateAnswer(uint8_t state) { return MakeC1Frame(kMatchStateHead, {state}); }

Bytes MakeMatchStateFrame(uint8_t type, const std::vector<uint16_t>& values) {
  Bytes data{type};
  for (const uint16_t v : values) {
    // Low byte first, the reverse of PutKey: 300 is sent as 2C 01.
    data.push_back(static_cast<uint8_t>(v & 0xFF));
    data.push_back(static_cast<uint8_t>(v >> 8));
  }
  return MakeC1Frame(0x9B, data);
}

Bytes MakeMatchResultFrame(uint8_t flag, uint8_t kind, const std::string& name, const std::array<int32_t, 3>& values) {
  Bytes data{flag, kind};
  // The row starts zeroed, so a short name is padded and bytes 10 and 11 stay empty, which aligns
  // the values at 12, 16 and 20 within the row.
  Bytes row(24, 0);
  for (size_t i = 0; i < name.size() && i < 10; ++i) row[i] = static_cast<uint8_t>(name[i]);
  for (size_t v = 0; v < values.size(); ++v)
    for (size_t b = 0; b < 4; ++b)
      row[12 + 4 * v + b] = static_cast<uint8_t>(static_cast<uint32_t>(values[v]) >> (8 * b));
  data.insert(data.end(), row.begin(), row.end());
  return MakeC1Frame(0x93, data);
}

namespace {
// Overwrites four bytes in place, low byte first, instead of appending; the buffer must already
// reach at + 4.
void PutLittle32(Bytes& data, size_t at, int32_t value) {
  for (size_t b = 0; b < 4; ++b) data[at + b] = static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * b));
}
}  // namespace

Bytes MakeGensInfoAnswer(uint8_t faction, int32_t ranking, uint8_t level, int32_t contribution, int32_t next) {
  // Written from byte 3 on.
  Bytes data(24 - 3, 0);
  data[0] = 0x07;
  // Indexes are written as frame offset minus 3, so the first number matches the documented byte:
  // 4 - 3 is payload index 1. Bytes not set here remain zero.
  data[4 - 3] = faction;
  PutLittle32(data, 8 - 3, ranking);
  data[12 - 3] = level;
  PutLittle32(data, 16 - 3, contribution);
  PutLittle32(data, 20 - 3, next);
  return MakeC1Frame(0xF8, data);
}

Bytes MakeGensViewportAnswer(const std::vector<GensViewportFields>& players) {
  Bytes data{0x05, static_cast<uint8_t>(players.size())};
  for (const GensViewportFields& p : players) {
    Bytes record(16, 0);
    record[0] = p.faction;
    // The key is high byte first while the contribution at 12 is low byte first. Record bytes 3 to
    // 7 and 9 to 11 stay zero.
    record[1] = static_cast<uint8_t>(p.key >> 8);
    record[2] = static_cast<uint8_t>(p.key);
    record[8] = p.level;
    PutLittle32(record, 12, p.contribution);
    data.insert(data.end(), record.begin(), record.end());
  }
  return MakeC2Frame(0xF8, data);
}

}  // namespace qx::test

/*
 * Serialises viewport records into complete frames. Each builder appends its records to one body,
 * field by field in wire order, and most pass that body to CountedFrame, which adds the count and
 * picks the frame kind; the character leave list assembles its data itself. Byte order is mixed:
 * keys, types and forms go high byte first, while appearance words, speeds and guild numbers go
 * low byte first.
 */
#include "tools/writers/ViewportFrameWriter.h"

#include <algorithm>

#include "tools/writers/PeerFrames.h"

namespace qx::test {

namespace viewport_frame_writer {

// Bit 15 on the wire carries isNew, so the key's own bit 15 is dropped: key 0x1234 with isNew set
// becomes 0x92 0x34.
void PutKey(Bytes& out, uint16_t key, bool isNew) {
  const uint16_t wire = static_cast<uint16_t>((key & 0x7FFF) | (isNew ? 0x8000 : 0));
  out.push_back(static_cast<uint8_t>(wire >> 8));
  out.push_back(static_cast<uint8_t>(wire));
}
void PutBE16(Bytes& out, uint16_t v) {
  out.push_back(static_cast<uint8_t>(v >> 8));
  out.push_back(static_cast<uint8_t>(v));
}
void PutLE32(Bytes& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
// The field is 10 bytes wide: shorter names are padded with zeros, longer ones are cut, and a name
// of exactly 10 bytes has no terminator.
void PutName(Bytes& out, const std::string& name) {
  for (size_t i = 0; i < 10; ++i) out.push_back(i < name.size() ? static_cast<uint8_t>(name[i]) : 0);
}
// A declared count changes only the count byte; the list is still written whole, so declared 5
// with two buffs gives 5 and then two bytes.
void PutBuffs(Bytes& out, const std::vector<uint8_t>& buffs, int declared) {
  out.push_back(FrameByteField(declared >= 0 ? static_cast<size_t>(declared) : buffs.size(), "a buff count"));
  out.insert(out.end(), buffs.begin(), buffs.end());
}
// Direction takes the high four bits and pk the low four: direction 3 with pk 2 gives 0x32.
uint8_t DirectionByte(uint8_t direction, uint8_t pk) {
  return static_cast<uint8_t>((direction << 4) | (pk & 0x0F));
}

// [head] frame with a padding byte 3 and the count at byte 4.
Bytes CountedFrame(uint8_t head, const Bytes& records, int count, bool c2) {
  Bytes data;
  // A C2 header is one byte longer because its size takes two bytes, so only C1 needs padding to
  // bring the count to byte 4.
  if (!c2) data.push_back(0);
  data.push_back(FrameByteField(static_cast<size_t>(count), "a viewport record count"));
  data.insert(data.end(), records.begin(), records.end());
  return c2 ? MakeC2Frame(head, data) : MakeC1Frame(head, data);
}

}  // namespace viewport_frame_writer

using namespace viewport_frame_writer;

Bytes MakePlayerViewport(const std::vector<ViewportPlayer>& records, bool c2, int declaredCount) {
  Bytes body;
  for (const ViewportPlayer& r : records) {
    PutKey(body, r.key, r.isNew);
    body.push_back(r.x);
    body.push_back(r.y);
    body.push_back(r.classByte);
    body.push_back(r.pose);
    PutName(body, r.name);
    for (uint32_t word : r.appearance) PutLE32(body, word);
    PutLE32(body, r.magicSpeed);
    PutLE32(body, r.attackSpeed);
    body.push_back(r.tx);
    body.push_back(r.ty);
    body.push_back(DirectionByte(r.direction, r.pkLevel));
    PutBuffs(body, r.buffs, r.declaredBuffs);
  }
  return CountedFrame(0x12, body, declaredCount >= 0 ? declaredCount : static_cast<int>(records.size()), c2);
}

Bytes MakeMonsterViewport(const std::vector<ViewportMonster>& records, bool c2, int declaredCount) {
  Bytes body;
  for (const ViewportMonster& r : records) {
    PutKey(body, r.key, r.isNew);
    // Type bits 8 and 9 share this byte with subKind (bits 4 to 6) and the flag (bit 7). Type 300
    // with subKind 2 and the flag set gives 0xA1, then 0x2C.
    body.push_back(static_cast<uint8_t>(((r.type >> 8) & 3) | ((r.subKind & 7) << 4) | (r.flag ? 0x80 : 0)));
    body.push_back(static_cast<uint8_t>(r.type));
    body.push_back(r.x);
    body.push_back(r.y);
    body.push_back(r.tx);
    body.push_back(r.ty);
    body.push_back(DirectionByte(r.direction, 0));
    PutBuffs(body, r.buffs, r.declaredBuffs);
  }
  return CountedFrame(0x13, body, declaredCount >= 0 ? declaredCount : static_cast<int>(records.size()), c2);
}

Bytes MakeSummonViewport(const std::vector<ViewportSummon>& records) {
  Bytes body;
  for (const ViewportSummon& r : records) {
    PutKey(body, r.key, r.isNew);
    // Unlike the monster record, the type fills both bytes, with no flag bits mixed in.
    PutBE16(body, r.type);
    body.push_back(r.x);
    body.push_back(r.y);
    body.push_back(r.tx);
    body.push_back(r.ty);
    body.push_back(DirectionByte(r.direction, r.pkLevel));
    PutName(body, r.owner);
    PutBuffs(body, r.buffs, -1);
  }
  return CountedFrame(0x1F, body, static_cast<int>(records.size()), false);
}

Bytes MakeTransformViewport(const std::vector<ViewportForm>& records) {
  Bytes body;
  for (const ViewportForm& r : records) {
    PutKey(body, r.key, r.isNew);
    body.push_back(r.x);
    body.push_back(r.y);
    PutBE16(body, r.form);
    PutName(body, r.name);
    body.push_back(r.classByte);
    body.insert(body.end(), 3, 0);
    // These 52 bytes equal 13 words of kEmptyAppearanceWord, so every appearance slot reads as
    // empty.
    body.insert(body.end(), 52, 0xFF);
    PutLE32(body, 0);
    PutLE32(body, 0);
    body.push_back(r.tx);
    body.push_back(r.ty);
    body.push_back(DirectionByte(r.direction, r.pkLevel));
    PutBuffs(body, r.buffs, -1);
  }
  return CountedFrame(0x45, body, static_cast<int>(records.size()), false);
}

Bytes MakeDeleteCharacterViewport(const std::vector<uint16_t>& keys, int declaredCount) {
  // The count directly follows the head here, without the padding CountedFrame would add.
  Bytes data{FrameByteField(declaredCount >= 0 ? static_cast<size_t>(declaredCount) : keys.size(), "a viewport key count")};
  for (uint16_t key : keys) PutBE16(data, key);
  return MakeC1Frame(0x14, data);
}

Bytes MakeItemViewport(const std::vector<ViewportItem>& records, int declaredCount) {
  Bytes body;
  for (const ViewportItem& r : records) {
    // The key goes out unchanged because the caller sets bit 15 itself; PutKey would overwrite it.
    PutBE16(body, r.key);
    body.push_back(r.x);
    body.push_back(r.y);
    for (size_t i = 0; i < 12; ++i) body.push_back(i < r.itemBytes.size() ? r.itemBytes[i] : 0);
  }
  // Records take 16 bytes each, so a C1 frame with its one-byte size would hold only 15 of them;
  // this one is C2 whatever the count.
  return CountedFrame(0x20, body, declaredCount >= 0 ? declaredCount : static_cast<int>(records.size()), true);
}

Bytes MakeDeleteItemViewport(const std::vector<uint16_t>& keys, int declaredCount) {
  Bytes body;
  for (uint16_t key : keys) PutBE16(body, key);
  return CountedFrame(0x21, body, declaredCount >= 0 ? declaredCount : static_cast<int>(keys.size()), false);
}

Bytes MakeGuildViewport(const std::vector<ViewportGuild>& records, int declaredCount) {
  Bytes body;
  for (const ViewportGuild& r : records) {
    PutLE32(body, r.number);
    body.push_back(r.status);
    body.push_back(r.type);
    body.push_back(r.relation);
    PutBE16(body, r.key);
    // Three zero bytes bring the record to 12 bytes.
    body.insert(body.end(), 3, 0);
  }
  return CountedFrame(0x65, body, declaredCount >= 0 ? declaredCount : static_cast<int>(records.size()), true);
}

}  // namespace qx::test

/*
 * Builds server frames by appending fields in wire order to a byte vector and handing it, with a
 * head code, to MakeC1Frame or MakeC2Frame, so the order of the Put calls is the layout. Byte
 * order differs by field: positions, the owner key and the NPC shop price go high byte first,
 * while money, zen and jewel values go low byte first. ReadNpcRequest works the other way and
 * splits a peer's frame into head and data.
 */
#include "tools/writers/NpcShopFrameWriter.h"

#include <algorithm>

#include "tools/writers/GameServerScript.h"
#include "tools/writers/PeerFrames.h"

namespace qx::test {

namespace {

void Put16BE(Bytes& out, uint16_t value) {
  out.push_back(static_cast<uint8_t>(value >> 8));
  out.push_back(static_cast<uint8_t>(value));
}

void Put16LE(Bytes& out, uint16_t value) {
  out.push_back(static_cast<uint8_t>(value));
  out.push_back(static_cast<uint8_t>(value >> 8));
}

void Put32LE(Bytes& out, uint32_t value) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void Put32BE(Bytes& out, uint32_t value) {
  for (int i = 3; i >= 0; --i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void Put64LE(Bytes& out, uint64_t value) {
  for (int i = 0; i < 8; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// Writes exactly width bytes, so the fields behind keep their offsets: a longer text is cut and a
// shorter one padded with zeros. With width 10, "Hero" gives four letters and six zeros; a text
// that fills the field gets no closing zero.
void PutText(Bytes& out, const std::string& text, size_t width) {
  for (size_t i = 0; i < width; ++i) out.push_back(i < text.size() ? static_cast<uint8_t>(text[i]) : 0);
}

void PutItem(Bytes& out, const ItemBytes12& item) { out.insert(out.end(), item.begin(), item.end()); }

// A declared count of 0 or more wins over the real one, so a frame can claim more or fewer records
// than it carries. Just the low byte is kept: 300 records are announced as 44.
uint8_t Count(int declared, size_t actual) {
  return static_cast<uint8_t>(declared >= 0 ? declared : static_cast<int>(actual));
}

}  // namespace

Bytes MakeTalkNpcAnswer(uint8_t kind, uint8_t value) { return MakeC1Frame(0x30, {kind, value}); }

Bytes MakeNpcShopList(uint8_t page, uint8_t lastPage, const std::vector<NpcShopWare>& wares, int declaredCount) {
  Bytes data = {0x00, Count(declaredCount, wares.size()), page, lastPage};
  for (const NpcShopWare& ware : wares) {
    Put16BE(data, ware.position);
    data.push_back(0);
    data.push_back(ware.priceKind);
    Put32BE(data, ware.price);
    PutItem(data, ware.item);
  }
  return MakeC2Frame(0x31, data);
}

Bytes MakeNpcItemList(uint8_t kind, uint8_t first, uint8_t second, const std::vector<InventoryRecord>& records,
                      int declaredCount) {
  Bytes data = {kind, Count(declaredCount, records.size()), first, second};
  for (const InventoryRecord& record : records) {
    Put16BE(data, record.position);
    PutItem(data, record.item);
  }
  return MakeC2Frame(0x31, data);
}

Bytes MakeBuyAnswer(uint8_t position, const ItemBytes12& item) {
  Bytes data = {position};
  PutItem(data, item);
  return MakeC1Frame(0x32, data);
}

Bytes MakeSellAnswer(uint8_t result, uint64_t money) {
  // The four zeros after the result push the money to offset 8, behind the three header bytes.
  Bytes data = {result, 0, 0, 0, 0};
  Put64LE(data, money);
  return MakeC1Frame(0x33, data);
}

Bytes MakeStorageGoldAnswer(uint8_t result, uint64_t vaultMoney, uint64_t heroMoney) {
  Bytes data = {result};
  Put64LE(data, vaultMoney);
  Put64LE(data, heroMoney);
  return MakeC1Frame(0x81, data);
}

Bytes MakePersonalShopItemList(uint8_t result, uint16_t ownerKey, const std::string& owner, const std::string& title,
                               const std::vector<ShopListItem>& items, int declaredCount) {
  Bytes data = {0x05, result};
  Put16BE(data, ownerKey);
  PutText(data, owner, 10);
  PutText(data, title, 36);
  data.push_back(Count(declaredCount, items.size()));
  for (const ShopListItem& item : items) {
    Put16BE(data, item.position);
    PutItem(data, item.item);
    data.push_back(0);
    data.push_back(0);
    Put32LE(data, static_cast<uint32_t>(item.zen));
    for (const uint16_t jewel : item.jewels) Put16LE(data, jewel);
    data.push_back(item.priceKind);
    data.push_back(0);
  }
  return MakeC2Frame(0x3F, data);
}

Bytes MakeJewelBankList(const std::vector<JewelBankItem>& jewels, int declaredCount) {
  Bytes data = {0x01, Count(declaredCount, jewels.size())};
  for (const JewelBankItem& jewel : jewels) {
    // The count travels as 48 bits, low 32 first, and higher bits are dropped: 0x123456789A goes
    // out as 9A 78 56 34 12 00.
    Put32LE(data, static_cast<uint32_t>(jewel.count));
    Put16LE(data, static_cast<uint16_t>(jewel.count >> 32));
    data.push_back(0);
    data.push_back(0);
    Put16LE(data, jewel.type);
    data.push_back(jewel.level);
    data.push_back(jewel.jewelIndex);
  }
  return MakeC2Frame(0x4F, data);
}

NpcRequestFields ReadNpcRequest(const PeerFrame& frame) {
  NpcRequestFields fields;
  // An enciphered frame that was not deciphered returns the default fields, with head 0 and
  // enciphered still false.
  if (frame.enciphered && !frame.deciphered) return fields;
  // A plain frame needs its two header bytes and a head; this check also keeps begin() + 2 below
  // within the buffer.
  if (!frame.enciphered && frame.wire.size() < 3) return fields;
  const Bytes body =
      UnfilterRequestBody(frame.enciphered ? frame.body : Bytes(frame.wire.begin() + 2, frame.wire.end()));
  if (body.empty()) return fields;
  fields.head = body[0];
  fields.enciphered = frame.enciphered;
  fields.data.assign(body.begin() + 1, body.end());
  return fields;
}

}  // namespace qx::test

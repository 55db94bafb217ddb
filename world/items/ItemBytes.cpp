/*
 * Converts between the 12-byte form of an item and its record. Reading splits the bytes into
 * fields, decodes the sockets, settles whether byte 6 means harmony or a socket bonus, and finally
 * lets the converter derive the rest from the item table. Writing packs the same fields back,
 * using the raw socket bytes kept at reading. The checked parser and the unchecked reader both
 * clear the record first and share one decoding routine.
 */
#include "world/items/ItemBytes.h"

#include "world/character/ItemAttributes.h"
#include "world/items/ItemSystemServices.h"
#include "world/items/ItemValueConversion.h"

namespace qx::world {

namespace {

constexpr uint8_t kNoMoreSockets = 0xFF;
constexpr uint8_t kEmptySocketByte = 0xFE;
constexpr uint8_t kNoSocketOption = 255;

}  // namespace

void ApplyItemBytes(assets::ITEM& item, int type, uint8_t b1, uint8_t b2, uint8_t b3, uint8_t b4, uint8_t b5,
                    uint8_t b6, const uint8_t* sockets) {
  ApplyItemBytes(item, CGMItemMng::GetInstance().GetItemAttribute(type), type, b1, b2, b3, b4, b5, b6, sockets);
}

void ApplyItemBytes(assets::ITEM& item, const ITEM_ATTRIBUTE& attr, int type, uint8_t b1, uint8_t b2, uint8_t b3,
                    uint8_t b4, uint8_t b5, uint8_t b6, const uint8_t* sockets) {
  // The level byte b1 is not stored in this function; it goes to ConvertItemValues at the end.
  item.Type = static_cast<int16_t>(type);
  item.Durability = b2;
  item.ExcellentOption = b3;
  item.AncientOption = static_cast<uint8_t>(b4 & 15);
  item.ExtOptionHigh = static_cast<uint8_t>(b4 >> 4);
  item.PeriodItem = (b5 >> 1) & 1;
  item.PeriodExpired = (b5 >> 2) & 1;
  item.ExtraOptionFlag = (b5 >> 3) & 1;
  item.HarmonyOption = static_cast<uint16_t>(b6 >> 4);
  item.HarmonyLevel = static_cast<uint16_t>(b6 & 15);
  for (int i = 0; i < 6; ++i) item.ExcellentGrade[i] = 0;
  item.CustomParam[0] = item.CustomParam[1] = 255;
  if (sockets != nullptr) {
    item.SocketCount = assets::kItemSockets;
    // The raw bytes are kept beside the decoded values so that BuildItemBytes can return them
    // unchanged.
    for (int i = 0; i < assets::kItemSocketBytes; ++i) item.SocketBytes[i] = sockets[i];
    for (int i = 0; i < assets::kItemSockets; ++i) {
      const uint8_t v = sockets[i];
      // The first 0xFF ends the list and its index becomes the count. Bytes 0xFE, 57, 0xFF give
      // two sockets: an empty one, then option 7 at level 2.
      if (v == kNoMoreSockets) {
        item.SocketCount = static_cast<uint8_t>(i);
        break;
      }
      if (v == kEmptySocketByte) {
        item.SocketOption[i] = kNoSocketOption;
        item.SocketLevel[i] = 0;
      } else {
        // One byte holds both parts: the remainder by 50 is the option and the quotient plus one
        // the level, so 57 splits into 7 and 2.
        item.SocketOption[i] = static_cast<uint8_t>(v % 50);
        item.SocketLevel[i] = static_cast<uint8_t>(v / 50 + 1);
      }
    }
    // Byte 6 was first read as two harmony nibbles. For a socket item it is the bonus instead, so
    // the harmony fields are cleared again.
    if (GetSocketItemManager().IsSocketItem(item)) {
      item.HarmonyOption = 0;
      item.HarmonyLevel = 0;
      item.SocketBonus = b6;
    } else {
      item.SocketBonus = 255;
    }
  } else {
    item.SocketCount = 0;
  }
  GetItemTextHelpers().DecodeCustomOptions(item, sockets);
  item.ColorState = 0;
  // Runs last, when the type, option and socket fields it may read from the record are in place.
  ConvertItemValues(item, attr, b1, b3, b4);
}

bool ParseItemBytes(const uint8_t* bytes, size_t size, assets::ITEM& out) {
  out = assets::ITEM{};
  // Set before the checks, so a refused input leaves a record with type -1 rather than 0, which is
  // a valid type.
  out.Type = -1;
  if (bytes == nullptr || size != static_cast<size_t>(kItemByteCount)) return false;
  const int type = GetItemTypeFromBytes(bytes);
  const ITEM_ATTRIBUTE& attribute = CGMItemMng::GetInstance().GetItemAttribute(type);
  if (attribute.CellWidth == 0 || attribute.CellHeight == 0) return false;
  ApplyItemBytes(out, type, bytes[1], bytes[2], bytes[3], bytes[4], bytes[5], bytes[6], bytes + 7);
  return true;
}

void ReadItemBytes(assets::ITEM& item, const uint8_t* b) {
  // Clearing first matters because the decoder leaves some fields alone, such as the socket slots
  // after an end marker.
  item = assets::ITEM{};
  ApplyItemBytes(item, GetItemTypeFromBytes(b), b[1], b[2], b[3], b[4], b[5], b[6], b + 7);
}

assets::ITEM ItemFromBytes(const uint8_t* bytes) {
  assets::ITEM item;
  ReadItemBytes(item, bytes);
  return item;
}

ItemBytes BuildItemBytes(const assets::ITEM& item) {
  const int type = static_cast<uint16_t>(item.Type);
  ItemBytes b{};
  b[0] = static_cast<uint8_t>(type & 0xFF);
  b[1] = static_cast<uint8_t>(item.Level & 0xFF);
  b[2] = item.Durability;
  b[3] = static_cast<uint8_t>((item.ExcellentOption & 0x7F) | ((type & 0x100) != 0 ? 0x80 : 0));
  // Byte 3 shares its top bit with the type, so only seven option bits are written: type 6912 (13
  // * 512 + 256) has low byte 0 and sets this bit.
  b[4] = static_cast<uint8_t>((item.AncientOption & 15) | (item.ExtOptionHigh << 4));
  // Shifting by 5 moves type bits 9..12 into the high nibble: 6912 is in group 13 and gives 0xD0.
  // The flag bits below match the shifts used when reading.
  uint8_t flags = static_cast<uint8_t>((type >> 5) & 0xF0);
  if (item.ExtraOptionFlag == 1) flags |= 0x08;
  if (item.PeriodItem == 1) flags |= 0x02;
  if (item.PeriodExpired == 1) flags |= 0x04;
  b[5] = flags;
  // Must make the same choice as the reader, or byte 6 would come back with the other meaning.
  if (GetSocketItemManager().IsSocketItem(item))
    b[6] = item.SocketBonus;
  else
    b[6] = static_cast<uint8_t>(((item.HarmonyOption & 0x0F) << 4) | (item.HarmonyLevel & 0x0F));
  for (int i = 0; i < assets::kItemSocketBytes; ++i) b[7 + i] = item.SocketBytes[i];
  return b;
}

}  // namespace qx::world

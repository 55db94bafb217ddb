/*
 * Parses the server's list packet into one shared store and answers the collections window's
 * queries from it. The filters hand back store indices or pointers into the store, not copies, so
 * after a new list or a reset their results must be collected again. Register and claim requests
 * leave as chat command lines and do not change the store themselves.
 */
#include "ui/collections/CollectionStore.h"

#include <cstdio>
#include <cstring>

#include "net/requests/ChatRequests.h"
#include "platform/ClientLogWrite.h"
#include "ui/NewUISystem.h"
#include "world/character/ItemAttributes.h"

namespace qx::ui::collections {

namespace {

constexpr const char* kKindNames[kCollectionSlots] = {"Elmo", "Armadura", "Calça", "Luvas", "Botas"};
constexpr const char* kClassNames[kCollectionClassFilters] = {"Todas as classes", "Mago",  "Cavaleiro", "Elfa",
                                                              "Gladiador",        "Lorde", "Invocadora", "Lutador"};

// Lowest byte first: 01 02 00 00 gives 513. Each byte is widened to unsigned before its shift, so
// a top byte of 0x80 or more does not overflow a signed int.
int32_t ReadI32(const uint8_t* p) {
  return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                              static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24);
}

// The caller must have checked that a full 225-byte record is there. Bytes 165 to 174, between the
// bonus text and the slots, are skipped; five slots of 10 bytes from 175 end exactly at 225.
void ReadSet(const uint8_t* record, CollectionSet& set) {
  set.id = ReadI32(record);
  std::memcpy(set.name.data(), record + 4, set.name.size());
  // A name that fills all 32 bytes loses its last one to the terminator, so readers can treat it
  // as a C string.
  set.name.back() = '\0';
  set.bonusActive = record[36];
  std::memcpy(set.bonusText.data(), record + 37, set.bonusText.size());
  set.bonusText.back() = '\0';
  for (int s = 0; s < kCollectionSlots; ++s) {
    const uint8_t* p = record + 175 + s * kCollectionSlotBytes;
    CollectionSlot& slot = set.slots[static_cast<size_t>(s)];
    slot.present = p[0];
    slot.registered = p[1];
    slot.itemType = static_cast<uint16_t>(p[2] | p[3] << 8);
    slot.level = p[4];
    slot.skill = p[5];
    slot.luck = p[6];
    slot.option = p[7];
    slot.excellent = p[8];
    slot.ancient = p[9];
  }
}

}  // namespace

// Level 9 with luck, skill and option 5 gives 0x48 + 0x04 + 0x80 + 0x01 = 0xCD. Option bit 2 does
// not fit here and travels as 0x40 in ExcellentByte.
uint8_t CollectionSlot::LevelByte() const {
  uint8_t byte = static_cast<uint8_t>((level & 0x0F) << 3);
  if (luck != 0) byte |= 0x04;
  if (skill != 0) byte |= 0x80;
  return static_cast<uint8_t>(byte | (option & 0x03));
}

uint8_t CollectionSlot::ExcellentByte() const {
  return static_cast<uint8_t>((excellent & 0x3F) | ((option & 0x04) != 0 ? 0x40 : 0));
}

// The kind comes from the item type, not from the slot's position: type 4096 is group 8, so kind
// 1.
const CollectionSlot* CollectionSet::FirstOfKind(int kind) const {
  for (const CollectionSlot& slot : slots)
    if (slot.present != 0 && slot.Group() == kCollectionFirstGroup + kind) return &slot;
  return nullptr;
}

const CollectionSlot* CollectionSet::FirstPresent() const {
  for (const CollectionSlot& slot : slots)
    if (slot.present != 0) return &slot;
  return nullptr;
}

CollectionCount CountCollectionSlots(const CollectionSet& set) {
  CollectionCount count;
  for (const CollectionSlot& slot : set.slots) {
    if (slot.present == 0) continue;
    ++count.total;
    if (slot.registered != 0) ++count.registered;
  }
  return count;
}

CollectionStore& GetCollectionStore() {
  static CollectionStore store;
  return store;
}

void ResetCollectionStore() { GetCollectionStore() = CollectionStore{}; }

int ReceiveCollectionList(const uint8_t* packet, int size) {
  CollectionStore& store = GetCollectionStore();
  // A null or too short packet leaves the stored list as it was and returns its count.
  if (packet == nullptr || size < kCollectionListHeadBytes) {
    ClientLogWrite("[COLLECTION] list of %d bytes: too short, ignored\r\n", size);
    return store.count;
  }
  // The frame's own size word; never more than the bytes that arrived.
  const int declared = packet[1] << 8 | packet[2];
  const int limit = declared < size ? declared : size;
  const int wanted = packet[6] > kMaxCollectionSets ? kMaxCollectionSets : packet[6];
  int copied = 0;
  // The end of the next record is tested before it is read. With a limit of 457 bytes, 7 + 2 × 225
  // fits exactly two sets, and a third is not started.
  while (copied < wanted && kCollectionListHeadBytes + (copied + 1) * kCollectionSetBytes <= limit) {
    store.sets[static_cast<size_t>(copied)] = CollectionSet{};
    ReadSet(packet + kCollectionListHeadBytes + copied * kCollectionSetBytes, store.sets[static_cast<size_t>(copied)]);
    ++copied;
  }
  // Entries beyond the count keep what an earlier list left in them, so readers must stop at
  // count.
  store.count = copied;
  // Compares with the count the packet names, before the cap of 64, so a list naming 70 sets is
  // logged here too.
  if (copied < packet[6])
    ClientLogWrite("[COLLECTION] list names %d set(s), %d fit its %d bytes\r\n", packet[6], copied, limit);
  ClientLogWrite("[COLLECTION] list of %d set(s) received\r\n", copied);
  // Comes after the store is filled, so the window opens on the new list, even an empty one.
  if (packet[5] != 0) {
    if (CNewUISystem* system = CNewUISystem::GetInstance()) system->Show(kCollectionsWindowId);
  }
  return copied;
}

const char* CollectionKindName(int kind) {
  return kind >= 0 && kind < kCollectionSlots ? kKindNames[kind] : "";
}

const char* CollectionClassName(int filter) {
  return filter >= 0 && filter < kCollectionClassFilters ? kClassNames[filter] : "";
}

bool CollectionPiecePasses(const CollectionSlot& piece, int classFilter) {
  // Also keeps the index below in range, since filter n reads RequireClass[n - 1].
  if (classFilter <= 0 || classFilter > world::kItemClassFlags) return true;
  const world::ITEM_ATTRIBUTE& attribute = world::CGMItemMng::GetInstance().GetItemAttribute(piece.itemType);
  return attribute.RequireClass[classFilter - 1] != 0;
}

int CollectCollectionSets(int classFilter, int* out, int capacity) {
  const CollectionStore& store = GetCollectionStore();
  int n = 0;
  for (int i = 0; i < store.count && n < capacity; ++i) {
    for (const CollectionSlot& slot : store.sets[static_cast<size_t>(i)].slots) {
      if (slot.present == 0 || !CollectionPiecePasses(slot, classFilter)) continue;
      out[n++] = i;
      // One passing piece is enough; leaving the slot loop lists each set once.
      break;
    }
  }
  return n;
}

int CollectCollectionItems(int kind, int classFilter, const CollectionSlot** out, int capacity) {
  const CollectionStore& store = GetCollectionStore();
  int n = 0;
  for (int i = 0; i < store.count && n < capacity; ++i) {
    // Only the first piece of the kind is tested; if it fails the filter, the set adds nothing.
    const CollectionSlot* piece = store.sets[static_cast<size_t>(i)].FirstOfKind(kind);
    if (piece != nullptr && CollectionPiecePasses(*piece, classFilter)) out[n++] = piece;
  }
  return n;
}

// "A  B C   D" gives "A", "B C" and "D": a single space stays inside its line. Null text gives no
// lines.
std::vector<std::string> SplitCollectionBonus(const char* text, int maxLines) {
  std::vector<std::string> lines;
  if (text == nullptr) return lines;
  // Never past the 128 bytes of the record's text.
  const std::string all(text, strnlen(text, 128));
  size_t at = 0;
  while (at < all.size() && static_cast<int>(lines.size()) < maxLines) {
    while (at < all.size() && all[at] == ' ') ++at;
    // Reached when the text ends in a run of spaces; stopping here avoids an empty last line.
    if (at >= all.size()) break;
    size_t end = all.find("  ", at);
    if (end == std::string::npos) end = all.size();
    lines.push_back(all.substr(at, end - at));
    at = end;
  }
  return lines;
}

// Cell 5 becomes slot 27 in grid 0 and 5 + 32 + 32 + 22 = 91 in grid 1.
int CollectionServerSlot(int grid, int cell) { return (grid == 0 ? cell : cell + 32 * grid + 32) + 22; }

bool SendCollectionRegister(int serverSlot) {
  // An int prints in at most 11 characters, so the whole command fits in 48 bytes.
  char line[48];
  std::snprintf(line, sizeof line, "/collection add %d", serverSlot);
  ClientLogWrite("[COLLECTION] register of slot %d asked\r\n", serverSlot);
  return network::SendRequestChat(line);
}

bool SendCollectionClaim(int32_t setId) {
  char line[48];
  std::snprintf(line, sizeof line, "/collection claim %d", static_cast<int>(setId));
  ClientLogWrite("[COLLECTION] claim of set %d asked\r\n", static_cast<int>(setId));
  return network::SendRequestChat(line);
}

}  // namespace qx::ui::collections

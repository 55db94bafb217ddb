// The item collections the game server last sent: up to 64 sets of at most
// five armour pieces, kept byte for byte as received (C2 F3 C5); the filters
// the collections window applies to them and its two chat commands.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace qx::ui::collections {

inline constexpr unsigned kCollectionsWindowId = 122;
inline constexpr int kMaxCollectionSets = 64;
inline constexpr int kCollectionSetBytes = 225;
inline constexpr int kCollectionSlotBytes = 10;
inline constexpr int kCollectionSlots = 5;
inline constexpr int kCollectionListHeadBytes = 7;
inline constexpr int kCollectionClassFilters = 8;
// Slot kind n holds items of group 7 + n.
inline constexpr int kCollectionFirstGroup = 7;

struct CollectionSlot {
  uint8_t present = 0;
  uint8_t registered = 0;
  uint16_t itemType = 0;
  uint8_t level = 0;
  uint8_t skill = 0;
  uint8_t luck = 0;
  uint8_t option = 0;
  uint8_t excellent = 0;
  uint8_t ancient = 0;

  int Group() const { return itemType / 512; }
  int Index() const { return itemType % 512; }
  // The classic item level byte: level in bits 3-6, luck, skill, option bits 0-1.
  uint8_t LevelByte() const;
  // The excellent byte: the low six bits plus 0x40 for option bit 2.
  uint8_t ExcellentByte() const;
};

struct CollectionSet {
  int32_t id = 0;
  std::array<char, 32> name{};
  uint8_t bonusActive = 0;
  std::array<char, 128> bonusText{};
  std::array<CollectionSlot, kCollectionSlots> slots{};

  // The first present slot of the kind (0 helm .. 4 boots), or null.
  const CollectionSlot* FirstOfKind(int kind) const;
  const CollectionSlot* FirstPresent() const;
};

struct CollectionCount {
  int total = 0;
  int registered = 0;
  bool Complete() const { return total >= 1 && registered == total; }
};
CollectionCount CountCollectionSlots(const CollectionSet& set);

struct CollectionStore {
  std::array<CollectionSet, kMaxCollectionSets> sets{};
  int count = 0;
};
CollectionStore& GetCollectionStore();
void ResetCollectionStore();

// The list packet from its first byte (C2 framing, head F3 C5); size is
// the number of bytes received. Fills the store with the records that fit
// the declared size and asks the window system to open window 122 when
// the open flag is set; returns the number of sets kept.
int ReceiveCollectionList(const uint8_t* packet, int size);

// The slot kind names ("Elmo" .. "Botas") and the class filter names.
const char* CollectionKindName(int kind);
const char* CollectionClassName(int filter);
// A piece passes filter 0 always, filter n in 1..15 when its item may be
// worn by that class, 16 and above always.
bool CollectionPiecePasses(const CollectionSlot& piece, int classFilter);

// Store indices of the sets with a present piece that passes the filter.
int CollectCollectionSets(int classFilter, int* out, int capacity);
// Per set, its first piece of the kind when that piece passes the filter.
int CollectCollectionItems(int kind, int classFilter, const CollectionSlot** out, int capacity);

// A bonus text cut into lines at each run of two spaces, the leading spaces
// of a line skipped; at most maxLines lines.
std::vector<std::string> SplitCollectionBonus(const char* text, int maxLines);

// The server slot of an inventory cell: the cell for the first grid,
// cell + 32 × grid + 32 for the others, plus 22.
int CollectionServerSlot(int grid, int cell);
// "/collection add %d" and "/collection claim %d" through the chat sender.
bool SendCollectionRegister(int serverSlot);
bool SendCollectionClaim(int32_t setId);

}  // namespace qx::ui::collections

// The event entry brackets the game server announces: twelve lists, one per
// timed event, of level (or reset-count) ranges, some reserved for second
// evolution classes. The entry windows label their buttons from them and pick
// the hero's bracket.
#pragma once

#include <cstdint>
#include <vector>

#include "net/BracketRecord.h"

namespace qx::network {

inline constexpr int kPacketListCount = 12;

class PacketList {
 public:
  // Record i, or null past the end.
  const BracketRecord* GetRecord(int i) const;
  int GetCount() const { return static_cast<int>(records_.size()); }
  // The hero's bracket for the level, reset count and second-evolution flag,
  // or -1.
  int FindBracket(int level, int resets, bool secondEvolution) const;
  void Clear() { records_.clear(); }
  void Append(const BracketRecord& record) { records_.push_back(record); }

 private:
  std::vector<BracketRecord> records_;
};

class PacketListTable {
 public:
  // The list of the index, or null above 11.
  PacketList* GetList(int index);

 private:
  PacketList lists_[kPacketListCount];
};

// The run's table, built on first use.
PacketListTable& GetPacketListTable();

// The list answer (head 0xF3, sub-code 0xF4): byte 4 the list, byte 5 the
// count, 16-byte records from byte 6. The named list is replaced; an index
// above 11 changes nothing. Always 1.
int ReceivePacketList(const uint8_t* packet, int size, bool enciphered);

}  // namespace qx::network

// The item collections' list (C2 F3 C5) and the soul point state (C2 F3 CD)
// for tests, the demo server and the fuzz corpus.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/writers/PeerFrameTypes.h"

namespace qx::test {

struct CollectionPieceFields {
  uint8_t present = 1;
  uint8_t registered = 0;
  uint16_t itemType = 0;  // group × 512 + index
  uint8_t level = 0, skill = 0, luck = 0, option = 0, excellent = 0, ancient = 0;
};

struct CollectionSetFields {
  int32_t id = 1;
  std::string name = "Conjunto";    // written into 32 bytes (the whole field when longer)
  uint8_t bonusActive = 0;
  std::string bonusText;             // written into 128 bytes likewise
  std::vector<CollectionPieceFields> pieces;  // at most five; the rest absent
};

// A piece of the slot kind (0 helm .. 4 boots) and item index.
CollectionPieceFields CollectionPiece(int kind, int index, bool registered = false);

// The list frame; count -1 writes the number of sets given, size -1 the
// frame's own length.
Bytes MakeCollectionListFrame(const std::vector<CollectionSetFields>& sets, bool open = false, int count = -1,
                              int size = -1);

struct SoulNodeFields {
  uint8_t id = 0, tab = 0, bonusType = 1, level = 0;
  std::array<uint32_t, 3> values{1, 2, 3};
  std::array<uint32_t, 3> costs{1, 1, 1};
  std::string name = "Node";
};

struct SoulStateFields {
  uint32_t total = 0, used = 0, free = 0, resetCost = 0;
  uint8_t enabled = 1;
  std::vector<SoulNodeFields> nodes;
};

Bytes MakeSoulPointsFrame(const SoulStateFields& state);

}  // namespace qx::test

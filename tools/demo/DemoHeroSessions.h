// What each character carried when he left the world: his money, his items
// (every wire position), his life and mana, his statistics and the free
// points he had not spent, the level he reached and his experience in it, by
// "account/character", for as
// long as the demo server runs. A character who enters again, after the
// character selection, a room switch, a server move or a new login, finds
// them as he left them; one who enters for the first time gets the sample's.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "tools/demo/DemoItemMoves.h"
#include "tools/demo/DemoStatPoints.h"
#include "tools/writers/ItemAnswerWriter.h"

namespace qx::demo {

struct DemoHeroSession {
  std::vector<test::InventoryRecord> items;
  uint64_t money = 0;
  uint32_t life = 0;
  uint32_t mana = 0;
  // The statistics as the stat commands left them, strength first, and the points still free.
  std::array<uint32_t, 5> stats{};
  uint32_t freePoints = 0;
  // The level he reached, his experience and the bounds of that level's bar (its start, the next level's).
  uint16_t level = 0;
  std::array<uint64_t, 3> experience{};
};

class DemoHeroSessions {
 public:
  // Keeps what the hero carries now, the points he spent, his level and his
  // experience (now, the level's start, the next level's) under the key, over what it kept before.
  void Keep(const std::string& key, const DemoItemMoves& hero, const DemoStatPoints& points,
            const std::array<uint64_t, 3>& experience);
  // What the character left with; null for one who never left the world.
  const DemoHeroSession* Find(const std::string& key) const;

 private:
  std::map<std::string, DemoHeroSession> sessions_;
};

}  // namespace qx::demo

/*
 * Copies a hero's state into a map and hands out pointers to it. Map entries stay put, so a
 * pointer from Find survives other keys' saves, but a new Keep for its key changes what it shows.
 */
#include "tools/demo/DemoHeroSessions.h"

namespace qx::demo {

void DemoHeroSessions::Keep(const std::string& key, const DemoItemMoves& hero, const DemoStatPoints& points,
                            const std::array<uint64_t, 3>& experience) {
  DemoHeroSession kept{hero.Records(), hero.Money(), hero.Life(), hero.Mana()};
  for (int i = 0; i < 5; ++i) kept.stats[i] = points.Stat(i);
  kept.freePoints = points.FreePoints();
  kept.level = points.Level();
  kept.experience = experience;
  sessions_[key] = std::move(kept);
}

const DemoHeroSession* DemoHeroSessions::Find(const std::string& key) const {
  const auto kept = sessions_.find(key);
  return kept == sessions_.end() ? nullptr : &kept->second;
}

}  // namespace qx::demo

#include "tools/demo/DemoHeroSessions.h"

namespace qx::demo {

void DemoHeroSessions::Keep(const std::string& key, const DemoItemMoves& hero) {
  sessions_[key] = DemoHeroSession{hero.Records(), hero.Money(), hero.Life(), hero.Mana()};
}

const DemoHeroSession* DemoHeroSessions::Find(const std::string& key) const {
  const auto kept = sessions_.find(key);
  return kept == sessions_.end() ? nullptr : &kept->second;
}

}  // namespace qx::demo

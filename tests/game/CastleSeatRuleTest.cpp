// The siege world's seat 77 seats the hero only when it leads its alliance,
// as the guild mark table tells.
#include <gtest/gtest.h>

#include <map>

#include "game/HeroControlServices.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"
#include "world/maps/SiegeState.h"

namespace qx::game {
namespace {

// Stands in for the guild mark table. An unknown index returns false and leaves the names
// untouched.
bool Guilds(int index, world::SiegeGuildNames& names) {
  static const std::map<int, world::SiegeGuildNames> kGuilds = {{1, {"Crown", "Crown"}}, {2, {"Other", "Crown"}}};
  const auto found = kGuilds.find(index);
  if (found == kGuilds.end()) return false;
  names = found->second;
  return true;
}

TEST(CastleSeatRuleTest, TheSeatFollowsTheHerosAllianceLead) {
  // Overrides nothing, so the test runs the rule that the interface itself carries.
  class PlainServices final : public IHeroControlServices {} services;
  world::CHARACTER* saved = world::Hero;
  world::Hero = nullptr;
  EXPECT_FALSE(services.PassesCastleGuildTest()) << "no hero, no seat";

  world::SetSiegeGuildLookup(&Guilds);
  world::CHARACTER& hero = *world::GetCharacter(60);
  world::Hero = &hero;
  // Guild 1 has the same name in both fields and passes as it is. Guild 2 has two different names
  // and passes just with status 0x80. Guild 9 is not in the table, and there the status does not
  // help.
  const struct {
    int guild;
    uint8_t status;
    bool seated;
  } kCases[] = {{1, 0, true}, {2, 0, false}, {2, 0x80, true}, {9, 0x80, false}};
  for (const auto& c : kCases) {
    hero.GuildMarkIndex = static_cast<int16_t>(c.guild);
    hero.GuildStatus = c.status;
    EXPECT_EQ(services.PassesCastleGuildTest(), c.seated) << "guild " << c.guild << " status " << int(c.status);
  }
  hero.GuildMarkIndex = 0;
  hero.GuildStatus = 0;
  world::SetSiegeGuildLookup(nullptr);
  world::Hero = saved;
}

}  // namespace
}  // namespace qx::game

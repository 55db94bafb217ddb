// The hero in pool slot 0 as a member of the guild of mark 12 ("Falcons"),
// for the guild page and module tests; both the hero pointer and the mark
// record are put back afterwards.
#pragma once

#include <gtest/gtest.h>

#include <cstring>

#include "framework/providers/SFDataGuildInfo.h"
#include "tests/script/ScriptTestSupport.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"
#include "world/session/GuildCache.h"

namespace qx::script::test {

class HeroGuildFixture : public ::testing::Test {
 protected:
  static constexpr int kGuildMark = 12;

  // The hero joins with status 128; the record holds only the guild's name.
  void JoinHeroToGuild() {
    keptHero_ = world::Hero;
    hero_ = world::GetCharacter(0);
    hero_->Initialize();
    world::Hero = hero_;
    kept_ = world::GuildCacheTable()[kGuildMark];
    world::GuildMarkRecord& record = world::GuildCacheTable()[kGuildMark];
    record = world::GuildMarkRecord{};
    std::strcpy(record.guildName, "Falcons");
    hero_->GuildStatus = 128;
    hero_->GuildMarkIndex = kGuildMark;
  }
  void TearDown() override {
    guild().Clear();
    world::GuildCacheTable()[kGuildMark] = kept_;
    hero_->Initialize();
    world::Hero = keptHero_;
    guild().RefreshFromHero();
  }
  static framework::SFDataGuildInfo& guild() { return framework::SFDataGuildInfo::Instance(); }
  static world::GuildMarkRecord& Record() { return world::GuildCacheTable()[kGuildMark]; }

  world::CHARACTER* hero_ = nullptr;
  world::CHARACTER* keptHero_ = nullptr;
  world::GuildMarkRecord kept_;
  ManagerFixture f;
};

}  // namespace qx::script::test

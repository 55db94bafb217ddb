// The helper's target choice over the demo server's own viewport: the frames
// the demo world sends at the entry and when the javelin thrower steps in go
// through the client's answers, the helper chooses among the characters they
// made, and the demo world must take the skill it then casts on the chosen
// key. A target the server refuses would leave the hero standing for good,
// since the helper chooses the nearest monster again after every give-up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/CharacterAttribute.h"
#include "game/AIController.h"
#include "game/HeroControl.h"
#include "net/LoginFlowState.h"
#include "answers/GamePacketDispatcher.h"
#include "tests/answers/RecordingWorldPopulation.h"
#include "tests/support/FakeClockSource.h"
#include "tests/world/character/CharacterTestSupport.h"
#include "tools/demo/DemoWorld.h"
#include "world/CharacterLookup.h"
#include "world/maps/MapManager.h"

namespace qx::game {
namespace {

using world::CHARACTER;

constexpr int kHelperSword = 20;

// Every line of sight is clear and every path found: the demo field is open.
struct OpenField : IHelperServices {
  bool IsLineOfSightClear(int, int, int, int) override { return true; }
  bool FindPath(CHARACTER&, int, int, int) override { return true; }
  void StartWalk(CHARACTER&) override {}
  void SkillCosts(int, int& mana, int& distance, int& ag) override {
    mana = ag = 0;
    distance = 6;
  }
};

class HelperDemoTargetTest : public test::FreshPool {
 protected:
  void SetUp() override {
    FreshPool::SetUp();
    world::GetMapManager().WorldActive = 0;
    network::g_wHeroKey = demo::kHeroKey;
    hero_ = world::Hero;
    hero_->Key = demo::kHeroKey;
    hero_->Object.Live = 1;
    hero_->Object.Kind = 1;
    hero_->PositionX = demo::kJoinCellX;
    hero_->PositionY = demo::kJoinCellY;
    keptAttribute_ = assets::CharacterAttr;
    assets::CharacterAttr = &attribute_;
    attribute_.skills[0] = kHelperSword;
    SetHelperServices(&field_);
    ResetHeroControl();
    ai_.SetHero(hero_);
    ai_.HuntingRange = 6;
  }
  void TearDown() override {
    SetHelperServices(nullptr);
    assets::CharacterAttr = keptAttribute_;
    network::g_wHeroKey = 0;
    world::GetMapManager().WorldActive = -1;
    ResetHeroControl();
    FreshPool::TearDown();
  }
  static void Feed(const std::vector<test::Bytes>& frames) {
    for (const test::Bytes& frame : frames) {
      if (frame[0] != 0xC1 && frame[0] != 0xC2) continue;
      const int head = frame[0] == 0xC2 ? frame[3] : frame[2];
      network::DispatchGamePacket(head, frame.data(), static_cast<int>(frame.size()), false);
    }
  }
  // The key of the helper's choice; 0 when it chose nobody.
  int ChosenKey() {
    if (ai_.SelectTarget() == 0 || ai_.Target == nullptr) return 0;
    return ai_.Target->Key;
  }

  test::FakeClockSource clock_{1000.0};
  test::QuietMonsterCreation quiet_;
  test::RecordingWorldPopulation population_;
  OpenField field_;
  assets::CharacterAttribute attribute_;
  assets::CharacterAttribute* keptAttribute_ = nullptr;
  CHARACTER* hero_ = nullptr;
  CAIController ai_{nullptr};
  std::string serverLog_;
  demo::DemoWorld world_{[this](const std::string& line) { serverLog_ += line + "\n"; }};
};

TEST_F(HelperDemoTargetTest, TheMonsterTheHelperChoosesIsOneTheDemoServerTakesTheSkillOn) {
  constexpr int kArmedMs = 8000;
  world_.StopWandering();
  world_.StopBolts();
  world_.SetJavelinsAfterMs(kArmedMs);
  Feed(world_.Enter(0));
  const int first = ChosenKey();
  ASSERT_NE(first, 0) << "the demo monsters stand within the hunting range";
  EXPECT_NE(first, demo::kSmith.key);
  EXPECT_NE(first, demo::kMixer.key);
  EXPECT_NE(first, demo::kLuckyTrader.key);

  // The javelin thrower steps in nearer than anyone: the helper turns to it.
  Feed(world_.Tick(kArmedMs));
  ASSERT_TRUE(world_.JavelinThrowerIn());
  ai_.Target = nullptr;
  const int chosen = ChosenKey();
  EXPECT_EQ(chosen, demo::kJavelinThrower.key) << "the nearest monster of the viewport";

  // Every cast on the choice lands until it dies.
  const std::string dies = "monster " + std::to_string(chosen) + " dies";
  for (int hit = 0; hit < demo::kMonsterLife && serverLog_.find(dies) == std::string::npos; ++hit) {
    const std::vector<test::Bytes> answers = world_.SkillHit(kHelperSword, static_cast<uint16_t>(chosen), kArmedMs);
    ASSERT_GE(answers.size(), 2u) << "skill " << kHelperSword << " on " << chosen << " refused\n" << serverLog_;
  }
  EXPECT_NE(serverLog_.find("monster " + std::to_string(chosen) + " dies"), std::string::npos) << serverLog_;
}

}  // namespace
}  // namespace qx::game
